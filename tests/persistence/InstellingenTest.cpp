// The settings file's records: each setting in its own record, and the
// defaults laid out as the dialog writes them.
#include "persistence/Instellingen.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace kurvel {
namespace {

TEST(Instellingen, EverySettingHasOneRecordAndOneRow) {
  std::set<int> records;
  std::set<std::string> knoppen;
  for (const Instellingsrecord& r : Instellingsrecords) {
    EXPECT_TRUE(records.insert(recordnummer(r.instelling)).second) << recordnummer(r.instelling);
    if (r.knop) {
      EXPECT_TRUE(knoppen.insert(r.knop).second) << r.knop;
      EXPECT_EQ(instellingVanKnop(r.knop), r.instelling) << r.knop;
    }
  }
  EXPECT_EQ(records, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(knoppen.size(), 6u);
  for (int n : {0, -1, 9})
    EXPECT_FALSE(instellingVanRecord(n)) << n;
  EXPECT_FALSE(instellingVanKnop("Exit"));
}

TEST(Instellingen, TheDefaultFileHoldsEachRecordLittleEndian) {
  const std::vector<std::uint8_t> b = standaardInstellingsbestand();
  ASSERT_EQ(b.size(), 32u);
  // Record 4, the background rgb(250, 250, 245) = 0x00F5FAFA; record 6, the
  // radius 60; record 7, the panel 2400 = 0x960; record 8, rgb(0, 150, 80).
  EXPECT_EQ(std::vector<std::uint8_t>(b.begin() + 12, b.begin() + 16),
            (std::vector<std::uint8_t>{0xFA, 0xFA, 0xF5, 0}));
  EXPECT_EQ(std::vector<std::uint8_t>(b.begin() + 20, b.begin() + 24), (std::vector<std::uint8_t>{60, 0, 0, 0}));
  EXPECT_EQ(std::vector<std::uint8_t>(b.begin() + 24, b.begin() + 28), (std::vector<std::uint8_t>{0x60, 0x09, 0, 0}));
  EXPECT_EQ(std::vector<std::uint8_t>(b.begin() + 28, b.begin() + 32), (std::vector<std::uint8_t>{0, 150, 80, 0}));
  for (const Instellingsrecord& r : Instellingsrecords)
    EXPECT_EQ(instellingIn(b, r.instelling), r.standaard) << recordnummer(r.instelling);
}

// A file cut short: the records it holds whole read back (a negative one as
// well), those it lacks or holds in part read 0.
TEST(Instellingen, ARecordPastTheEndOfTheFileReadsZero) {
  const std::vector<std::uint8_t> b{0xFF, 0xFF, 0xFF, 0xFF, 0x34, 0x12, 0, 0, 7, 7};
  EXPECT_EQ(instellingIn(b, Instelling::Datakleur), -1);
  EXPECT_EQ(instellingIn(b, Instelling::Krommekleur), 0x1234);
  EXPECT_EQ(instellingIn(b, Instelling::Controlkleur), 0);
  EXPECT_EQ(instellingIn(b, Instelling::Splinekleur), 0);
  EXPECT_EQ(instellingIn({}, Instelling::Datakleur), 0);
}

} // namespace
} // namespace kurvel
