#include "persistence/Svglezer.h"
#include "persistence/Svgschrijver.h"

#include "support/Krommehulp.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <random>

namespace kurvel {
namespace {

using Stukken = std::vector<std::vector<Punt>>;

const std::string Pad = "/tmp/kromme.svg";

// Inserts the content unescaped, so that quotes and entity references in a test case reach the
// reader just as they are written there.
std::string svg(const std::string& inhoud) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\">" + inhoud + "</svg>";
}
std::string pad(const std::string& d) {
  return svg("<path d=\"" + d + "\"/>");
}

// Awkward Singles: fractions that need all nine digits, large canvas
// coordinates, negatives, and values near the ends of a Single's steps.
Stukken kettingVanGraden(const std::vector<int>& graden, unsigned zaad) {
  // The fixed seed repeats the same chain on a later run, so a failure can be looked into. The
  // mapping from generator to float belongs to the standard library, so another library may draw
  // other points; the tests must hold for whatever comes out.
  std::mt19937 gen(zaad);
  std::uniform_real_distribution<float> d(-3000, 29000);
  Stukken s;
  Punt eind(d(gen), d(gen));
  for (int g : graden) {
    // The piece opens with the very float values on which the previous one closed, so the chain
    // has no gaps: degrees 1 and 3 give pieces of 2 and 4 points that share one point.
    std::vector<Punt> stuk{eind};
    // A piece of degree g has g + 1 points, and the first is already there. Y is taken one float
    // step above the drawn number, so that it need not be a value the distribution itself would
    // give.
    for (int i = 1; i <= g; ++i)
      stuk.emplace_back(d(gen), std::nextafter(d(gen), 1e9f));
    eind = stuk.back();
    s.push_back(stuk);
  }
  return s;
}

TEST(Svgschrijver, PiecesUpToDegreeThreeReadBackExactly) {
  // The last case puts a negative zero, a value with a negative exponent and the smallest normal
  // Single, 1.17549435e-38, in one quadratic, to try the number format close to zero.
  struct Geval {
    const char* naam;
    Stukken stukken;
    // When set, the export also contains the control polygon with path data of its own, which the
    // reader must not take for a part of the curve.
    bool metControlepunten;
  } gevallen[] = {
      {"kubisch ongesplitst", kettingVanGraden({3}, 1), false},
      {"ketting 1 2 3", kettingVanGraden({1, 2, 3, 3, 2, 1}, 2), false},
      {"ketting met controlepunten", kettingVanGraden({3, 3, 2}, 3), true},
      {"lijn", kettingVanGraden({1}, 4), true},
      {"kleine getallen", Stukken{{{1e-7f, -0.0f}, {3.4e-5f, 1.17549435e-38f}, {0.1f, 0.2f}}}, false},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Exportopties o;
    o.metControlepunten = g.metControlepunten;
    const Svgexport e = schrijf_svg(g.stukken, o);
    // SVG has a line, a quadratic and a cubic command, so nothing up to degree three needs
    // approximating, and the reported deviation is exactly 0 rather than merely small.
    EXPECT_EQ(e.pad.benaderdeStukken, 0u);
    EXPECT_EQ(e.pad.afwijking, 0);
    const Svginlezing r = lees_svg(e.tekst, Pad);
    ASSERT_TRUE(r.ok()) << r.fout;
    EXPECT_TRUE(r.meldingen.empty()); // the control polygon and points pass silently
    // The sizes are asserted, not just expected, because the loops run over what was read and
    // index the original with the same counters; a surplus piece or point would read past its end.
    ASSERT_EQ(r.stukken.size(), g.stukken.size());
    for (std::size_t s = 0; s < r.stukken.size(); ++s) {
      ASSERT_EQ(r.stukken[s].size(), g.stukken[s].size()) << s;
      for (std::size_t i = 0; i < r.stukken[s].size(); ++i) {
        // Setting the top bit on both sides makes 0.0 (0x00000000) and -0.0 (0x80000000) equal,
        // while the other 31 bits still have to match.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(r.stukken[s][i].X) | 0x80000000u,
                  std::bit_cast<std::uint32_t>(g.stukken[s][i].X) | 0x80000000u)
            << s << "," << i; // bit for bit, but for the sign of a zero
        // Compared by value, under which -0.0 equals 0.0; the negative zero in the table above is
        // a Y.
        EXPECT_EQ(r.stukken[s][i].Y, g.stukken[s][i].Y) << s << "," << i;
      }
    }
  }
}

// Exports the chain, reads the path data back and samples every piece read
// against the curve's stretch each piece stands for, as shapes (see
// vormafstandL); the largest distance.
double teruggelezenAfwijking(const Stukken& stukken, double tolerantie, int monsters, bool beideKanten = true) {
  Exportopties o;
  o.tolerantie = tolerantie;
  const Svgexport e = schrijf_svg(stukken, o);
  EXPECT_LE(e.pad.afwijking, tolerantie);
  const Svginlezing r = lees_svg(e.tekst, Pad);
  EXPECT_TRUE(r.ok()) << r.fout;
  EXPECT_EQ(r.stukken.size(), e.pad.segmenten.size());
  std::size_t gelezen = 0;
  double grootste = 0;
  for (const std::vector<Punt>& stuk : stukken) {
    std::vector<double> x, y;
    for (const Punt& p : stuk) {
      x.push_back(p.X);
      y.push_back(p.Y);
    }
    const Kubischebenadering b =
        stuk.size() <= 4 ? Kubischebenadering{{{0, 1, {}, 0}}, 0} : benader_kubisch({x, y}, tolerantie);
    for (const Benaderstuk& bs : b.stukken) {
      if (gelezen >= r.stukken.size())
        return 1e30;
      const std::vector<Punt>& terug = r.stukken[gelezen++];
      EXPECT_EQ(terug.size(), std::min<std::size_t>(stuk.size(), 4));
      std::vector<double> cx, cy;
      for (const Punt& p : terug) {
        cx.push_back(p.X);
        cy.push_back(p.Y);
      }
      grootste = std::max(grootste, test::vormafstandL(cx, cy, x, y, bs.t0, bs.t1, monsters, beideKanten));
    }
  }
  EXPECT_EQ(gelezen, r.stukken.size());
  return grootste;
}

