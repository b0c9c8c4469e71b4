// The file system of the editor that draws a command-line PNG: the user's
// files are read, nothing is written to them, settings and history live in
// memory.
#include "app/Leesbestandssysteem.h"
#include "commands/Functies.h"

#include "editor/Kurvel.h"
#include "persistence/Kurvelbestand.h"
#include "persistence/Opslag.h"
#include "platform/headless/HeadlessVenster.h"
#include "platform/posix/PosixBestandssysteem.h"
#include "support/Testeditor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace kurvel {
namespace {

namespace fs = std::filesystem;

// Every file under a directory with its content.
std::map<std::string, std::vector<std::uint8_t>> alles(const std::string& map) {
  std::map<std::string, std::vector<std::uint8_t>> uit;
  for (const auto& b : fs::recursive_directory_iterator(map))
    uit[b.path().string()] = b.is_regular_file() ? test::leesBytes(b.path().string()) : std::vector<std::uint8_t>{};
  return uit;
}

// The whole editor started on it, beside the directories of a window that
// runs (or ran and was interrupted): it opens a file, draws, changes the curve
// and undoes, with its history in memory; the real settings and history stay
// byte for byte as they were.
TEST(Leesbestandssysteem, TheEditorRunsOnItAndLeavesTheUsersFilesAlone) {
  test::TijdelijkeXdg xdg;
  xdg.schrijfInstellingen(test::Testeditor::standaardInstellingen());
  // An interrupted run's history: a marker and two entries.
  fs::create_directories(xdg.undomap());
  test::schrijfBytes(xdg.undomap() + "/" + Opslag::Lopend, {2, 0, 0, 0, 2, 0, 0, 0});
  test::schrijfBytes(xdg.undomap() + "/1.kvl", test::leesBytes(std::string(KURVEL_TESTDATA) + "/leeg.kvl"));
  test::schrijfBytes(xdg.undomap() + "/2.kvl", test::leesBytes(std::string(KURVEL_TESTDATA) + "/drie_klikken.kvl"));
  const auto voor = alles(xdg.config());
  const auto toestand = alles(xdg.state());

  PosixBestandssysteem echt;
  Leesbestandssysteem lezer(echt);
  lezer.leg(lezer.instellingenMap() + "/kurvel", instellingenVoorBeeld(echt));
  HeadlessHoofdvenster venster;
  HeadlessInstellingenvenster instellingen;
  {
    Kurvel k(venster, instellingen, lezer);
    installeerFuncties(k);
    k.Initialize();
    k.Load();
    const std::string drie = std::string(KURVEL_TESTDATA) + "/drie_klikken.kvl";
    k.openBestand(drie);
    EXPECT_EQ(k.Datakleur, static_cast<Kleur>(test::Testeditor::standaardInstellingen()[0]));
    venster.doek.meldMouseDown(1, 0, 4000, 4000); // a point added: history entry 3
    venster.doek.meldMouseUp(1, 0, 4000, 4000);
    EXPECT_EQ(k.c->grd(), 3);
    k.mntBewerkenUndo_Click();
    EXPECT_EQ(codeer(k.ops->beschrijving()), test::leesBytes(drie));
  }
  EXPECT_TRUE(venster.berichten.empty()) << venster.berichten.front().tekst;
  EXPECT_FALSE(instellingen.modaal);
  EXPECT_EQ(alles(xdg.config()), voor);
  EXPECT_EQ(alles(xdg.state()), toestand);
  EXPECT_TRUE(lezer.FileExists(std::string(Leesbestandssysteem::Wortel) + "/toestand/undoredo/3.kvl"));

  // Outside memory it only reads.
  const std::string buiten = xdg.config() + "/nieuw.kvl";
  const Schrijfresultaat w = lezer.vervangBestand(buiten, {1, 2, 3}, true);
  EXPECT_FALSE(w.ok);
  EXPECT_EQ(w.soort, Schrijffout::AlleenLezen);
  EXPECT_FALSE(lezer.maakMap(xdg.config() + "/map"));
  EXPECT_FALSE(lezer.verwijder(xdg.instellingenbestand()));
  EXPECT_EQ(lezer.openRecordbestand(xdg.instellingenbestand()), nullptr);
  EXPECT_EQ(alles(xdg.config()), voor);
  EXPECT_EQ(lezer.leesBestand(xdg.instellingenbestand(), 64).inhoud, test::leesBytes(xdg.instellingenbestand()));
}

// The settings a picture is drawn with: the user's file as it is (what the
// window reads), and without one the values the settings dialog's
// "Standaardwaarden" writes on a first start.
TEST(Leesbestandssysteem, ThePictureTakesTheUsersSettingsOrTheDialogsDefaults) {
  std::vector<std::uint8_t> standaard;
  {
    test::Testeditor t(false);
    t.instellingen.bijModaal = [](HeadlessInstellingenvenster& d) {
      d.klik("Standaardwaarden");
      d.klik("Exit");
    };
    t.start();
    standaard = test::leesBytes(t.xdg.instellingenbestand());
    ASSERT_EQ(standaard.size(), 32u);
    PosixBestandssysteem echt;
    fs::remove(t.xdg.instellingenbestand());
    EXPECT_EQ(instellingenVoorBeeld(echt), standaard);
    // Without even the directory: the same, and nothing is made.
    fs::remove_all(t.xdg.config());
    EXPECT_EQ(instellingenVoorBeeld(echt), standaard);
    EXPECT_FALSE(fs::exists(t.xdg.config()));
  }
  struct Geval {
    const char* wat;
    std::vector<std::uint8_t> bestand, verwacht;
  } gevallen[] = {
      {"eight records", std::vector<std::uint8_t>(32, 7), std::vector<std::uint8_t>(32, 7)},
      {"longer: the eight records", std::vector<std::uint8_t>(40, 9), std::vector<std::uint8_t>(32, 9)},
      // Made and never filled in: the window draws with zeros, so does the picture.
      {"empty", {}, {}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.wat);
    test::TijdelijkeXdg xdg;
    fs::create_directories(xdg.config() + "/kurvel");
    test::schrijfBytes(xdg.instellingenbestand(), g.bestand);
    PosixBestandssysteem echt;
    EXPECT_EQ(instellingenVoorBeeld(echt), g.verwacht);
  }
}

} // namespace
} // namespace kurvel
