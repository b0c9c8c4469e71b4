/*
 * Tests the PDF export by reading its text back instead of comparing it with a stored file.
 * ontleed follows the cross-reference table and hands out the page object and the content stream;
 * operaties splits that stream into operators with their operands. The tests then check page size,
 * transformation, paths, colours and the figures schrijf_pdf reports about its approximation. Each
 * call of ontleed also runs the structure checks.
 */
#include "persistence/Pdfschrijver.h"

#include <gtest/gtest.h>

#include <charconv>
#include <sstream>
#include <string>

namespace kurvel {
namespace {

using Stukken = std::vector<std::vector<Punt>>;

// The file's skeleton, checked as a PDF reader finds it: startxref leads to
// the cross-reference table, each entry's offset to its "N 0 obj", and the
// content stream has the length its dictionary states.
struct Pdfdelen {
  std::string inhoud; // the content stream
  std::string pagina; // the page object
};

Pdfdelen ontleed(const std::string& pdf) {
  Pdfdelen d;
  EXPECT_EQ(pdf.rfind("%PDF-1.4\n", 0), 0u);
  EXPECT_EQ(pdf.substr(pdf.size() - 6), "%%EOF\n");
  const std::size_t sx = pdf.rfind("startxref\n");
  EXPECT_NE(sx, std::string::npos);
  // Skips the 10 characters of the keyword and its newline; stoul stops at the end of the number.
  const std::size_t xref = std::stoul(pdf.substr(sx + 10));
  EXPECT_EQ(pdf.compare(xref, 5, "xref\n"), 0);
  std::istringstream tabel(pdf.substr(xref + 5));
  int eerste = -1, aantal = 0;
  tabel >> eerste >> aantal;
  EXPECT_EQ(eerste, 0);
  EXPECT_EQ(aantal, 6);
  // Eats the newline after "0 6"; otherwise each 20-byte entry below would be read one byte early.
  tabel.get();
  for (int n = 0; n < aantal; ++n) {
    std::string regel(20, ' ');
    tabel.read(regel.data(), 20); // every entry is exactly 20 bytes
    if (n == 0) {
      EXPECT_EQ(regel, "0000000000 65535 f \n");
      continue;
    }
    EXPECT_EQ(regel.substr(10), " 00000 n \n");
    const std::size_t plaats = std::stoul(regel.substr(0, 10));
    const std::string kop = std::to_string(n) + " 0 obj\n";
    EXPECT_EQ(pdf.compare(plaats, kop.size(), kop), 0) << n;
    const std::size_t eind = pdf.find("endobj", plaats);
    const std::string object = pdf.substr(plaats + kop.size(), eind - plaats - kop.size());
    if (n == 3)
      d.pagina = object;
    if (n == 4) {
      const std::size_t l = object.find("/Length ");
      const std::size_t lengte = std::stoul(object.substr(l + 8));
      const std::size_t begin = object.find("stream\n") + 7;
      // The keyword must follow directly on the stated length, so a length one byte off fails
      // here.
      EXPECT_EQ(object.compare(begin + lengte, 10, "endstream\n"), 0);
      d.inhoud = object.substr(begin, lengte);
    }
  }
  EXPECT_NE(pdf.find("trailer\n<< /Size 6 /Root 1 0 R"), std::string::npos);
  return d;
}

// The operators and their operands in order.
std::vector<std::pair<std::string, std::vector<double>>> operaties(const std::string& inhoud) {
  std::vector<std::pair<std::string, std::vector<double>>> uit;
  std::istringstream in(inhoud);
  std::vector<double> operanden;
  std::string woord;
  while (in >> woord) {
    double v = 0;
    const auto r = std::from_chars(woord.data(), woord.data() + woord.size(), v);
    // Only a word that is a number to its last character is an operand; anything else closes the
    // operation. "100 200 m" becomes m with {100, 200}.
    if (r.ec == std::errc() && r.ptr == woord.data() + woord.size()) {
      operanden.push_back(v);
    } else {
      uit.push_back({woord, operanden});
      operanden.clear();
    }
  }
  return uit;
}

TEST(Pdfschrijver, ValidSkeletonAndExactPathsWithTheYAxisTurned) {
  // A cubic from the canvas's top left (100, 200) down to (700, 600).
  const Stukken stukken{{{100, 200}, {100.1f, 600}, {700, 200.3f}, {700, 600}}, {{700, 600}, {900, 650}}};
  const Pdfexport e = schrijf_pdf(stukken);
  const Pdfdelen d = ontleed(e.tekst);
  // Extent 85 .. 915 by 185 .. 665 (the curve's box and the line width 15),
  // at 1/20 pt a unit.
  EXPECT_NE(d.pagina.find("/MediaBox [0 0 41.5 24]"), std::string::npos) << d.pagina;

  const auto ops = operaties(d.inhoud);
  ASSERT_GE(ops.size(), 6u);
  ASSERT_EQ(ops[0].first, "cm");
  const std::vector<double> m = ops[0].second;
  ASSERT_EQ(m.size(), 6u);
  // Applies the six operands of cm in PDF's order. With y turned at 1/20 pt a unit, y = 185 goes
  // to 33.25 - 0.05 * 185 = 24 and y = 665 to 0.
  auto naarPagina = [&m](double x, double y) {
    return std::pair{m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]};
  };
  // The canvas's top edge is the page's top edge, its left edge the left.
  const auto [lx, boven] = naarPagina(85, 185);
  EXPECT_NEAR(lx, 0, 1e-12);
  EXPECT_NEAR(boven, 24, 1e-12);
  const auto [rx, onder] = naarPagina(915, 665);
  EXPECT_NEAR(rx, 41.5, 1e-12);
  EXPECT_NEAR(onder, 0, 1e-12);