// Higher degrees leave as cubics within the tolerance. Read back as
// Singles, the points move by up to half a Single step of the coordinates
// (0.001 near 29000), hence the allowance.
TEST(Svgschrijver, HigherDegreesAsCubicsWithinTheTolerance) {
  struct Geval {
    const char* naam;
    Stukken stukken;
    double tolerantie;
  } gevallen[] = {
      {"graad 100", kettingVanGraden({100}, 5), 0.01},
      {"graad 4", kettingVanGraden({4}, 6), 0.01},
      {"ketting 3 7 2 12", kettingVanGraden({3, 7, 2, 12}, 7), 0.01},
      {"graad 40 grof", kettingVanGraden({40}, 8), 2},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_LE(teruggelezenAfwijking(g.stukken, g.tolerantie, 30), g.tolerantie + 0.002);
  }
  // Every degree from 1 to 100, more coarsely sampled, from the curve to
  // the pieces.
  for (int graad = 1; graad <= 100; ++graad) {
    SCOPED_TRACE(graad);
    EXPECT_LE(teruggelezenAfwijking(kettingVanGraden({graad}, 100 + graad), 0.01, 12, false), 0.012);
  }
}

// The numbers of the curve's path as a double-precision reader reads them
// (strtod), the commands dropped.
std::vector<double> padgetallen(const std::string& svg) {
  const std::string begin = "class=\"kromme\" d=\"";
  const std::size_t a = svg.find(begin) + begin.size();
  const std::string d = svg.substr(a, svg.find('"', a) - a);
  std::vector<double> getallen;
  std::size_t i = 0;
  while (i < d.size()) {
    if (d[i] == ' ' || std::isalpha(static_cast<unsigned char>(d[i]))) {
      ++i;
      continue;
    }
    char* eind = nullptr;
    getallen.push_back(std::strtod(d.c_str() + i, &eind));
    i = static_cast<std::size_t>(eind - d.c_str());
  }
  return getallen;
}

// Read in double precision, the exported path stays within the tolerance
// also at small tolerances (a stored Single written as its shortest Single
// text is 2.2e-4 off as a Double at 5396.67578125), and the deviation the
// export reports is an upper bound of the measured one, within a tenth of
// it. At a coarse tolerance the approximation's numbers carry only the few
// decimals it needs.
TEST(Svgschrijver, ReadInDoublePrecisionWithinTheToleranceAndTheReportedDeviation) {
  for (double tolerantie : {1e-4, 0.01, 1.0}) {
    SCOPED_TRACE(tolerantie);
    Stukken stukken = kettingVanGraden({10}, 77);
    stukken[0].back() = Punt(5396.67578125f, 812.5f);
    Exportopties o;
    o.tolerantie = tolerantie;
    const Svgexport e = schrijf_svg(stukken, o);
    EXPECT_NE(e.tekst.find("5396.67578125 812.5\""), std::string::npos);
    const std::vector<double> g = padgetallen(e.tekst);
    std::vector<double> x, y;
    for (const Punt& p : stukken[0]) {
      x.push_back(p.X);
      y.push_back(p.Y);
    }
    const Kubischebenadering b = benader_kubisch({x, y}, tolerantie);
    ASSERT_EQ(g.size(), 2 + 6 * b.stukken.size());
    double grootste = 0;
    for (std::size_t i = 0; i < b.stukken.size(); ++i) {
      std::vector<double> cx, cy;
      for (std::size_t j = 0; j < 4; ++j) {
        cx.push_back(g[6 * i + 2 * j]);
        cy.push_back(g[6 * i + 2 * j + 1]);
      }
      grootste = std::max(grootste, test::vormafstandL(cx, cy, x, y, b.stukken[i].t0, b.stukken[i].t1, 30));
    }
    EXPECT_LE(grootste, tolerantie);
    EXPECT_LE(e.pad.afwijking, tolerantie);
    EXPECT_GE(e.pad.afwijking, grootste * (1 - 1e-6));
    EXPECT_LE(e.pad.afwijking, 1.1 * grootste);
    if (tolerantie == 1.0) {
      const std::string d = e.tekst.substr(e.tekst.find(" C") + 2, e.tekst.find("5396.67578125") - e.tekst.find(" C"));
      std::size_t punt = d.find('.');
      while (punt != std::string::npos) {
        const std::size_t einde = d.find_first_of(" \"", punt);
        EXPECT_LE(einde - punt - 1, 2u) << d.substr(0, einde);
        punt = d.find('.', einde);
      }
    }
  }
}

