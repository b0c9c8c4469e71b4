/*
 * Checks the curve file format from both sides: codeer against bytes laid down by hand, and
 * decodeer against valid, overlong, damaged and cut-off input. A file is a row of 4-byte records,
 * where record 1 chooses the form: zero for an unsplit curve, otherwise the number of pieces less
 * one. The two builders make descriptions of either form, which the round trips encode, decode and
 * compare field by field. Refused input must give a Kurvelfout and no points. A seeded random run
 * at the end checks that whatever decodeer accepts is consistent in itself.
 */
#include "persistence/Kurvelbestand.h"

#include "Bytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace kurvel {
namespace {

using test::record;
using test::Records;
using B = std::vector<std::uint8_t>;

const float NaN = std::numeric_limits<float>::quiet_NaN();
const float Inf = std::numeric_limits<float>::infinity();

Kurvelbestand ongesplitst(std::vector<Punt> punten) {
  Kurvelbestand k;
  // The cast comes before the subtraction: an empty list must give -1, where an unsigned 0 - 1
  // would wrap round.
  k.grd = static_cast<int>(punten.size()) - 1;
  k.punten = std::move(punten);
  return k;
}

// Makes graden.size() pieces, each with one point more than its degree. The pieces do not join:
// for degrees 3 and 3 the X values run 1 to 4.75 and then go on at 6. The format does not ask for
// joined ends.
Kurvelbestand gesplitst(int tabelgrootte, std::vector<int> graden, std::vector<bool> merken) {
  Kurvelbestand k;
  k.gesplitst = true;
  k.tabelgrootte = tabelgrootte;
  k.graden = std::move(graden);
  k.merken = std::move(merken);
  // Runs on over all pieces, so no two points are equal and a swapped or shifted record shows up
  // in the comparison. Steps of 1.25 stay exact in a Single.
  float t = 1;
  for (int g : k.graden) {
    std::vector<Punt> stuk;
    for (int p = 0; p <= g; ++p, t += 1.25f)
      stuk.emplace_back(t, -2 * t);
    k.stukken.push_back(stuk);
  }
  return k;
}

// Compares only the fields that belong to the form at hand. A failed ASSERT leaves this function
// but not the calling test, which goes on with its next case.
void verwachtGelijk(const Kurvelbestand& a, const Kurvelbestand& b) {
  ASSERT_EQ(a.gesplitst, b.gesplitst);
  if (!a.gesplitst) {
    EXPECT_EQ(a.grd, b.grd);
    EXPECT_EQ(a.punten, b.punten);
  } else {
    EXPECT_EQ(a.tabelgrootte, b.tabelgrootte);
    EXPECT_EQ(a.graden, b.graden);
    EXPECT_EQ(a.merken, b.merken);
    EXPECT_EQ(a.stukken, b.stukken);
  }
}

TEST(Kurvelbestand, EmptyCurveIsExactlyEightBytes) {
  // Degree -1 as a Single is 0xBF800000, stored low byte first; no coordinates follow.
  EXPECT_EQ(codeer(ongesplitst({})), (B{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0xBF}));
}

TEST(Kurvelbestand, UnsplitRecordsHoldZeroDegreeAndPoints) {
  B b = codeer(ongesplitst({{1.5f, -2}, {300, 0.25f}}));
  // The cast calls the conversion operator of Records by hand, because the comparison of two
  // vectors is a template and would not apply it.
  EXPECT_EQ(b, static_cast<const B&>(Records().integer16(0).singles({1, 1.5f, -2, 300, 0.25f})));
  // Twelve points: 26 records.
  EXPECT_EQ(codeer(ongesplitst(std::vector<Punt>(12, Punt(3, 4)))).size(), 104u);
}

TEST(Kurvelbestand, CubicCutOnceIsTheNinetyTwoByteSplitForm) {
  // Two header records, 2 degrees, 1 reserved, 2 marks and 2 * 4 points of 2 coordinates make 23
  // records, or 92 bytes.
  Kurvelbestand k = gesplitst(13, {3, 3}, {true, false});
  B b = codeer(k);
  // Must stop the test on failure: record() slices without a bounds check and would run past the
  // end of a shorter string.
  ASSERT_EQ(b.size(), 92u);
  EXPECT_EQ(record(b, 1), (B{0x00, 0x00, 0x80, 0x3F})); // 1.0
  EXPECT_EQ(record(b, 2), (B{0x00, 0x00, 0x50, 0x41})); // 13.0
  EXPECT_EQ(record(b, 3), (B{0x00, 0x00, 0x40, 0x40})); // 3.0
  EXPECT_EQ(record(b, 4), (B{0x00, 0x00, 0x40, 0x40}));
  EXPECT_EQ(record(b, 5), (B{0, 0, 0, 0}));             // reserved
  EXPECT_EQ(record(b, 6), (B{0x01, 0x00, 0x00, 0x00})); // 16-bit 1: set
  EXPECT_EQ(record(b, 7), (B{0, 0, 0, 0}));             // 16-bit 0: clear
  // Records 8 .. 15 piece 0, 16 .. 23 piece 1, X then Y.
  Records punten;
  for (const auto& stuk : k.stukken)
    for (const Punt& p : stuk)
      punten.singles({p.X, p.Y});
  // The 28 bytes skipped are the seven records checked above.
  EXPECT_EQ(B(b.begin() + 28, b.end()), punten.bytes);
}

TEST(Kurvelbestand, BothFormsReadBackAsWritten) {
  // Multiples of 0.1 have no exact binary form and the Y values grow to about -1e10, so any detour
  // through rounded text or integers would show in the comparison.
  auto punten = [](int n) {
    std::vector<Punt> r;
    for (int i = 0; i < n; ++i)
      r.emplace_back(static_cast<float>(i) * 0.1f, -static_cast<float>(i) * 1e7f);
    return r;
  };
  // Some cases sit on a limit: a piece degree may equal the table size (8 in a table of 8), and a
  // table of 16777216 is still accepted, while the next Single above it, 16777218, is among the
  // refused ones below.
  const Kurvelbestand gevallen[] = {
      ongesplitst({}),
      ongesplitst({{0, 0}}),
      ongesplitst({{-0.0f, 1e-40f}, {std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()}}),
      ongesplitst(punten(100)),
      // A curve is taken as stored, whatever its degree.
      ongesplitst(punten(101)),
      ongesplitst(punten(1000)),
      gesplitst(13, {3, 3}, {true, false}),
      gesplitst(10, {0, 0, 0}, {false, true, false}), // a one-point curve cut twice
      gesplitst(13, {5, 3, 13, 0}, {true, true, false, true}),
      gesplitst(109, {99, 109}, {false, false}), // the largest table the editor makes
      gesplitst(9, {0, 9}, {false, false}),      // record 2 = rest - 1: grd -1
      gesplitst(130, {120, 3}, {true, false}),   // a piece of degree 120
      gesplitst(160, {150, 110}, {false, true}),
      gesplitst(8, {8, 0}, {false, false}), // record 2 below rest - 1: grd -2
      gesplitst(16777216, {0, 1}, {true, true}),
  };
  for (const Kurvelbestand& k : gevallen) {
    // Names the case, since a failure inside verwachtGelijk would otherwise point only at the
    // helper.
    SCOPED_TRACE(k.gesplitst ? "split, pieces " + std::to_string(k.graden.size())
                             : "unsplit, grd " + std::to_string(k.grd));
    Kurveldecodering d = decodeer(codeer(k));
    ASSERT_TRUE(d.ok());
    verwachtGelijk(d.inhoud, k);
  }
}

TEST(Kurvelbestand, MarksAndReservedRecordAreReadAsStored) {
  // Any positive mark value counts as set (1.0 as well as the 16-bit 1);
  // zero, negative and NaN as clear. The reserved record is not read.
  B b = Records()
            .singles({3, 10, 0, 0, 0, 0})
            .woord(0xDEADBEEF)
            .integer16(1)
            .single(1.0f)
            .single(-1.0f)
            .single(NaN)
            .singles({1, 2, 3, 4, 5, 6, 7, 8});
  Kurveldecodering d = decodeer(b);
  ASSERT_TRUE(d.ok());
  // The 16-bit 1 read as a Single is the smallest subnormal, about 1.4e-45, which is still above
  // zero. NaN > 0 is false, so NaN ends up with the clear marks.
  EXPECT_EQ(d.inhoud.merken, (std::vector<bool>{true, true, false, false}));
  // Record 1 is 3, so there are four pieces of one point each, and the last coordinate pair
  // belongs to piece 3. A reserved record miscounted would shift it.
  EXPECT_EQ(d.inhoud.stukken[3], (std::vector<Punt>{{7, 8}}));
}

TEST(Kurvelbestand, RecordsBeyondTheCountsAreIgnored) {
  Kurvelbestand k = ongesplitst({{1, 2}, {3, 4}});
  const B goed = codeer(k);
  // Each case starts from its own copy of the 24 valid bytes, so the additions do not pile up.
  const B extra[] = {
      [&] {
        B b = goed;
        b.push_back(0x7F);
        return b;
      }(), // a partial record
      [&] {
        B b = goed;
        b.insert(b.end(), {1, 2, 3, 4, 5, 6, 7});
        return b;
      }(), // one and a bit
      [&] {
        B b = goed;
        b.insert(b.end(), 400, 0xFF);
        return b;
      }(), // NaN records after the end
  };
  for (const B& b : extra) {
    Kurveldecodering d = decodeer(b);
    ASSERT_TRUE(d.ok()) << b.size();
    verwachtGelijk(d.inhoud, k);
  }
  // A minus zero in record 1 is zero: the unsplit form.
  Kurveldecodering d = decodeer(Records().singles({-0.0f, 0, 5, 6}));
  // Minus zero has its sign bit set, so record 1 must be compared as a number; a comparison of
  // bytes would take this for a split file.
  ASSERT_TRUE(d.ok());
  EXPECT_FALSE(d.inhoud.gesplitst);
}

struct Beschadigd {
  const char* naam;
  B bytes;
  Kurvelfout fout;
};

TEST(Kurvelbestand, DamagedFilesAreRefusedWithTheirReason) {
  using F = Kurvelfout;
  // Takes floats so that fractions, NaN and huge values can go into any header record. The marks
  // follow the length of the degree list, not ord, so the two can disagree: ord 2 with two degrees
  // needs 15 records for three one-point pieces, but only 11 are there.
  auto split = [](float ord, float tabel, std::initializer_list<float> graden) {
    Records r;
    r.singles({ord, tabel}).singles(graden).woord(0);
    for (std::size_t i = 0; i < graden.size(); ++i)
      r.integer16(0);
    return r;
  };
  // Adds n points of two records each. The count is normally matched to the degrees, so that the
  // header is the only thing wrong: degrees 14 and 0 get 15 + 1 = 16 points, leaving only the 14
  // above table 13 to refuse.
  auto metPunten = [](Records r, std::size_t n, float waarde = 1) {
    for (std::size_t i = 0; i < 2 * n; ++i)
      r.single(waarde);
    return r.bytes;
  };
  // The expected reasons also fix which check wins. An unsplit degree of 1e30 is out of range, but
  // 16777215 is only too long for its file. A piece count has no such ceiling: even 1e30 is
  // reported as TeKort.
  const Beschadigd gevallen[] = {
      {"empty file", {}, F::TeKort},
      {"one record", Records().integer16(0), F::TeKort},
      {"seven bytes", {0, 0, 0, 0, 0, 0, 0x80}, F::TeKort},
      {"unsplit, last point missing", Records().singles({0, 2, 1, 1, 2, 2}), F::TeKort},
      {"unsplit, last Y cut short",
       [] {
         B b = Records().singles({0, 0, 1, 1});
         b.pop_back();
         return b;
       }(),
       F::TeKort},
      {"unsplit, huge degree", Records().singles({0, 1e30f, 1, 1}), F::BuitenBereik},
      {"unsplit, 2^24 points in a short file", Records().singles({0, 16777215, 1, 1}), F::TeKort},
      {"unsplit, 101 points, the last one missing", metPunten(Records().singles({0, 100}), 100), F::TeKort},
      {"unsplit, degree -2", Records().singles({0, -2}), F::BuitenBereik},
      {"unsplit, fractional degree", Records().singles({0, 1.5f, 1, 1, 2, 2}), F::GeenGeheelGetal},
      {"unsplit, NaN degree", Records().singles({0, NaN}), F::GeenGeheelGetal},
      {"unsplit, NaN coordinate", Records().singles({0, 1, 1, 1, 2, NaN}), F::NietEindig},
      {"unsplit, infinite coordinate", Records().singles({0, 0, -Inf, 1}), F::NietEindig},
      {"fractional record 1", metPunten(split(0.5f, 10, {0, 0}), 2), F::GeenGeheelGetal},
      {"NaN record 1", Records().singles({NaN, 0}), F::GeenGeheelGetal},
      {"infinite record 1", Records().singles({Inf, 0}), F::GeenGeheelGetal},
      {"16-bit 1 in record 1", Records().integer16(1).singles({0, 1, 1}), F::GeenGeheelGetal},
      {"negative record 1", metPunten(split(-1, 10, {0, 0}), 2), F::BuitenBereik},
      {"split, huge piece count", Records().singles({1e30f, 13, 3, 3}), F::TeKort},
      {"split, 2^24 pieces in a short file", metPunten(split(16777216, 13, {0, 0}), 2), F::TeKort},
      {"split, piece count one too many", metPunten(split(2, 13, {0, 0}), 2), F::TeKort},
      {"split, last point missing", metPunten(split(1, 13, {1, 1}), 3), F::TeKort},
      {"split, huge table", metPunten(split(1, 1e9f, {0, 0}), 2), F::BuitenBereik},
      {"split, table just above 2^24", metPunten(split(1, 16777218, {0, 0}), 2), F::BuitenBereik},
      {"split, hugely negative table", metPunten(split(1, -6.6e22f, {0, 0}), 2), F::BuitenBereik},
      {"split, negative table", metPunten(split(1, -1, {0, 0}), 2), F::BuitenBereik},
      {"split, a piece above a small table", metPunten(split(1, 5, {8, 0}), 10), F::BuitenBereik},
      {"split, fractional table", metPunten(split(1, 13.5f, {0, 0}), 2), F::GeenGeheelGetal},
      {"split, piece degree above the table", metPunten(split(1, 13, {14, 0}), 16), F::BuitenBereik},
      {"split, negative piece degree", metPunten(split(1, 13, {-1, 0}), 2), F::BuitenBereik},
      {"split, fractional piece degree", metPunten(split(1, 13, {0.5f, 0}), 2), F::GeenGeheelGetal},
      {"split, huge piece degree", metPunten(split(1, 13, {1e30f, 0}), 2), F::BuitenBereik},
      {"split, NaN coordinate", metPunten(split(1, 13, {0, 0}), 2, NaN), F::NietEindig},
  };
  for (const Beschadigd& g : gevallen) {
    Kurveldecodering d = decodeer(g.bytes);
    EXPECT_EQ(d.fout, g.fout) << g.naam;
    // Points read before the bad record are not handed over either: in the unsplit NaN case the
    // first point is sound, yet the result is empty.
    EXPECT_TRUE(d.inhoud.punten.empty() && d.inhoud.stukken.empty()) << g.naam;
  }
}

TEST(Kurvelbestand, EveryTruncationOfAValidFileIsRefused) {
  const B volledig[] = {codeer(ongesplitst({{1, 2}, {3, 4}, {5, 6}})),
                        codeer(gesplitst(13, {3, 5, 0}, {true, false, true}))};
  // The full buffer stays behind the pointer while only the length shrinks, so a decoder reading
  // past n would find valid data and miss the error. The lengths cover every cut, inside records
  // as well as between them.
  for (const B& b : volledig)
    for (std::size_t n = 0; n < b.size(); ++n)
      EXPECT_EQ(decodeer(b.data(), n).fout, Kurvelfout::TeKort) << "length " << n;
}

TEST(Kurvelbestand, RandomDamageNeverReadsOutOfBoundsOrAcceptsNonFiniteValues) {
  // A fixed seed: flipped bytes and changed lengths of valid files either
  // decode to a description within the bounds or are refused.
  std::mt19937 gen(20261222);
  const B bronnen[] = {codeer(ongesplitst({{1, 2}, {3, 4}, {5, 6}})), codeer(gesplitst(13, {3, 3}, {true, false})),
                       codeer(gesplitst(12, {4, 0, 12}, {false, true, true}))};
  for (int i = 0; i < 20000; ++i) {
    B b = bronnen[static_cast<std::size_t>(i) % 3];
    int wijzigingen = 1 + static_cast<int>(gen() % 4);
    // The index is taken modulo the size, so the overwriting has to come before the resize below,
    // which may leave no bytes at all.
    for (int w = 0; w < wijzigingen; ++w)
      b[gen() % b.size()] = static_cast<std::uint8_t>(gen());
    // Gives lengths from 0 to 7 bytes beyond the original; added bytes are zero.
    b.resize(gen() % (b.size() + 8));
    Kurveldecodering d = decodeer(b);
    if (!d.ok())
      continue;
    const Kurvelbestand& k = d.inhoud;
    if (!k.gesplitst) {
      ASSERT_GE(k.grd, -1);
      ASSERT_EQ(k.punten.size(), static_cast<std::size_t>(k.grd + 1));
      for (const Punt& p : k.punten)
        ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y));
    } else {
      // Zero in record 1 means the unsplit form, so an accepted split curve has at least two
      // pieces.
      ASSERT_GE(k.ord(), 1);
      // These sizes are asserted before the loop, which indexes stukken by the positions of
      // graden.
      ASSERT_EQ(k.merken.size(), k.graden.size());
      ASSERT_EQ(k.stukken.size(), k.graden.size());
      for (std::size_t s = 0; s < k.graden.size(); ++s) {
        ASSERT_GE(k.graden[s], 0);
        ASSERT_LE(k.graden[s], k.tabelgrootte);
        ASSERT_EQ(k.stukken[s].size(), static_cast<std::size_t>(k.graden[s] + 1));
        for (const Punt& p : k.stukken[s])
          ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y));
      }
      // What was accepted is written back the same way.
      Kurveldecodering opnieuw = decodeer(codeer(k));
      // Only acceptance is asked, not equal bytes: a mark stored as 1.0 comes back as the 16-bit
      // 1, and surplus records are dropped.
      ASSERT_TRUE(opnieuw.ok());
    }
  }
}

} // namespace
} // namespace kurvel
