/*
 * Pins the exact text that schrijf_csv returns for lists of control points: a table with one row
 * per point, numbered by piece and index, and, when a usable step is given, a blank line and a
 * second table of points sampled along each piece.
 */
#include "persistence/Csvschrijver.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kurvel {
namespace {

TEST(Csvschrijver, ControlPointsPerPieceAndSamples) {
  const std::vector<std::vector<Punt>> stukken{{{0, 0}, {1.5f, 2}}, {{1.5f, 2}, {0.1f, 3}, {-7, 16777216}}};
  EXPECT_EQ(schrijf_csv(stukken), "stuk,index,X,Y\n"
                                  "0,0,0,0\n"
                                  "0,1,1.5,2\n"
                                  "1,0,1.5,2\n"
                                  "1,1,0.10000000149011612,3\n" // the Single 0.1 as a Double reads it
                                  "1,2,-7,16777216\n");
  // At t = 0.5 the line's midpoint, and the quadratic's (1.5 + 2 * 0.1 - 7) / 4
  // and (2 + 2 * 3 + 16777216) / 4, computed from the Singles (0.1 is
  // 0.100000001490116...).
  const std::string metMonsters = schrijf_csv(stukken, 0.5);
  // Each piece runs its own t from 0 to 1, so the joint (1.5, 2) appears twice, as the end of
  // piece 0 and the start of piece 1.
  EXPECT_EQ(metMonsters.substr(metMonsters.find("\n\n")), "\n\n"
                                                          "stuk,t,X,Y\n"
                                                          "0,0,0,0\n"
                                                          "0,0.5,0.75,1\n"
                                                          "0,1,1.5,2\n"
                                                          "1,0,1.5,2\n"
                                                          "1,0.5,-1.324999999254942,4194306\n"
                                                          "1,1,-7,16777216\n");
}

TEST(Csvschrijver, StepsOutsideTheRangeAndAStepThatDoesNotDivideOne) {
  const std::vector<std::vector<Punt>> lijn{{{0, 0}, {10, 0}}};
  const std::string zonder = schrijf_csv(lijn);
  // NaN compares false with every bound, so a check such as stap <= 0 || stap > 1 would let it
  // through.
  for (double stap : {0.0, -0.5, 1.5, std::nan("")})
    EXPECT_EQ(schrijf_csv(lijn, stap), zonder) << stap;
  // 0.3 gives 0, 0.3, 0.6, 0.9 (by multiplication: 0.8999999999999999) and 1;
  // the points by de Casteljau's a - (a - b) t.
  const std::string t = schrijf_csv(lijn, 0.3);
  // The last interval is shorter than the step, so that the end point at t = 1 still gets its row.
  EXPECT_NE(t.find("0,0.3,3,0\n0,0.6,6,0\n0,0.8999999999999999,9,0\n0,1,10,0\n"), std::string::npos) << t;
  EXPECT_EQ(schrijf_csv({}), "stuk,index,X,Y\n");
}

} // namespace
} // namespace kurvel