TEST(Svgschrijver, PictureCoversTheCurveInTheGivenColours) {
  Exportopties o;
  o.metControlepunten = true;
  o.krommekleur = 0x0000FF; // red, laid out 0x00BBGGRR
  o.polygoonkleur = 0x00FF00;
  // The low byte is red: 0xFF8000 splits into blue FF, green 80 and red 00, and so appears in the
  // text as #0080ff.
  o.puntkleur = 0xFF8000;
  const Svgexport e = schrijf_svg({{{0, 0}, {50, 100}, {100, 0}}}, o);
  const std::string& t = e.tekst;
  // The searches are for literal text, so they fix the order of the attributes, the spacing and
  // the number format along with the values.
  EXPECT_NE(t.find("<path class=\"kromme\" d=\"M0 0 Q50 100 100 0\" fill=\"none\" stroke=\"#ff0000\""),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("class=\"controlepolygoon\" d=\"M0 0 L 50 100 100 0\" fill=\"none\" stroke=\"#00ff00\""),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("<circle class=\"controlepunt\" cx=\"50\" cy=\"100\" r=\"60\" fill=\"#0080ff\"/>"),
            std::string::npos)
      << t;
  // The extent: the control points widened by line width and radius (15 +
  // 60 units) on every side, at 20 units a point.
  EXPECT_NE(t.find("width=\"12.5pt\" height=\"12.5pt\" viewBox=\"-75 -75 250 250\""), std::string::npos) << t;

  // Without the points, the curve's own box: y reaches 50, not 100.
  const Svgexport zonder = schrijf_svg({{{0, 0}, {50, 100}, {100, 0}}});
  // At t = 0.5 the quadratic reaches y = 0.5 * 100 = 50. The box of 100 by 50, widened by 15 on
  // every side, becomes 130 by 80 and starts at -15.
  EXPECT_NE(zonder.tekst.find("viewBox=\"-15 -15 130 80\""), std::string::npos) << zonder.tekst;
  EXPECT_EQ(zonder.tekst.find("circle"), std::string::npos);
}

// A drawing of 2000 x 2000 user units at 100 pt: one user unit a canvas
// unit (a twip), so the hand-worked points are the user coordinates.
std::string tw(const std::string& inhoud) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100pt\" height=\"100pt\" viewBox=\"0 0 2000 2000\">" +
         inhoud + "</svg>";
}
std::string twpad(const std::string& d) {
  return tw("<path d=\"" + d + "\"/>");
}

// Points compared to a thousandth of a unit: for the cubics of arcs.
void verwachtBij(const Stukken& r, const Stukken& v, const std::string& wat) {
  ASSERT_EQ(r.size(), v.size()) << wat;
  for (std::size_t s = 0; s < r.size(); ++s) {
    ASSERT_EQ(r[s].size(), v[s].size()) << wat << " stuk " << s;
    for (std::size_t i = 0; i < r[s].size(); ++i) {
      EXPECT_NEAR(r[s][i].X, v[s][i].X, 1e-3) << wat << " stuk " << s << " punt " << i;
      EXPECT_NEAR(r[s][i].Y, v[s][i].Y, 1e-3) << wat << " stuk " << s << " punt " << i;
    }
  }
}

