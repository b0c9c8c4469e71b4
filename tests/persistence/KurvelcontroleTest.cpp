// The check before a file is written must agree with the reader on every
// file: a file it passes that the reader refuses would be a history entry
// that cannot be undone to, and the other way round a change refused for
// nothing.
#include "persistence/Kurvelcontrole.h"
#include "persistence/Kurvelbestand.h"

#include "Bytes.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>

namespace kurvel {
namespace {

using test::Records;
using B = std::vector<std::uint8_t>;

// Fed in as single records, so that the check and the reader both meet coordinates and counts that
// are not finite.
const float NaN = std::numeric_limits<float>::quiet_NaN();
const float Inf = std::numeric_limits<float>::infinity();

// Builds a split curve whose points run on from piece to piece: t rises by 1.5 a point, so {3, 1}
// gives (1, -1) to (5.5, -5.5), then (7, -7) and (8.5, -8.5). A piece of degree g has g + 1
// points.
Kurvelbestand gesplitst(int tabelgrootte, std::vector<int> graden, bool verbindingen = true) {
  Kurvelbestand k;
  k.gesplitst = true;
  k.tabelgrootte = tabelgrootte;
  k.graden = graden;
  k.merken.assign(graden.size(), true);
  float t = 1;
  for (int g : graden) {
    k.stukken.emplace_back();
    for (int p = 0; p <= g; ++p, t += 1.5f)
      k.stukken.back().emplace_back(t, -t);
  }
  // Without joints the file has no tail and ends at its last coordinate.
  if (verbindingen)
    k.verbindingen.assign(graden.size(), Verbindingssoort::Glad);
  return k;
}

// Degree -1 never enters the loop and gives the empty curve; degree 3 gives four points, (0, 0) to
// (3, 6).
Kurvelbestand ongesplitst(int grd) {
  Kurvelbestand k;
  k.grd = grd;
  for (int i = 0; i <= grd; ++i)
    k.punten.emplace_back(static_cast<float>(i), 2.0f * static_cast<float>(i));
  return k;
}

// Record r (from 1) of b set to f.
B met(B b, std::size_t r, float f) {
  // b is a copy, so many cases can damage the same source. Record 10 starts at byte 4 * 9 = 36; r
  // must name a record the file has, since nothing here lengthens b.
  const B nieuw = Records().single(f);
  std::copy(nieuw.begin(), nieuw.end(), b.begin() + static_cast<std::ptrdiff_t>(4 * (r - 1)));
  return b;
}

// Asks for agreement only, not for a given verdict, so it suits inputs whose outcome is not worked
// out beforehand.
void verwachtGelijk(const B& b, const std::string& naam) {
  EXPECT_EQ(kurvelLeesbaar(b), decodeer(b).ok()) << naam;
}

TEST(Kurvelcontrole, AgreesWithTheReaderOnEveryKindOfFileAndDamage) {
  const B ongesplitste = codeer(ongesplitst(3));      // records 1, 2, then 8 coordinates
  const B gesplitste = codeer(gesplitst(13, {3, 1})); // degrees in 3, 4; points 8 .. 19; tail 20 .. 23
  // Ends at record 19, so a count raised too far runs off the end here, while the same damage in
  // gesplitste is read out of the tail. With the second degree set to 2 the points need records 8
  // to 21: past 19, but within 23.
  const B zonderStaart = codeer(gesplitst(13, {3, 1}, false));
  const B leeg = codeer(ongesplitst(-1));
  ASSERT_TRUE(kurvelLeesbaar(ongesplitste));
  ASSERT_TRUE(kurvelLeesbaar(gesplitste));
  ASSERT_TRUE(kurvelLeesbaar(leeg));
  const struct {
    const char* naam;
    B bytes;
    bool leesbaar;
  } gevallen[] = {
      {"joints' tail damaged", met(gesplitste, 22, 7), true},
      {"records beyond the counts", Records(gesplitste).single(NaN), true},
      {"unsplit, NaN coordinate", met(ongesplitste, 10, NaN), false},
      {"unsplit, infinite coordinate", met(ongesplitste, 3, -Inf), false},
      {"unsplit, degree one too high", met(ongesplitste, 2, 4), false},
      {"unsplit, degree -2", met(ongesplitste, 2, -2), false},
      {"unsplit, fractional degree", met(ongesplitste, 2, 1.5f), false},
      {"unsplit, degree above 2^24", met(ongesplitste, 2, 16777218), false},
      {"unsplit, fewer points than it holds", met(ongesplitste, 2, 1), true},
      {"split, NaN coordinate", met(gesplitste, 16, NaN), false},
      {"split, fractional piece count", met(gesplitste, 1, 0.5f), false},
      {"split, negative piece count", met(gesplitste, 1, -1), false},
      {"split, piece count one too many", met(zonderStaart, 1, 2), false},
      {"split, one piece more read from the tail", met(gesplitste, 1, 2), true},
      {"split, negative table", met(gesplitste, 2, -1), false},
      {"split, table above 2^24", met(gesplitste, 2, 16777218), false},
      {"split, fractional table", met(gesplitste, 2, 13.5f), false},
      {"split, piece degree above the table", met(met(gesplitste, 2, 2), 3, 3), false},
      {"split, negative piece degree", met(gesplitste, 4, -1), false},
      {"split, NaN piece degree", met(gesplitste, 4, NaN), false},
      {"split, a piece longer than the file", met(zonderStaart, 4, 2), false},
      {"split, a piece reaching into the tail", met(gesplitste, 4, 2), true},
      {"split, a piece shorter, the points left over", met(gesplitste, 4, 0), true},
  };
  for (const auto& g : gevallen) {
    // Both sides are held to the stated verdict; if both were wrong in the same way, comparing
    // them with each other would still pass.
    EXPECT_EQ(decodeer(g.bytes).ok(), g.leesbaar) << g.naam << ": the case must show what it says";
    EXPECT_EQ(kurvelLeesbaar(g.bytes), g.leesbaar) << g.naam;
  }
  // Takes every length from 0 to the whole file, so cuts fall inside a record as well as between
  // two.
  for (const B& b : {ongesplitste, gesplitste, zonderStaart, leeg})
    for (std::size_t n = 0; n <= b.size(); ++n)
      verwachtGelijk(B(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n)), "cut to " + std::to_string(n));
}

TEST(Kurvelcontrole, AgreesWithTheReaderOnRandomDamage) {
  // A fixed seed: bytes set at random, in the counts and degrees above all,
  // and the length changed.
  std::mt19937 gen(20270104);
  // The last source has a degree equal to its table size, 4, and a piece of a single point, degree
  // 0.
  const B bronnen[] = {codeer(ongesplitst(2)), codeer(gesplitst(13, {3, 3})), codeer(gesplitst(4, {4, 0, 2}))};
  int gelezen = 0;
  for (int i = 0; i < 30000; ++i) {
    B b = bronnen[static_cast<std::size_t>(i) % 3];
    const int wijzigingen = 1 + static_cast<int>(gen() % 3);
    for (int w = 0; w < wijzigingen; ++w) {
      // About half the draws are confined to the first 24 bytes, records 1 to 6; the others range
      // over the whole file.
      const std::size_t plek = gen() % 2 ? gen() % 24 : gen() % b.size();
      b[std::min(plek, b.size() - 1)] = static_cast<std::uint8_t>(gen());
    }
    // Comes after the changes, which need a nonempty b for the remainder. A 32-byte source ends up
    // 0 to 39 bytes long, any added bytes being zero.
    b.resize(gen() % (b.size() + 8));
    ASSERT_EQ(kurvelLeesbaar(b), decodeer(b).ok()) << "case " << i;
    gelezen += decodeer(b).ok() ? 1 : 0;
  }
  EXPECT_GT(gelezen, 1000) << "the damage must leave some files readable, or the cases test one side only";
}

} // namespace
} // namespace kurvel
