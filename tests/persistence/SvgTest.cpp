#include "persistence/Svglezer.h"
#include "persistence/Svgschrijver.h"

#include "../geometry/Krommehulp.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <random>

namespace kurvel {
namespace {

using Stukken = std::vector<std::vector<Punt>>;

const std::string Pad = "/tmp/kromme.svg";

std::string svg(const std::string& inhoud) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\">" + inhoud + "</svg>";
}
std::string pad(const std::string& d) {
  return svg("<path d=\"" + d + "\"/>");
}

// Awkward Singles: fractions that need all nine digits, large canvas
// coordinates, negatives, and values near the ends of a Single's steps.
Stukken kettingVanGraden(const std::vector<int>& graden, unsigned zaad) {
  std::mt19937 gen(zaad);
  std::uniform_real_distribution<float> d(-3000, 29000);
  Stukken s;
  Punt eind(d(gen), d(gen));
  for (int g : graden) {
    std::vector<Punt> stuk{eind};
    for (int i = 1; i <= g; ++i)
      stuk.emplace_back(d(gen), std::nextafter(d(gen), 1e9f));
    eind = stuk.back();
    s.push_back(stuk);
  }
  return s;
}

TEST(Svgschrijver, PiecesUpToDegreeThreeReadBackExactly) {
  struct Geval {
    const char* naam;
    Stukken stukken;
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
    EXPECT_EQ(e.pad.benaderdeStukken, 0u);
    EXPECT_EQ(e.pad.afwijking, 0);
    const Svginlezing r = lees_svg(e.tekst, Pad);
    ASSERT_TRUE(r.ok()) << r.fout;
    EXPECT_TRUE(r.meldingen.empty()); // the control polygon and points pass silently
    ASSERT_EQ(r.stukken.size(), g.stukken.size());
    for (std::size_t s = 0; s < r.stukken.size(); ++s) {
      ASSERT_EQ(r.stukken[s].size(), g.stukken[s].size()) << s;
      for (std::size_t i = 0; i < r.stukken[s].size(); ++i) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(r.stukken[s][i].X) | 0x80000000u,
                  std::bit_cast<std::uint32_t>(g.stukken[s][i].X) | 0x80000000u)
            << s << "," << i; // bit for bit, but for the sign of a zero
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
  o.puntkleur = 0xFF8000;
  const Svgexport e = schrijf_svg({{{0, 0}, {50, 100}, {100, 0}}}, o);
  const std::string& t = e.tekst;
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
  EXPECT_NE(zonder.tekst.find("viewBox=\"-15 -15 130 80\""), std::string::npos) << zonder.tekst;
  EXPECT_EQ(zonder.tekst.find("circle"), std::string::npos);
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
      {"M0 0 L1 1 T3 3", {{{0, 0}, {1, 1}}, {{1, 1}, {1, 1}, {3, 3}}}}, // T after a line: no reflection
      {"M.5.5-1e1-2E0", {{{0.5f, 0.5f}, {-10, -2}}}},
      {"M 1 1 m 1 1 l 1 0", {{{2, 2}, {3, 2}}}},
      {" \n\tM+1,+2\r\nl.5,-.25 ", {{{1, 2}, {1.5f, 1.75f}}}},
  };
  for (const Geval& g : gevallen) {
    const Svginlezing r = lees_svg(pad(g.d), Pad);
    ASSERT_TRUE(r.ok()) << g.d << ": " << r.fout;
    EXPECT_EQ(r.stukken, g.verwacht) << g.d;
    EXPECT_TRUE(r.meldingen.empty()) << g.d;
  }
}

TEST(Svglezer, JoinsPathsAndPassesOverTheRestWithAMessage) {
  const Svginlezing r =
      lees_svg("<?xml version=\"1.0\"?>\n<!DOCTYPE svg [ <!ENTITY x \"y\"> ]>\n<!-- een <path d=\"M9 9\"/> -->"
               "<svg:svg xmlns:svg=\"http://www.w3.org/2000/svg\" xmlns:inkscape=\"i\"><svg:title>t</svg:title>"
               "<inkscape:namedview/><defs><path d=\"M100 100 L200 200\"/></defs>"
               "<g><svg:path d='M0 0 L10 0'/><circle r=\"3\"/></g><rect width=\"1\"/><circle/>"
               "<path d=\"M10 0 Q15 5 20 0 M50 50 L60 60 M20 0 L20 &#x31;0\"/><path d=\"M99 99 L1 1\"/>"
               "<path d=\"M20 10 C1 2 3 4 5 6\"/><path/></svg:svg>",
               Pad);
  ASSERT_TRUE(r.ok()) << r.fout;
  const Stukken verwacht{
      {{0, 0}, {10, 0}}, {{10, 0}, {15, 5}, {20, 0}}, {{20, 0}, {20, 10}}, {{20, 10}, {1, 2}, {3, 4}, {5, 6}}};
  EXPECT_EQ(r.stukken, verwacht);
  ASSERT_EQ(r.meldingen.size(), 2u);
  EXPECT_EQ(r.meldingen[0], "In het bestand /tmp/kromme.svg zijn de elementen circle, rect overgeslagen.");
  EXPECT_EQ(r.meldingen[1],
            "In het bestand /tmp/kromme.svg zijn 2 deelpaden overgeslagen, die niet op de kromme aansluiten.");
  // Every path starts from the origin: its first m is absolute.
  const Svginlezing twee = lees_svg(svg("<path d=\"m5 5 l1 1\"/><path d=\"m6 6 l1 1\"/>"), Pad);
  ASSERT_TRUE(twee.ok());
  EXPECT_EQ(twee.stukken, (Stukken{{{5, 5}, {6, 6}}, {{6, 6}, {7, 7}}}));
  EXPECT_TRUE(twee.meldingen.empty());
  const Svginlezing een = lees_svg(svg("<path d=\"M0 0 L1 1\"/><ellipse/><path d=\"M5 5 L6 6\"/>"), Pad);
  ASSERT_TRUE(een.ok());
  EXPECT_EQ(een.meldingen,
            (std::vector<std::string>{"In het bestand /tmp/kromme.svg is het element ellipse overgeslagen.",
                                      "In het bestand /tmp/kromme.svg is 1 deelpad overgeslagen, dat niet op de kromme "
                                      "aansluit."}));
}

TEST(Svglezer, RefusesMalformedInputWithAMessageAndNoPieces) {
  const std::string Ongeldig = "Het bestand /tmp/kromme.svg is geen geldig SVG-bestand: ";
  struct Geval {
    std::string tekst;
    std::string fout;
  } gevallen[] = {
      {"", Ongeldig + "er is geen svg-element."},
      {"hallo", Ongeldig + "er is geen svg-element."},
      {"<html><path d=\"M0 0 L1 1\"/></html>", Ongeldig + "er is geen svg-element."},
      {"<svg><path d=\"M0 0 L1 1\"/>", Ongeldig + "het element svg is niet afgesloten."},
      {"<svg><g></svg></g>", Ongeldig + "de elementen zijn niet juist genest."},
      {"<svg><path d=\"M0 0 L1 1/></svg>", Ongeldig + "een attribuut is niet afgesloten."},
      {"<svg><path d=M0></svg>", Ongeldig + "een attribuut is onjuist."},
      {"<svg><path d=\"&bogus;\"/></svg>", Ongeldig + "een attribuut is onjuist."},
      {"<svg><!-- open", Ongeldig + "een commentaar is niet afgesloten."},
      {"<svg></svg><svg></svg>", Ongeldig + "er staat iets na het svg-element."},
      {pad("M 10"), Ongeldig + "de paddata van een pad is onjuist."},
      {pad("L 10 10"), Ongeldig + "de paddata van een pad is onjuist."},
      {pad("10 10"), Ongeldig + "de paddata van een pad is onjuist."},
      {pad("M 1 2 X 3 4"), Ongeldig + "de paddata van een pad is onjuist."},
      {pad("M 1 2 L 3 4 Z 5 6"), Ongeldig + "de paddata van een pad is onjuist."},
      {pad("M 1e39 0 L 1 1"), Ongeldig + "de paddata van een pad is onjuist."},
      {pad("M 3e38 0 l 3e38 1"), Ongeldig + "de paddata van een pad is onjuist."},
      {pad("M 1 2 L 3 4e"), Ongeldig + "de paddata van een pad is onjuist."},
      {pad("M 1 2 L 3 ."), Ongeldig + "de paddata van een pad is onjuist."},
      {pad("M 1 2 L 3 4 &#233;"), Ongeldig + "de paddata van een pad is onjuist."},
      {pad("M0 0 L 1 1 A 5 5 0 0 1 10 10"),
       "Het bestand /tmp/kromme.svg bevat een boog (A) in een pad, die niet ingelezen kan worden."},
      {pad("M0 0 a 5 5 0 0 1 10 10"),
       "Het bestand /tmp/kromme.svg bevat een boog (A) in een pad, die niet ingelezen kan worden."},
      {svg("<g transform=\"scale(2)\"><path d=\"M0 0 L1 1\"/></g>"),
       "Het bestand /tmp/kromme.svg bevat een transformatie (transform) bij het element g, die niet ingelezen kan "
       "worden."},
      {svg("<circle r=\"4\"/>"), "Het bestand /tmp/kromme.svg bevat geen kromme om in te lezen."},
      {pad("M 5 5"), "Het bestand /tmp/kromme.svg bevat geen kromme om in te lezen."},
  };
  for (const Geval& g : gevallen) {
    const Svginlezing r = lees_svg(g.tekst, Pad);
    EXPECT_EQ(r.fout, g.fout) << g.tekst;
    EXPECT_TRUE(r.stukken.empty()) << g.tekst;
  }
}

// What is read becomes a curve file's content that the file format itself
// accepts: one piece unsplit, more pieces split with grd their highest
// degree.
TEST(Svglezer, PiecesBecomeACurveFileContent) {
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
  EXPECT_EQ(r.fout, "Het bestand /tmp/kromme.svg bevat meer dan 1000000 stukken, meer dan ingelezen kan worden.");
  EXPECT_TRUE(r.stukken.empty());
  d.resize(d.size() - 3); // exactly a million
  EXPECT_EQ(lees_svg(pad(d), Pad).stukken.size(), 1000000u);
}

// An exported file cut off anywhere is refused as a whole, never read as a
// shorter curve: the svg element is then never closed.
TEST(Svglezer, TruncatedExportIsRefusedOrAPrefix) {
  const Stukken stukken = kettingVanGraden({3, 2, 1, 3}, 9);
  const std::string t = schrijf_svg(stukken).tekst;
  ASSERT_EQ(t.back(), '\n');
  for (std::size_t n = 0; n + 1 < t.size(); ++n) {
    const Svginlezing r = lees_svg(std::string_view(t).substr(0, n), Pad);
    ASSERT_FALSE(r.ok()) << n; // the root is never closed
    ASSERT_TRUE(r.stukken.empty());
  }
}

} // namespace
} // namespace kurvel
