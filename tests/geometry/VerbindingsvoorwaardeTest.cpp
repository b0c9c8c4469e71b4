#include "geometry/Verbindingsvoorwaarde.h"

#include <gtest/gtest.h>

namespace kurvel {
namespace {

// J the joint, A the point moved beside it, B the point on the other side.
struct Voorwaardegeval {
  Punt J, A, B;
  int gA, gB;
  Punt glad, symmetrisch;
};

TEST(Verbindingsvoorwaarde, DePartnerVanGladEnSymmetrisch) {
  // Worked by hand: A - J is a 3-4-5 direction in most rows, so the partner
  // lands on whole numbers.
  const Voorwaardegeval gevallen[] = {
      // B keeps its distance 50 from J on the line from A through J.
      {{100, 0}, {0, 0}, {100, 50}, 3, 3, {150, 0}, {200, 0}},
      {{100, 0}, {70, -40}, {100, 50}, 3, 3, {130, 40}, {130, 40}},
      // Unequal degrees: 3 (J - A) = 2 (B - J), so B = J + 1.5 (J - A).
      {{100, 0}, {70, -40}, {100, 50}, 3, 2, {130, 40}, {145, 60}},
      {{100, 0}, {70, -40}, {100, 50}, 2, 4, {130, 40}, {115, 20}},
      // Distance 10 on a direction of length 5: twice the step.
      {{0, 0}, {-3, -4}, {0, 10}, 1, 1, {6, 8}, {3, 4}},
  };
  for (const Voorwaardegeval& g : gevallen) {
    EXPECT_EQ(glad_partner(g.J, g.A, g.B), g.glad) << g.A.X << "," << g.A.Y;
    EXPECT_EQ(symmetrisch_partner(g.J, g.A, g.gA, g.gB), g.symmetrisch) << g.gA << "/" << g.gB;
  }
}

TEST(Verbindingsvoorwaarde, ZonderRichtingBlijftDePartner) {
  // A on J gives no line: the smooth partner stays where it was.
  EXPECT_EQ(glad_partner({100, 0}, {100, 0}, {3, 4}), Punt(3, 4));
  EXPECT_EQ(raaklijnhoek({100, 0}, {100, 0}, {3, 4}), 0.0);
}

TEST(Verbindingsvoorwaarde, MeegeschovenVanafHetBegin) {
  EXPECT_EQ(meegeschoven({10, 20}, {100, 0}, {110, -5}), Punt(20, 15));
  // From the start of the drag, not from the last move: one rounding.
  EXPECT_EQ(meegeschoven({0.1f, 0}, {0, 0}, {1e7f, 0}), Punt(static_cast<float>(0.1f + 1e7), 0));
}

TEST(Verbindingsvoorwaarde, HoekTussenDeRaaklijnen) {
  struct Geval {
    Punt na;
    double hoek;
  } gevallen[] = {{{200, 0}, 0}, {{100, 100}, 90}, {{200, 100}, 45}, {{0, 0}, 180}, {{100, -100}, 90}};
  for (const Geval& g : gevallen)
    EXPECT_NEAR(raaklijnhoek({0, 0}, {100, 0}, g.na), g.hoek, 1e-12) << g.na.X << "," << g.na.Y;
}

} // namespace
} // namespace kurvel
