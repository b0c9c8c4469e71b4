#include "persistence/Opslag.h"

#include "Modeltoestand.h"
#include "support/Testeditor.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kurvel {
namespace {

using test::Modeltoestand;
namespace fsys = std::filesystem;

const char* const NietsMeer = "Er is niets anders meer opgeslagen...";

// The model and the history as the window's load leaves them: the directory
// made, the empty curve recorded as entry 1.
struct GeschiedenisTest : ::testing::Test {
  test::Testeditor t;
  GeschiedenisTest() { t.maakObjecten(); }
  void laad() {
    t.k->maak_undomap();
    ops().save();
  }
  Coord& c() { return t.c(); }
  Opslag& ops() { return t.ops(); }
  std::string entry(int v) { return t.xdg.undomap() + "/" + std::to_string(v) + ".kvl"; }
  void punt(float x, float y) { c().voeg_toe(nieuwPunt(x, y)); }
  std::vector<Bericht>& berichten() { return t.venster.berichten; }
  std::vector<std::string> teksten() {
    std::vector<std::string> uit;
    for (const Bericht& b : berichten())
      uit.push_back(b.tekst);
    return uit;
  }
};

TEST_F(GeschiedenisTest, StartRecordsTheEmptyCurveAsEntryOneAndBothEndsSayNothingMore) {
  ASSERT_FALSE(fsys::exists(t.xdg.undomap()));
  laad();
  EXPECT_TRUE(fsys::is_directory(t.xdg.undomap()));
  EXPECT_EQ(ops().versie, 1);
  EXPECT_EQ(ops().maxversie, 1);
  EXPECT_EQ(test::leesBytes(entry(1)), (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0x80, 0xBF}));
  ops().undo();
  ops().redo();
  ASSERT_EQ(berichten().size(), 2u);
  for (const Bericht& b : berichten()) {
    EXPECT_EQ(b.tekst, NietsMeer);
    EXPECT_EQ(b.titel, std::nullopt);
  }
  EXPECT_EQ(ops().versie, 1);
}

TEST_F(GeschiedenisTest, UndoRedoAndANewPointCuttingRedoOff) {
  laad();
  punt(10, 20);
  punt(30, 40);
  punt(50, 60);
  EXPECT_EQ(ops().versie, 4);
  EXPECT_EQ(ops().maxversie, 4);

  ops().undo();
  ops().undo();
  EXPECT_EQ(ops().versie, 2);
  EXPECT_EQ(ops().maxversie, 4);
  ASSERT_EQ(c().grd(), 0);
  EXPECT_EQ(*c().Punten(0), Punt(10, 20));

  ops().redo();
  EXPECT_EQ(ops().versie, 3);
  ASSERT_EQ(c().grd(), 1);
  EXPECT_EQ(*c().Punten(1), Punt(30, 40));

  ops().undo();
  punt(70, 80); // entry 3 anew
  EXPECT_EQ(ops().versie, 3);
  EXPECT_EQ(ops().maxversie, 3);
  ops().redo();
  EXPECT_EQ(teksten(), std::vector<std::string>{NietsMeer});
  EXPECT_EQ(ops().versie, 3);
  ASSERT_EQ(c().grd(), 1);
  EXPECT_EQ(*c().Punten(1), Punt(70, 80));
  EXPECT_TRUE(fsys::exists(entry(4))); // unreachable, but left on disk

  // Back to the start, and the message at that end too.
  ops().undo();
  ops().undo();
  EXPECT_EQ(c().grd(), -1);
  ops().undo();
  EXPECT_EQ(teksten(), (std::vector<std::string>{NietsMeer, NietsMeer}));
  EXPECT_EQ(ops().versie, 1);
}

TEST_F(GeschiedenisTest, EntryTenIsNamedWithPlainDigits) {
  laad();
  for (int i = 0; i < 9; ++i)
    punt(static_cast<float>(i), 0);
  EXPECT_EQ(ops().versie, 10);
  EXPECT_TRUE(fsys::is_regular_file(t.xdg.undomap() + "/10.kvl"));
  EXPECT_FALSE(fsys::exists(t.xdg.undomap() + "/010.kvl"));
  EXPECT_FALSE(fsys::exists(t.xdg.undomap() + "/10.0.kvl"));
  EXPECT_EQ(ops().entryPad(10), t.xdg.undomap() + "/10.kvl");
}

TEST_F(GeschiedenisTest, AnExistingHistoryDirectoryIsKeptAndOnlyReusedNumbersAreOverwritten) {
  fsys::create_directories(t.xdg.undomap());
  test::schrijfBytes(entry(1), {9, 9, 9});
  test::schrijfBytes(entry(7), {7, 7, 7});
  laad();
  EXPECT_EQ(fsys::file_size(entry(1)), 8u);
  EXPECT_EQ(test::leesBytes(entry(7)), (std::vector<std::uint8_t>{7, 7, 7}));
}