  std::vector<std::pair<std::string, std::vector<double>>> pad;
  // Other operators may stand in between; only the path, its stroke, colour and width are held to
  // an exact order.
  for (const auto& o : ops)
    if (o.first == "m" || o.first == "l" || o.first == "c" || o.first == "S" || o.first == "RG" || o.first == "w")
      pad.push_back(o);
  // Coordinates stay in canvas units, as cm does the scaling. The second piece adds just an l,
  // with no new m, because it starts where the first ended.
  const std::vector<std::pair<std::string, std::vector<double>>> verwacht{
      {"w", {15}},       {"RG", {0, 0, 0}}, {"m", {100, 200}}, {"c", {100.1f, 600, 700, 200.3f, 700, 600}},
      {"l", {900, 650}}, {"S", {}},
  };
  ASSERT_EQ(pad.size(), verwacht.size());
  for (std::size_t i = 0; i < pad.size(); ++i) {
    EXPECT_EQ(pad[i].first, verwacht[i].first) << i;
    ASSERT_EQ(pad[i].second.size(), verwacht[i].second.size()) << i;
    // Compared as float: the digits written must give back the same single, and 100.1f is not the
    // double 100.1.
    for (std::size_t k = 0; k < pad[i].second.size(); ++k)
      EXPECT_EQ(static_cast<float>(pad[i].second[k]), static_cast<float>(verwacht[i].second[k])) << i << "," << k;
  }
}

TEST(Pdfschrijver, QuadraticAsItsExactCubicAndPointsInTheirColours) {
  Exportopties o;
  o.metControlepunten = true;
  o.krommekleur = 0x0000FF;
  o.polygoonkleur = 0x00FF00;
  o.puntkleur = 0xFF0000;
  const Pdfexport e = schrijf_pdf({{{0, 0}, {30, 90}, {60, 0}}}, o);
  const auto ops = operaties(ontleed(e.tekst).inhoud);
  std::vector<std::string> namen;
  int vullingen = 0;
  for (const auto& op : ops) {
    namen.push_back(op.first);
    if (op.first == "f")
      ++vullingen;
    // namen already holds this operator, so only a c among the first five is compared. For the
    // first handle, 2/3 of (30, 90) is (20, 60); for the second, 60 - 2/3 * 30 = 40.
    if (op.first == "c" && namen.size() < 6) {
      // Two thirds of the way from each end to the middle point.
      EXPECT_EQ(op.second, (std::vector<double>{20, 60, 40, 60, 60, 0}));
    }
  }
  EXPECT_EQ(vullingen, 3);
  auto operandenVan = [&](const std::string& naam, int welke) {
    int n = 0;
    // n goes up only on a matching name, so welke counts from 0 among those. Too few matches give
    // an empty list, which fails the comparison.
    for (const auto& op : ops)
      if (op.first == naam && n++ == welke)
        return op.second;
    return std::vector<double>{};
  };
  // The lowest byte of a colour is red: 0x0000FF strokes as 1 0 0 and 0xFF0000 fills as 0 0 1. The
  // curve's stroke colour comes before the polygon's.
  EXPECT_EQ(operandenVan("RG", 0), (std::vector<double>{1, 0, 0}));
  EXPECT_EQ(operandenVan("RG", 1), (std::vector<double>{0, 1, 0}));
  EXPECT_EQ(operandenVan("rg", 0), (std::vector<double>{0, 0, 1}));
  // The points' extent: radius 60 and line width 15 around 0 .. 60 by 0 .. 90.
  EXPECT_NE(ontleed(e.tekst).pagina.find("/MediaBox [0 0 10.5 12]"), std::string::npos);
}

TEST(Pdfschrijver, EmptyCurveAndHighDegreeStayValid) {
  const Pdfexport leeg = schrijf_pdf({});
  const Pdfdelen d = ontleed(leeg.tekst);
  // With no pieces the page is still complete, but no path may be begun.
  EXPECT_EQ(d.inhoud.find(" m\n"), std::string::npos);

  std::vector<Punt> hoog;
  for (int i = 0; i <= 100; ++i)
    hoog.emplace_back(static_cast<float>(i) * 87.5f, static_cast<float>((i * 37) % 100) * 50.25f);
  const Pdfexport e = schrijf_pdf({hoog});
  ontleed(e.tekst);
  // One piece of degree 100 counts as one approximated piece, however many cubics it is written
  // as.
  EXPECT_EQ(e.pad.benaderdeStukken, 1u);
  EXPECT_LE(e.pad.afwijking, 0.01);
  int cubics = 0;
  for (const auto& op : operaties(ontleed(e.tekst).inhoud))
    cubics += op.first == "c";
  // The reported number of cubics must be the number of c operators really in the stream.
  EXPECT_EQ(static_cast<std::size_t>(cubics), e.pad.kubischeStukken);
}

} // namespace
} // namespace kurvel
