// Whole operations against golden files: a curve file is opened, a command
// runs, and the curve saved afterwards must equal, byte for byte, the file
// worked out independently from the record layout and the rounding rules
// (tests/data/operaties/maak.py).
#include "support/Testeditor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kurvel {
namespace {

std::string golden(const std::string& naam) {
  return std::string(KURVEL_TESTDATA) + "/operaties/" + naam;
}

struct Geval {
  const char* naam;
  std::vector<const char*> commandos;
  const char* verwacht;
};

class GoldenOperatie : public testing::TestWithParam<Geval> {};

TEST_P(GoldenOperatie, GeeftHetVerwachteBestand) {
  const Geval& g = GetParam();
  test::Testeditor t;
  t.start();
  t.k->openBestand(golden("vier_punten.kvl"));
  ASSERT_TRUE(t.venster.berichten.empty()) << t.venster.berichten.front().tekst;
  for (const char* commando : g.commandos)
    t.venster.kiesMenu(commando);
  EXPECT_TRUE(t.venster.berichten.empty());

  const std::string uit = t.xdg.state() + "/uit.kvl";
  ASSERT_TRUE(t.ops().opslaan(uit));
  EXPECT_EQ(test::leesBytes(uit), test::leesBytes(golden(g.verwacht)));
  // The history entry of the last command holds the same curve.
  EXPECT_EQ(test::leesBytes(t.ops().entryPad(t.ops().versie)), test::leesBytes(golden(g.verwacht)));
}

INSTANTIATE_TEST_SUITE_P(Bestanden, GoldenOperatie,
                         testing::Values(Geval{"Helft", {"mntBewerkenSplineHelft"}, "vier_punten_helft.kvl"},
                                         Geval{"HelftTweemaal",
                                               {"mntBewerkenSplineHelft", "mntBewerkenSplineHelft"},
                                               "vier_punten_helft_2x.kvl"},
                                         Geval{"VerhoogGraad", {"mntBewerkenVerhoogGraad"}, "vier_punten_graad.kvl"}),
                         [](const testing::TestParamInfo<Geval>& info) { return std::string(info.param.naam); });

} // namespace
} // namespace kurvel
