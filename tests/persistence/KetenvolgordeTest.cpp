#include "persistence/Ketenvolgorde.h"

#include <gtest/gtest.h>

#include <vector>

namespace kurvel {
namespace {

using Stukken = std::vector<std::vector<Punt>>;

TEST(Ketenvolgorde, DeStukkenLangsDeKeten) {
  const std::vector<Punt> a{{0, 0}, {1, 1}}, b{{1, 1}, {2, 0}}, c{{2, 0}, {3, 3}}, d{{3, 3}, {4, 0}};
  const std::vector<Punt> los{{10, 10}, {11, 11}};
  const std::vector<Punt> punt{{7, 7}};
  struct Geval {
    const char* naam;
    Stukken in, uit;
  };
  const std::vector<Geval> gevallen = {
      {"al in volgorde", {a, b, c, d}, {a, b, c, d}},
      // The table order of a curve halved twice.
      {"tweemaal gehalveerd", {a, c, b, d}, {a, b, c, d}},
      {"achterstevoren", {d, c, b, a}, {a, b, c, d}},
      {"twee ketens", {c, los, a, d, b}, {los, a, b, c, d}},
      // A closed chain has no first piece: from the lowest number on.
      {"gesloten", {b, {{2, 0}, {0, 0}}, a}, {b, {{2, 0}, {0, 0}}, a}},
      {"een stuk van een punt", {punt, a}, {punt, a}},
      {"leeg", {}, {}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_EQ(in_ketenvolgorde(g.in), g.uit);
  }
}

} // namespace
} // namespace kurvel
