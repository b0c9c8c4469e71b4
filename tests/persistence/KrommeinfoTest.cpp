#include "persistence/Krommeinfo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kurvel {
namespace {

constexpr int Rest = 10;

TEST(Krommeinfo, UnsplitSplitAndEmptyCurves) {
  Kurvelbestand ongesplitst;
  ongesplitst.grd = 2;
  ongesplitst.punten = {{0, 0}, {50, 100}, {100, 0}};
  const std::string t = infotekst(krommeinfo(ongesplitst, Rest));
  EXPECT_EQ(t.substr(0, t.find("Omsluitende")), "Vorm: ongesplitst\n"
                                                "Graad: 2\n"
                                                "Stukken: 1\n"
                                                "Controlepunten: 3\n");
  // The box encloses the curve, not its control points: the middle point lies at Y = 100, but the
  // parabola peaks at t = 0.5 with 2 * 0.25 * 100 = 50.
  EXPECT_NE(t.find("Omsluitende rechthoek: X van 0 tot 100, Y van 0 tot 50"), std::string::npos) << t;
  EXPECT_NE(t.find("Booglengte: 147.8"), std::string::npos) << t;

  // Two joined lines from a cubic cut once: the degree is record 2 less rest.
  Kurvelbestand gesplitst;
  gesplitst.gesplitst = true;
  // 13 less Rest (10) gives degree 3, although the pieces themselves have degrees 1 and 2.
  gesplitst.tabelgrootte = 13;
  gesplitst.graden = {1, 2};
  gesplitst.merken = {false, true};
  // The lengths are 5 (sides 3 and 4) and 1, together 6. The joint (3, 4) is stored in both pieces
  // and counts twice among the 5 control points.
  gesplitst.stukken = {{{0, 0}, {3, 4}}, {{3, 4}, {3.5f, 4}, {4, 4}}};
  const Krommeinfo i = krommeinfo(gesplitst, Rest);
  EXPECT_EQ(i.graad, 3);
  EXPECT_EQ(i.stukgraden, (std::vector<int>{1, 2}));
  EXPECT_EQ(i.controlepunten, 5u);
  EXPECT_NEAR(i.booglengte, 6, 1e-12);
  // The length is a computed Double, written with all its digits.
  const std::string gt = infotekst(i);
  // The 12 skips the label with its colon and space; stod then stops at the line end.
  EXPECT_NEAR(std::stod(gt.substr(gt.find("Booglengte: ") + 12)), 6, 1e-12);
  EXPECT_EQ(gt.substr(0, gt.find("Booglengte: ")), "Vorm: gesplitst\n"
                                                   "Graad: 3\n"
                                                   "Stukken: 2\n"
                                                   "Graden van de stukken: 1 2\n"
                                                   "Controlepunten: 5\n"
                                                   "Omsluitende rechthoek: X van 0 tot 4, Y van 0 tot 4\n");

  EXPECT_EQ(infotekst(krommeinfo(Kurvelbestand{}, Rest)), "Vorm: ongesplitst\n"
                                                          "Graad: -1\n"
                                                          "Stukken: 0\n"
                                                          "Controlepunten: 0\n"
                                                          "Omsluitende rechthoek: geen\n"
                                                          "Booglengte: 0\n");
}

// A curve that runs back and forth along a line, its speed kinked at every
// turn: the length is 5 times the total variation of s(t) for the points
// s_i (3, 4), here from the five turns of s found and summed in 60 digits
// (mpmath), a figure kept from that. The same curve scaled by 2^100 and
// 2^-100 (coordinates near 1e34 and 1e-27) has the length scaled exactly.
TEST(Krommeinfo, ArcLengthOfACurveRunningBackAndForthAlongALine) {
  const long double referentie = 29903.23550476512049064258L;
  for (int macht : {0, 100, -100}) {
    SCOPED_TRACE(macht);
    Kurvelbestand k;
    k.grd = 60;
    for (int i = 0; i <= 60; ++i) {
      const float s = std::ldexp(static_cast<float>((i * 37) % 61 * 100 - 3000), macht);
      k.punten.push_back({3 * s, 4 * s});
    }
    const double lengte = krommeinfo(k, Rest).booglengte;
    const long double verwacht = std::ldexp(referentie, macht);
    EXPECT_NEAR(lengte / verwacht, 1.0L, 1e-12L);
  }
}

} // namespace
} // namespace kurvel