TEST_F(GeschiedenisTest, ThreeClicksOnANewDrawingGiveTheGoldenEntry) {
  t.start();
  t.klik(100, 200);
  t.klik(300, 400);
  t.klik(500, 600);
  EXPECT_EQ(ops().versie, 4);
  EXPECT_EQ(test::leesBytes(entry(4)), test::leesBytes(std::string(KURVEL_TESTDATA) + "/drie_klikken.kvl"));
}

// Entries that vanished or were damaged before undo or redo reads them are
// named and passed over: the step lands on the next readable entry, so no
// bad entry ever stands between the user and the states beyond it.
TEST_F(GeschiedenisTest, AnUnreadableEntryIsNamedAndPassedOver) {
  laad();
  punt(10, 20);
  punt(30, 40);
  punt(50, 60); // entries 2 to 4
  fsys::remove(entry(3));
  ops().undo();
  EXPECT_EQ(ops().versie, 2);
  EXPECT_EQ(c().grd(), 0);
  EXPECT_EQ(teksten(), std::vector<std::string>{"Het bestand " + entry(3) +
                                                " kan niet gelezen worden. Die stap is overgeslagen."});

  // A damaged entry on the way forward: redo goes past it to entry 4.
  test::schrijfBytes(entry(3), {0, 0, 0, 0, 0, 0, 0x40, 0x40}); // grd 3 and no points
  berichten().clear();
  ops().redo();
  EXPECT_EQ(ops().versie, 4);
  EXPECT_EQ(c().grd(), 2);
  EXPECT_EQ(teksten(), std::vector<std::string>{"Het bestand " + entry(3) +
                                                " is geen geldig kurvelbestand. Die stap is overgeslagen."});

  // Nothing readable that way: model and counter stay, and it is said.
  fsys::remove(entry(2));
  fsys::remove(entry(1));
  berichten().clear();
  Modeltoestand voor = Modeltoestand::van(*t.k);
  ops().undo();
  EXPECT_EQ(ops().versie, 4);
  EXPECT_EQ(Modeltoestand::van(*t.k), voor);
  ASSERT_EQ(berichten().size(), 1u);
  EXPECT_NE(berichten()[0].tekst.find("Er is in die richting geen leesbare stap meer."), std::string::npos);
}

TEST_F(GeschiedenisTest, AHistoryDirectoryRemovedDuringTheRunIsMadeAnewWithTheStateBefore) {
  laad();
  punt(10, 20);
  punt(30, 40);
  const std::vector<std::uint8_t> voor = test::leesBytes(entry(3));
  fsys::remove_all(t.xdg.undomap());
  punt(50, 60);
  EXPECT_TRUE(berichten().empty());
  EXPECT_EQ(ops().versie, 2);
  EXPECT_EQ(test::leesBytes(entry(1)), voor);
  EXPECT_EQ(fsys::file_size(entry(2)), 4u * (2 + 2 * 3));
  ops().undo();
  EXPECT_EQ(ops().versie, 1);
  EXPECT_EQ(c().grd(), 1);
}

TEST_F(GeschiedenisTest, AFileWhereTheHistoryDirectoryShouldBeIsPassedOver) {
  // A file in the place of undoredo: the editor takes the next directory.
  fsys::create_directories(t.xdg.state() + "/kurvel");
  test::schrijfBytes(t.xdg.undomap(), {1});
  laad();
  punt(10, 20);
  EXPECT_TRUE(berichten().empty());
  EXPECT_EQ(ops().versie, 2);
  EXPECT_TRUE(fsys::exists(t.xdg.undomap() + "-2/2.kvl"));
  EXPECT_EQ(test::leesBytes(t.xdg.undomap()), std::vector<std::uint8_t>{1});
}

TEST_F(GeschiedenisTest, WithoutAnyDirectoryToLockTheEditorRunsWithoutHistoryAndSaysSoOnce) {
  // The state directory itself is a file: no history directory can be made.
  fsys::create_directories(t.xdg.state());
  test::schrijfBytes(t.xdg.state() + "/kurvel", {1});
  laad();
  punt(10, 20);
  punt(30, 40);
  EXPECT_EQ(c().grd(), 1); // the edits themselves go on
  ASSERT_EQ(berichten().size(), 1u);
  EXPECT_EQ(berichten()[0].titel, std::optional<std::string>("Kurvel"));
  EXPECT_TRUE(ops().zonderGeschiedenis());
  berichten().clear();
  ops().undo();
  EXPECT_EQ(teksten(), std::vector<std::string>{NietsMeer});
  EXPECT_EQ(c().grd(), 1);
  EXPECT_EQ(test::leesBytes(t.xdg.state() + "/kurvel"), std::vector<std::uint8_t>{1});
}

} // namespace
} // namespace kurvel