TEST(Svglezer, PathCommandsAbsoluteAndRelative) {
  struct Geval {
    const char* d;
    Stukken verwacht;
  } gevallen[] = {
      {"M10 20 L30 40", {{{10, 20}, {30, 40}}}},
      {"M0,0 10,10 20,0", {{{0, 0}, {10, 10}}, {{10, 10}, {20, 0}}}},
      {"m10 20 l5 5 h10 v-5 z",
       {{{10, 20}, {15, 25}}, {{15, 25}, {25, 25}}, {{25, 25}, {25, 20}}, {{25, 20}, {10, 20}}}},
      {"M0 0 H10 V10 Z", {{{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}, {{10, 10}, {0, 0}}}},
      {"M0 0 L5 5 L0 0 Z", {{{0, 0}, {5, 5}}, {{5, 5}, {0, 0}}}}, // already closed: no line
      {"M0,0C1,2 3,4 5,6S9,10 11,12", {{{0, 0}, {1, 2}, {3, 4}, {5, 6}}, {{5, 6}, {7, 8}, {9, 10}, {11, 12}}}},
      {"M0 0 S3 4 5 6", {{{0, 0}, {0, 0}, {3, 4}, {5, 6}}}},
      {"M0 0 c1 2 3 4 5 6 s4 4 6 6", {{{0, 0}, {1, 2}, {3, 4}, {5, 6}}, {{5, 6}, {7, 8}, {9, 10}, {11, 12}}}},
      {"M0 0 Q1 1 2 0 T4 0 t2 0", {{{0, 0}, {1, 1}, {2, 0}}, {{2, 0}, {3, -1}, {4, 0}}, {{4, 0}, {5, 1}, {6, 0}}}},
      {"M0 0 q1 1 2 0 1 1 2 0", {{{0, 0}, {1, 1}, {2, 0}}, {{2, 0}, {3, 1}, {4, 0}}}},
      {"M0 0 L1 1 T3 3", {{{0, 0}, {1, 1}}, {{1, 1}, {1, 1}, {3, 3}}}}, // T after a line: no reflection
      {"M.5.5-1e1-2E0", {{{0.5f, 0.5f}, {-10, -2}}}},
      {"M 1 1 m 1 1 l 1 0", {{{2, 2}, {3, 2}}}},
      {" \n\tM+1,+2\r\nl.5,-.25 ", {{{1, 2}, {1.5f, 1.75f}}}},
      // Every subpath comes in, joined or not; a closed one ends on its start.
      {"M1 1h4v4h-4zm6 0h4v4h-4z",
       {{{1, 1}, {5, 1}},
        {{5, 1}, {5, 5}},
        {{5, 5}, {1, 5}},
        {{1, 5}, {1, 1}},
        {{7, 1}, {11, 1}},
        {{11, 1}, {11, 5}},
        {{11, 5}, {7, 5}},
        {{7, 5}, {7, 1}}}},
      {"M0 0 L1 1 M5 5 L6 6", {{{0, 0}, {1, 1}}, {{5, 5}, {6, 6}}}},
      // Relative steps add up in double precision: 0.1 ten times is 1 here.
      {"M0 0 h.1 .1 .1 .1 .1 .1 .1 .1 .1 .1 v1",
       {{{0, 0}, {0.1f, 0}},
        {{0.1f, 0}, {0.2f, 0}},
        {{0.2f, 0}, {0.3f, 0}},
        {{0.3f, 0}, {0.4f, 0}},
        {{0.4f, 0}, {0.5f, 0}},
        {{0.5f, 0}, {0.6f, 0}},
        {{0.6f, 0}, {0.7f, 0}},
        {{0.7f, 0}, {0.8f, 0}},
        {{0.8f, 0}, {static_cast<float>(0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1), 0}},
        {{static_cast<float>(0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1), 0},
         {static_cast<float>(0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1), 0}},
        {{static_cast<float>(0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1), 0},
         {static_cast<float>(0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1), 1}}}},
  };
  for (const Geval& g : gevallen) {
    const Svginlezing r = lees_svg(twpad(g.d), Pad);
    ASSERT_TRUE(r.ok()) << g.d << ": " << r.fout;
    EXPECT_EQ(r.stukken, g.verwacht) << g.d;
    EXPECT_TRUE(r.meldingen.empty()) << g.d;
    EXPECT_EQ(r.bogen, 0u);
  }
}

// A half circle of radius 10 from (0, 0) to (20, 0) about (10, 0): two
// quarters, through (10, -10) with the positive sweep (clockwise on the
// screen) and (10, 10) with the other; the handles 10 k long, k = 4/3
// tan(pi/8) = 0.5522847. Written absolute, relative and with the flags run
// together, the radii too small (scaled up to reach) and repeated.
TEST(Svglezer, ArcsAsQuarterCubicsWithinTheTolerance) {
  const float k = 5.522847498f;
  const Stukken boven{{{0, 0}, {0, -k}, {10 - k, -10}, {10, -10}}, {{10, -10}, {10 + k, -10}, {20, -k}, {20, 0}}};
  const Stukken onder{{{0, 0}, {0, k}, {10 - k, 10}, {10, 10}}, {{10, 10}, {10 + k, 10}, {20, k}, {20, 0}}};
  struct Geval {
    const char* d;
    Stukken verwacht;
  } gevallen[] = {
      {"M0 0 A10 10 0 0 1 20 0", boven},
      {"M0 0 a10 10 0 0120 0", boven},
      {"M0 0 A10 10 0 0 0 20 0", onder},
      {"M0 0 A1 1 0 0 1 20 0", boven},    // radii scaled up to 10
      {"M0 0 A10 10 90 1 1 20 0", boven}, // a circle turned is the same circle
      {"M0 0 a10 10 0 0 1 20 0 10 10 0 0 1 -20 0",
       {boven[0], boven[1], {{20, 0}, {20, k}, {10 + k, 10}, {10, 10}}, {{10, 10}, {10 - k, 10}, {0, k}, {0, 0}}}},
      {"M0 0 A0 10 0 0 1 20 0", {{{0, 0}, {20, 0}}}},     // a zero radius: the line
      {"M0 0 A10 10 0 0 1 0 0 L1 1", {{{0, 0}, {1, 1}}}}, // to its own start: nothing
  };
  for (const Geval& g : gevallen) {
    const Svginlezing r = lees_svg(twpad(g.d), Pad);
    ASSERT_TRUE(r.ok()) << g.d << ": " << r.fout;
    verwachtBij(r.stukken, g.verwacht, g.d);
    EXPECT_LE(r.boogafwijking, Importtolerantie) << g.d;
  }
  // The quarter of a radius of 10 is within 0.0027; a radius of 1000 needs
  // finer stretches, each within the tolerance: measured on the pieces.
  const Svginlezing groot = lees_svg(twpad("M0 0 A1000 1000 0 0 1 2000 0"), Pad);
  ASSERT_TRUE(groot.ok());
  EXPECT_GT(groot.stukken.size(), 2u);
  EXPECT_LE(groot.boogafwijking, Importtolerantie);
  double grootste = 0;
  for (const auto& st : groot.stukken)
    for (int i = 0; i <= 50; ++i) {
      std::vector<double> bx, by;
      for (const Punt& p : st) {
        bx.push_back(p.X);
        by.push_back(p.Y);
      }
      const double x = static_cast<double>(test::casteljauL(bx, i / 50.0L));
      const double y = static_cast<double>(test::casteljauL(by, i / 50.0L));
      grootste = std::max(grootste, std::abs(std::hypot(x - 1000, y) - 1000));
    }
  EXPECT_LE(grootste, Importtolerantie + 1e-3);
  EXPECT_EQ(groot.stukken.front().front(), Punt(0, 0));
  EXPECT_EQ(groot.stukken.back().back(), Punt(2000, 0));
}

TEST(Svglezer, ShapesAsClosedChains) {
  const float k = 5.522847498f;
  struct Geval {
    const char* element;
    Stukken verwacht;
  } gevallen[] = {
      {"<rect x=\"1\" y=\"2\" width=\"10\" height=\"20\"/>",
       {{{1, 2}, {11, 2}}, {{11, 2}, {11, 22}}, {{11, 22}, {1, 22}}, {{1, 22}, {1, 2}}}},
      {"<rect width=\"40\" height=\"30\" rx=\"10\"/>",
       {{{10, 0}, {30, 0}},
        {{30, 0}, {30 + k, 0}, {40, 10 - k}, {40, 10}},
        {{40, 10}, {40, 20}},
        {{40, 20}, {40, 20 + k}, {30 + k, 30}, {30, 30}},
        {{30, 30}, {10, 30}},
        {{10, 30}, {10 - k, 30}, {0, 20 + k}, {0, 20}},
        {{0, 20}, {0, 10}},
        {{0, 10}, {0, 10 - k}, {10 - k, 0}, {10, 0}}}},
      {"<circle cx=\"10\" cy=\"20\" r=\"10\"/>",
       {{{20, 20}, {20, 20 + k}, {10 + k, 30}, {10, 30}},
        {{10, 30}, {10 - k, 30}, {0, 20 + k}, {0, 20}},
        {{0, 20}, {0, 20 - k}, {10 - k, 10}, {10, 10}},
        {{10, 10}, {10 + k, 10}, {20, 20 - k}, {20, 20}}}},
      {"<ellipse cx=\"0\" cy=\"0\" rx=\"10\" ry=\"5\"/>",
       {{{10, 0}, {10, k / 2}, {k, 5}, {0, 5}},
        {{0, 5}, {-k, 5}, {-10, k / 2}, {-10, 0}},
        {{-10, 0}, {-10, -k / 2}, {-k, -5}, {0, -5}},
        {{0, -5}, {k, -5}, {10, -k / 2}, {10, 0}}}},
      {"<line x1=\"1\" y1=\"2\" x2=\"3\" y2=\"4\" stroke=\"black\"/>", {{{1, 2}, {3, 4}}}},
      {"<polyline points=\"0,0 10,0 10,10\"/>", {{{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}}},
      {"<polygon points=\"0 0 10 0 10 10 7\"/>", {{{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}, {{10, 10}, {0, 0}}}},
      {"<rect width=\"0\" height=\"5\"/><circle r=\"-1\"/><line x2=\"5\"/><path d=\"M0 0 L1 1\"/>",
       {{{0, 0}, {1, 1}}}}, // no extent, and a line without a stroke, draw nothing
  };
  for (const Geval& g : gevallen) {
    const Svginlezing r = lees_svg(tw(g.element), Pad);
    ASSERT_TRUE(r.ok()) << g.element << ": " << r.fout;
    verwachtBij(r.stukken, g.verwacht, g.element);
    // Exactly closed: the last end is the first start.
    EXPECT_TRUE(r.meldingen.empty()) << g.element;
  }
  const Svginlezing rond = lees_svg(tw("<circle cx=\"10\" cy=\"20\" r=\"10\"/>"), Pad);
  EXPECT_EQ(rond.stukken.back().back(), rond.stukken.front().front());
  EXPECT_EQ(rond.bogen, 4u);
}

// Each transform, and each nested in another two deep, on the points
// (1, 2) and (3, 4); rotations by multiples of 90 degrees exact.
TEST(Svglezer, TransformsNestedOnTheControlPoints) {
  struct Geval {
    const char* buiten;
    const char* binnen;
    Stukken verwacht;
  } gevallen[] = {
      {"translate(10 20)", "", {{{11, 22}, {13, 24}}}},
      {"translate(10)", "scale(2)", {{{12, 4}, {16, 8}}}},
      {"scale(2 3)", "translate(1,1)", {{{4, 9}, {8, 15}}}},
      {"rotate(90)", "", {{{-2, 1}, {-4, 3}}}},
      {"rotate(90 10 10)", "", {{{18, 1}, {16, 3}}}},
      {"rotate(180)", "rotate(-90)", {{{-2, 1}, {-4, 3}}}},
      {"matrix(1 2 3 4 5 6)", "", {{{12, 16}, {20, 28}}}},
      {"skewX(45)", "", {{{3, 2}, {7, 4}}}},
      {"skewY(45)", "translate(-1 -2)", {{{0, 0}, {2, 4}}}},
      {"translate(100,0) scale(2)", "scale(0.5)", {{{101, 2}, {103, 4}}}},
  };
  for (const Geval& g : gevallen) {
    const std::string t = tw(std::string("<g transform=\"") + g.buiten + "\"><g transform=\"" + g.binnen +
                             "\"><path d=\"M1 2 L3 4\"/></g></g>");
    const Svginlezing r = lees_svg(t, Pad);
    ASSERT_TRUE(r.ok()) << t << ": " << r.fout;
    verwachtBij(r.stukken, g.verwacht, t);
  }
  // use: x and y, its transform, of a path, a shape and a group in defs.
  const Svginlezing u = lees_svg(
      tw("<defs><path id=\"p\" d=\"M0 0 L1 0\"/><g id=\"g\" transform=\"scale(2)\"><use href=\"#p\"/></g></defs>"
         "<use href=\"#p\" x=\"10\" y=\"20\"/><use xmlns:xlink=\"http://www.w3.org/1999/xlink\" xlink:href=\"#g\" "
         "transform=\"translate(0 5)\"/>"),
      Pad);
  ASSERT_TRUE(u.ok()) << u.fout;
  EXPECT_EQ(u.stukken, (Stukken{{{10, 20}, {11, 20}}, {{0, 5}, {2, 5}}}));
}

// width and height with their units and the viewBox map the drawing to
// canvas units at 15 a pixel; the path is M1 1 L2 3 in user units.
TEST(Svglezer, DrawingAtItsOwnSize) {
  struct Geval {
    const char* wortel;
    Stukken verwacht;
  } gevallen[] = {
      {"", {{{15, 15}, {30, 45}}}},                                                 // a pixel a unit
      {"width=\"48\" height=\"48\" viewBox=\"0 0 24 24\"", {{{30, 30}, {60, 90}}}}, // 48 px icon of 24
      {"width=\"48px\" height=\"48px\" viewBox=\"0 0 24 24\"", {{{30, 30}, {60, 90}}}},
      {"viewBox=\"0 0 24 24\"", {{{15, 15}, {30, 45}}}}, // no size: the viewBox's
      {"width=\"100%\" height=\"100%\" viewBox=\"0 0 24 24\"", {{{15, 15}, {30, 45}}}},
      {"width=\"1in\" height=\"1in\" viewBox=\"0 0 1 1\"", {{{1440, 1440}, {2880, 4320}}}},
      {"width=\"2pt\" height=\"2pt\"", {{{15, 15}, {30, 45}}}}, // no viewBox: the size clips, a unit a pixel
      {"width=\"25.4mm\" height=\"2.54cm\" viewBox=\"0 0 1 1\"", {{{1440, 1440}, {2880, 4320}}}},
      {"width=\"1pc\" height=\"1pc\" viewBox=\"0 0 1 1\"", {{{240, 240}, {480, 720}}}},
      // 200 x 100 px for a square viewBox: met at 150 a unit, centred.
      {"width=\"200\" height=\"100\" viewBox=\"0 0 10 10\"", {{{900, 150}, {1050, 450}}}},
      {"width=\"200\" height=\"100\" viewBox=\"0 0 10 10\" preserveAspectRatio=\"xMinYMin\"",
       {{{150, 150}, {300, 450}}}},
      {"width=\"200\" height=\"100\" viewBox=\"0 0 10 10\" preserveAspectRatio=\"xMaxYMax meet\"",
       {{{1650, 150}, {1800, 450}}}},
      {"width=\"200\" height=\"100\" viewBox=\"0 0 10 10\" preserveAspectRatio=\"xMinYMin slice\"",
       {{{300, 300}, {600, 900}}}},
      {"width=\"200\" height=\"100\" viewBox=\"0 0 10 10\" preserveAspectRatio=\"none\"", {{{300, 150}, {600, 450}}}},
      // The viewBox's origin keeps its place.
      {"width=\"10\" height=\"10\" viewBox=\"-5 -5 10 10\"", {{{15, 15}, {30, 45}}}},
  };
  for (const Geval& g : gevallen) {
    const std::string t =
        std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" ") + g.wortel + "><path d=\"M1 1 L2 3\"/></svg>";
    const Svginlezing r = lees_svg(t, Pad);
    ASSERT_TRUE(r.ok()) << t << ": " << r.fout;
    verwachtBij(r.stukken, g.verwacht, t);
  }
}

// What is not drawn stays out without a word; text, images and unknown
// elements are named with their counts and first lines.
TEST(Svglezer, OnlyWhatIsDrawnAndNamesWhatIsLeftOut) {
  const Svginlezing r = lees_svg(
      "<?xml version=\"1.0\"?>\n<!-- een <path d=\"M9 9\"/> -->\n"
      "<svg:svg xmlns:svg=\"http://www.w3.org/2000/svg\" xmlns:inkscape=\"i\" width=\"100pt\" height=\"100pt\" "
      "viewBox=\"0 0 2000 2000\"><svg:title>t</svg:title>\n"
      "<inkscape:namedview><svg:path d=\"M7 7 L8 8\"/></inkscape:namedview>\n"
      "<svg:defs><svg:path d=\"M100 100 L200 200\"/></svg:defs><svg:symbol><svg:path d=\"M1 1 L2 2\"/></svg:symbol>\n"
      "<svg:clipPath><svg:rect width=\"5\" height=\"5\"/></svg:clipPath><svg:mask><svg:path d=\"M3 3 L4 4\"/>"
      "</svg:mask>\n"
      "<svg:path d=\"M0 0 L10 0\"/><svg:rect width=\"24\" height=\"24\" fill=\"none\"/>\n"
      "<svg:path d=\"M5 5 L6 6\" style=\"display:none\"/><svg:g visibility=\"hidden\"><svg:path d=\"M5 5 L6 7\"/>"
      "<svg:path d=\"M5 5 L6 8\" visibility=\"visible\"/></svg:g>\n"
      "<svg:path d=\"M5 5 L6 9\" fill=\"none\" stroke=\"red\" stroke-opacity=\"0\"/>"
      "<svg:path d=\"M5 5 L6 10\" opacity=\"0\"/><svg:path d=\"M5 5 L6 11\" style=\"fill:none;stroke:#000\"/>\n"
      "<svg:text>a</svg:text><svg:text>b</svg:text><svg:image/><svg:foreignObject/>\n"
      "<svg:switch><svg:path d=\"M7 7 L9 9\"/><svg:path d=\"M7 7 L9 10\"/></svg:switch>"
      "<svg:path class=\"controlepolygoon\" d=\"M0 0 L1 1\"/></svg:svg>",
      Pad);
  ASSERT_TRUE(r.ok()) << r.fout;
  EXPECT_EQ(r.stukken, (Stukken{{{0, 0}, {10, 0}}, {{5, 5}, {6, 8}}, {{5, 5}, {6, 11}}, {{7, 7}, {9, 9}}}));
  EXPECT_EQ(r.meldingen, (std::vector<std::string>{
                             "Uit het bestand /tmp/kromme.svg is niet ingelezen: 1 element foreignObject (regel 10), "
                             "1 element image (regel 10), 2 elementen text (eerste op regel 10)."}));

  // A file of shapes that draw nothing names what it holds.
  const Svginlezing niets = lees_svg(tw("<text>a</text>\n<path d=\"M0 0\"/>"), Pad);
  EXPECT_EQ(niets.fout, "Het bestand /tmp/kromme.svg bevat geen kromme om in te lezen. Uit het bestand "
                        "/tmp/kromme.svg is niet ingelezen: 1 element text (regel 1).");

  // A million distinct elements make a message of a few kinds, never one
  // line each and never an endless name.
  std::string veel;
  for (int i = 0; i < 100000; ++i)
    veel += "<x" + std::to_string(i) + "/>";
  veel += "<" + std::string(100000, 'n') + "/><path d=\"M0 0 L1 1\"/>";
  const Svginlezing lang = lees_svg(tw(veel), Pad);
  ASSERT_TRUE(lang.ok()) << lang.fout;
  ASSERT_EQ(lang.meldingen.size(), 1u);
  EXPECT_LT(lang.meldingen[0].size(), 500u);
  EXPECT_NE(lang.meldingen[0].find("en 99996 elementen van nog andere soorten"), std::string::npos)
      << lang.meldingen[0];
}

TEST(Svglezer, RefusesMalformedInputNamingTheElementAndLine) {
  const std::string Ongeldig = "Het bestand /tmp/kromme.svg is geen geldig SVG-bestand: ";
  std::string diep;
  for (int i = 0; i < 300; ++i)
    diep += "<g>";
  std::string attributen = "<path d=\"M0 0 L1 1\"";
  for (int i = 0; i < 300; ++i)
    attributen += " a" + std::to_string(i) + "=\"1\"";
  attributen += "/>";
  struct Geval {
    std::string tekst;
    std::string fout;
  } gevallen[] = {
      {"", Ongeldig + "er is geen svg-element."},
      {"hallo", Ongeldig + "er is geen svg-element."},
      {"<html><path d=\"M0 0 L1 1\"/></html>", Ongeldig + "er is geen svg-element."},
      {"<svg xmlns=\"http://example.org/\"/>", Ongeldig + "er is geen svg-element."}, // stopped in an empty element
      {"<svg><path d=\"M0 0 L1 1\"/>", Ongeldig + "het XML is onjuist op regel 1, kolom 27 (no element found)."},
      {"<svg>\n<g></svg></g>", Ongeldig + "het XML is onjuist op regel 2, kolom 6 (mismatched tag)."},
      {"<!DOCTYPE svg [ <!ENTITY x \"y\"> ]><svg/>",
       Ongeldig + "het bestand declareert een entiteit (regel 1), en entiteiten worden niet gelezen."},
      // The external DTD is never fetched: its entity stays unexpanded.
      {"<!DOCTYPE svg SYSTEM \"http://example.org/x.dtd\"><svg><path d=\"&x;\"/></svg>",
       "Het bestand /tmp/kromme.svg bevat geen kromme om in te lezen."},
      // Broken path data is read up to its first error, as SVG asks, and
      // said; with nothing before it there is no curve.
      {tw("\n\n<path d=\"M 10\"/>"), "Het bestand /tmp/kromme.svg bevat geen kromme om in te lezen. In het bestand "
                                     "/tmp/kromme.svg heeft 1 pad onjuiste paddata (regel 3): het is ingelezen tot de "
                                     "fout."},
      {twpad("L 10 10"), "Het bestand /tmp/kromme.svg bevat geen kromme om in te lezen. In het bestand /tmp/kromme.svg "
                         "heeft 1 pad onjuiste paddata (regel 1): het is ingelezen tot de fout."},
      // An arc whose end overflows the double computation on the way.
      {twpad("M0 0 A 2 5 1 0 011 1e160"), Ongeldig + "het element path op regel 1 heeft een punt buiten het bereik van "
                                                     "een Single."},
      {twpad("M 1e39 0 L 1 1"), Ongeldig + "het element path op regel 1 heeft een punt buiten het bereik van een "
                                           "Single."},
      {tw("<g transform=\"scale(2\"><path d=\"M0 0 L1 1\"/></g>"),
       Ongeldig + "het element g op regel 1 heeft een onjuiste transform."},
      {tw("<g id=\"a\"><use href=\"#a\"/><path d=\"M0 0 L1 1\"/></g>"),
       Ongeldig + "het element use op regel 1 verwijst in een kring naar zichzelf."},
      {tw(diep), Ongeldig + "de elementen zijn dieper genest dan 256 niveaus (regel 1)."},
      {tw(attributen), Ongeldig + "het element path op regel 1 heeft meer dan 256 attributen."},
      {tw("<circle r=\"4\" fill=\"none\"/>"), "Het bestand /tmp/kromme.svg bevat geen kromme om in te lezen."},
      {twpad("M 5 5"), "Het bestand /tmp/kromme.svg bevat geen kromme om in te lezen."},
  };
  for (const Geval& g : gevallen) {
    const Svginlezing r = lees_svg(g.tekst, Pad);
    EXPECT_EQ(r.fout, g.fout) << g.tekst.substr(0, 200);
    EXPECT_TRUE(r.stukken.empty());
  }
}

// An element of a million and a half attributes (12 MB) would take expat
// hundreds of megabytes before the count could be seen: its memory is held
// to a budget of the file's size, and the file is refused with a message.
TEST(Svglezer, AFileThatAsksTooMuchMemoryIsRefused) {
  std::string t = "<svg xmlns=\"http://www.w3.org/2000/svg\"><path d=\"M0 0 L1 1\"";
  for (int i = 0; i < 1500000; ++i)
    t += " a" + std::to_string(i) + "=\"\"";
  t += "/></svg>";
  const Svginlezing r = lees_svg(t, Pad);
  EXPECT_EQ(r.fout, "Het bestand /tmp/kromme.svg is geen geldig SVG-bestand: het bestand vraagt meer geheugen dan het "
                    "inlezen toestaat (zeer veel verschillende namen of attributen, of een zeer lange naam).");
  EXPECT_TRUE(r.stukken.empty());
}

// Path data that breaks the grammar is drawn up to the command of its first
// error, as every SVG renderer does, and the message says so.
TEST(Svglezer, BrokenPathDataIsReadUpToItsFirstError) {
  struct Geval {
    const char* d;
    Stukken verwacht;
  } gevallen[] = {
      {"M0 0 L1 1 X 3 4", {{{0, 0}, {1, 1}}}},
      {"M0 0 L1 1 h", {{{0, 0}, {1, 1}}}},
      {"M0 0 L1 1 A 1 1 0 2 1 5 5", {{{0, 0}, {1, 1}}}},
      {"M0 0 L1 1 L 3", {{{0, 0}, {1, 1}}}},
      {"M0 0 L1 1 Z 5 6", {{{0, 0}, {1, 1}}, {{1, 1}, {0, 0}}}},
      {"M0 0 L1 1 L 3 4e", {{{0, 0}, {1, 1}}, {{1, 1}, {3, 4}}}}, // the e is a command of its own
  };
  for (const Geval& g : gevallen) {
    const Svginlezing r = lees_svg(tw(std::string("\n<path d=\"") + g.d + "\"/><path d=\"M9 9 x\"/>"), Pad);
    ASSERT_TRUE(r.ok()) << g.d << ": " << r.fout;
    EXPECT_EQ(r.stukken, g.verwacht) << g.d;
    EXPECT_EQ(r.meldingen, (std::vector<std::string>{"In het bestand /tmp/kromme.svg hebben 2 paden onjuiste paddata "
                                                     "(eerste op regel 2): ze zijn ingelezen tot de fout."}))
        << g.d;
  }
}

// Uses of uses of uses multiply; the reader stops them at a bound instead
// of running for hours.
TEST(Svglezer, UsesThatMultiplyWithoutEndAreRefused) {
  std::string t = "<defs><path id=\"a0\" d=\"M0 0 L1 1\"/>";
  for (int i = 1; i < 12; ++i) {
    t += "<g id=\"a" + std::to_string(i) + "\">";
    for (int j = 0; j < 10; ++j)
      t += "<use href=\"#a" + std::to_string(i - 1) + "\"/>";
    t += "</g>";
  }
  t += "</defs><use href=\"#a11\"/>";
  const Svginlezing r = lees_svg(tw(t), Pad);
  EXPECT_FALSE(r.ok());
  EXPECT_TRUE(r.stukken.empty());
}

// What is read becomes a curve file's content that the file format itself
// accepts: one piece unsplit, more pieces split with grd their highest
// degree.
TEST(Svglezer, PiecesBecomeACurveFileContent) {
  // Three points make a quadratic, so grd is 2, and the points go over unsplit.
  const Stukken een{{{1, 2}, {3, 4}, {5, 6}}};
  Kurvelbestand k = als_kurvelbestand(een, 10);
  EXPECT_FALSE(k.gesplitst);
  EXPECT_EQ(k.grd, 2);
  EXPECT_EQ(k.punten, een.front());

  const Stukken drie = kettingVanGraden({1, 3, 2}, 10);
  k = als_kurvelbestand(drie, 10);
  ASSERT_TRUE(k.gesplitst);
  EXPECT_EQ(k.tabelgrootte, 13);
  EXPECT_EQ(k.graden, (std::vector<int>{1, 3, 2}));
  EXPECT_EQ(k.merken, (std::vector<bool>{false, false, false}));
  // Coding the content and decoding it again shows that the format accepts it; the pieces must
  // come out the same both in the decoded content and through stukken_van.
  const Kurveldecodering d = decodeer(codeer(k));
  ASSERT_TRUE(d.ok());
  EXPECT_EQ(d.inhoud.stukken, drie);
  EXPECT_EQ(stukken_van(d.inhoud), drie);
}

TEST(Svglezer, RefusesMoreThanAMillionPieces) {
  std::string d = "M0 0";
  for (int i = 0; i <= 1000000; ++i)
    d += i % 2 ? " H0" : " H1";
  const Svginlezing r = lees_svg(pad(d), Pad);
  EXPECT_EQ(r.fout, "Het bestand /tmp/kromme.svg is geen geldig SVG-bestand: het bestand heeft meer dan 1000000 "
                    "stukken, meer dan ingelezen kan worden.");
  EXPECT_TRUE(r.stukken.empty());
  d.resize(d.size() - 3); // exactly a million
  EXPECT_EQ(lees_svg(pad(d), Pad).stukken.size(), 1000000u);
}

// A drawing far larger than the parts the reader takes at a time: its pieces
// come back exactly and in order, a character split between two parts is
// read as one, and an error far into the file is placed at its line and
// column.
TEST(Svglezer, LargeDrawingReadsAsAWhole) {
  std::vector<int> graden;
  for (int i = 0; i < 20000; ++i)
    graden.push_back(1 + (i * 7 + i / 3) % 3);
  const Stukken stukken = kettingVanGraden(graden, 21);
  const std::string t = schrijf_svg(stukken).tekst;
  ASSERT_GT(t.size(), 4u << 16);
  EXPECT_EQ(lees_svg(t, Pad).stukken, stukken);

  for (std::size_t opvulling : {0u, 1u}) {
    // Two-byte characters across every boundary of the first parts, at
    // either parity.
    const std::string kop = svg(std::string(opvulling, ' ') + "<!--");
    std::string tekst = kop.substr(0, kop.size() - 6);
    for (int i = 0; i < 200000; ++i)
      tekst += "\xc3\xa9";
    tekst += "--><path d=\"M0 0 L1 2\"/></svg>";
    const Svginlezing r = lees_svg(tekst, Pad);
    ASSERT_TRUE(r.ok()) << r.fout;
    EXPECT_EQ(r.stukken, (Stukken{{{0, 0}, {15, 30}}}));
  }

  std::string fout = "<svg xmlns=\"http://www.w3.org/2000/svg\">\n";
  for (int i = 0; i < 10000; ++i)
    fout += "<path d=\"M0 0 L1 1\"/>\n";
  fout += "  <g></path>\n</svg>";
  EXPECT_EQ(lees_svg(fout, Pad).fout, "Het bestand /tmp/kromme.svg is geen geldig SVG-bestand: het XML is onjuist op "
                                      "regel 10002, kolom 8 (mismatched tag).");
}

// An exported file cut off anywhere is refused as a whole, never read as a
// shorter curve: the svg element is then never closed.
TEST(Svglezer, TruncatedExportIsRefusedOrAPrefix) {
  const Stukken stukken = kettingVanGraden({3, 2, 1, 3}, 9);
  const std::string t = schrijf_svg(stukken).tekst;
  ASSERT_EQ(t.back(), '\n');
  // Starts with the empty text and stops before the prefix that lacks just the final newline,
  // since that one still holds the closed root.
  for (std::size_t n = 0; n + 1 < t.size(); ++n) {
    const Svginlezing r = lees_svg(std::string_view(t).substr(0, n), Pad);
    ASSERT_FALSE(r.ok()) << n; // the root is never closed
    ASSERT_TRUE(r.stukken.empty());
  }
}

} // namespace
} // namespace kurvel
