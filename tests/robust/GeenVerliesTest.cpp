// No change is ever lost: only finite curves reach the model, the history and
// files; each editor keeps one history directory of its own whatever happens
// to it; a write-protected file stays as it is; no directory that others may
// write to is used; a kill during a save leaves no temporary file; and the
// work of a run that was killed can be taken up again.
#include "persistence/Kurvelbestand.h"
#include "support/Testeditor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kurvel {
namespace {

namespace fsys = std::filesystem;
using B = std::vector<std::uint8_t>;

using test::teksten;

bool eindig(const Kurvel& k) {
  return decodeer(codeer(k.ops->beschrijving())).ok();
}

// Points XDG at another editor's directories for the lifetime of the object,
// so that an editor made meanwhile shares them.
struct OpMappenVan {
  explicit OpMappenVan(const test::TijdelijkeXdg& xdg) {
    setenv("XDG_CONFIG_HOME", xdg.config().c_str(), 1);
    setenv("XDG_STATE_HOME", xdg.state().c_str(), 1);
  }
};

// The degree-30 zigzag: 31 points, x from 200 to 8200 in equal steps, y
// alternating 300 and 6800.
void zigzag(test::Testeditor& t) {
  for (int i = 0; i <= 30; ++i)
    t.klik(static_cast<float>(200 + i * 8000.0 / 30), i % 2 == 0 ? 300.0f : 6800.0f);
}

TEST(EindigeKrommen, ASplitWhoseParameterLiesOutsideTheCurveIsRefusedAndNamesIt) {
  test::Testeditor t;
  t.start();
  zigzag(t);
  t.venster.kiesMenu("mntBewerkenSplinePunt");
  const B voor = codeer(t.ops().beschrijving());
  const int versie = t.ops().versie;
  t.venster.berichten.clear();
  t.klik(2222, 3749);
  ASSERT_EQ(t.venster.berichten.size(), 1u);
  EXPECT_EQ(t.venster.berichten[0].tekst.rfind("De gevonden waarde van t is 8,", 0), 0u) << teksten(t)[0];
  EXPECT_NE(t.venster.berichten[0].tekst.find("buiten 0 tot 1"), std::string::npos);
  EXPECT_EQ(codeer(t.ops().beschrijving()), voor);
  EXPECT_EQ(t.ops().versie, versie);
  EXPECT_EQ(t.c().ord(), 0);

  // Around it, every click either splits into finite pieces or is refused;
  // afterwards every entry and a saved file read back.
  for (int dy = -30; dy <= 30; dy += 6)
    for (int dx = -30; dx <= 30; dx += 6) {
      t.klik(static_cast<float>(2222 + dx), static_cast<float>(3749 + dy));
      ASSERT_TRUE(eindig(*t.k)) << dx << "," << dy;
    }
  for (int v = 1; v <= t.ops().maxversie; ++v) {
    B e = test::leesBytes(t.ops().entryPad(v));
    EXPECT_TRUE(decodeer(e).ok()) << v;
  }
  test::TijdelijkeMap m;
  t.venster.berichten.clear();
  t.venster.bewaarAntwoorden.push_back(m.pad() + "/zigzag.kvl");
  t.venster.kiesMenu("mntBestandBewaren");
  EXPECT_TRUE(t.venster.berichten.empty());
  EXPECT_TRUE(t.ops().openen(m.pad() + "/zigzag.kvl"));
}

TEST(EindigeKrommen, AChangeToANonFiniteCoordinateIsSetBackAndNeitherRecordedNorSaved) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (float slecht : {inf, -inf, nan}) {
    SCOPED_TRACE(slecht);
    test::Testeditor t;
    t.start();
    t.klik(100, 200);
    t.klik(300, 400);
    test::TijdelijkeMap m;
    const std::string bestand = m.pad() + "/kromme.kvl";
    ASSERT_TRUE(t.ops().opslaan(bestand));
    const B oud = test::leesBytes(bestand);
    const B entry = test::leesBytes(t.ops().entryPad(3));

    // A change that left a coordinate that is not finite in the model.
    t.c().Punten(1)->vulpunt(slecht, 400);
    t.venster.berichten.clear();
    EXPECT_FALSE(t.ops().opslaan(bestand));
    EXPECT_EQ(test::leesBytes(bestand), oud);
    ASSERT_EQ(t.venster.berichten.size(), 1u);
    EXPECT_NE(t.venster.berichten[0].tekst.find(bestand), std::string::npos);

    t.ops().save();
    EXPECT_EQ(t.ops().versie, 3);
    EXPECT_FALSE(fsys::exists(t.ops().entryPad(4)));
    EXPECT_EQ(codeer(t.ops().beschrijving()), entry);
    EXPECT_EQ(t.venster.berichten.size(), 2u);
    // Undo and redo still reach every state.
    t.venster.kiesMenu("mntBewerkenUndo");
    EXPECT_EQ(t.c().grd(), 0);
  }
}

TEST(EigenGeschiedenis, AnEditorWhoseDirectoryWasRemovedNeverWritesIntoTheOneAnotherMadeThere) {
  test::Testeditor a;
  a.start();
  a.klik(100, 100);
  a.klik(200, 200); // entries 1 to 3
  fsys::remove_all(a.xdg.undomap());
  OpMappenVan zelfde(a.xdg);
  test::Testeditor b;
  OpMappenVan ook(a.xdg);
  b.start();
  b.klik(700, 700);
  b.klik(800, 800);
  b.klik(900, 900); // b's entries 1 to 4 in undoredo
  ASSERT_EQ(b.ops().undomap(), a.xdg.undomap());
  const B vierVanB = test::leesBytes(b.ops().entryPad(4));

  a.klik(300, 300);
  EXPECT_NE(a.ops().undomap(), b.ops().undomap());
  EXPECT_EQ(test::leesBytes(b.ops().entryPad(4)), vierVanB);
  a.venster.kiesMenu("mntBewerkenUndo");
  EXPECT_EQ(a.c().grd(), 1);
  EXPECT_EQ(a.c().Punten(1)->X, 200);
  b.venster.kiesMenu("mntBewerkenUndo");
  b.venster.kiesMenu("mntBewerkenRedo");
  EXPECT_EQ(codeer(b.ops().beschrijving()), vierVanB);
}

TEST(EigenGeschiedenis, ADirectoryThatCannotBeListedIsPassedOver) {
  if (::geteuid() == 0)
    GTEST_SKIP() << "root opens a directory without read permission; run scripts/as-user.sh";
  test::Testeditor t;
  fsys::create_directories(t.xdg.undomap());
  ::chmod(t.xdg.undomap().c_str(), 0300);
  t.start();
  t.klik(100, 100);
  EXPECT_EQ(t.ops().undomap(), t.xdg.undomap() + "-2");
  EXPECT_TRUE(fsys::exists(t.xdg.undomap() + "-2/2.kvl"));
  ::chmod(t.xdg.undomap().c_str(), 0700);
  EXPECT_FALSE(fsys::exists(t.xdg.undomap() + "/2.kvl"));
}

TEST(AlleenLezen, SavingOverAWriteProtectedFileIsRefusedAndTheFileStays) {
  test::Testeditor t;
  t.start();
  t.klik(100, 100);
  test::TijdelijkeMap m;
  const std::string bestand = m.pad() + "/beschermd.kvl";
  const B oud = {0, 0, 0, 0, 0, 0, 0x80, 0xBF};
  test::schrijfBytes(bestand, oud);
  ::chmod(bestand.c_str(), 0444);
  t.venster.berichten.clear();
  t.venster.bewaarAntwoorden.push_back(bestand);
  t.venster.kiesMenu("mntBestandBewaren");
  EXPECT_EQ(teksten(t),
            std::vector<std::string>{"Het bestand " + bestand + " is schrijfbeveiligd en wordt niet overschreven."});
  EXPECT_EQ(test::leesBytes(bestand), oud);
  struct stat st;
  ASSERT_EQ(::stat(bestand.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0444u);
}

// A state directory in a place others may write to, prepared by another
// user the way an attack would: the history entry 2.kvl a link to the
// victim's file.
TEST(GedeeldePlek, NoDirectoryOthersMayWriteToIsUsedAndTheVictimsFileStays) {
  test::TijdelijkeMap m;
  const std::string gedeeld = m.pad() + "/gedeeld";
  const std::string undomap = gedeeld + "/.local/state/kurvel/undoredo";
  fsys::create_directories(undomap);
  for (std::string p = undomap; p != m.pad(); p = fsys::path(p).parent_path().string())
    ::chmod(p.c_str(), 0777);
  const std::string slachtoffer = m.pad() + "/werk.kvl";
  const B oud = {0, 0, 0, 0, 0, 0, 0x80, 0xBF};
  test::schrijfBytes(slachtoffer, oud);
  fsys::create_symlink(slachtoffer, undomap + "/2.kvl");

  test::Testeditor t;
  const char* oudHome = std::getenv("HOME");
  const std::string bewaard = oudHome ? oudHome : "";
  setenv("HOME", gedeeld.c_str(), 1);
  unsetenv("XDG_STATE_HOME");
  t.start();
  t.klik(100, 100);
  t.klik(200, 200);
  if (oudHome)
    setenv("HOME", bewaard.c_str(), 1);
  EXPECT_EQ(test::leesBytes(slachtoffer), oud);
  EXPECT_TRUE(t.ops().zonderGeschiedenis());
  ASSERT_FALSE(t.venster.berichten.empty());
  EXPECT_NE(t.venster.berichten[0].tekst.find("anderen beschrijfbaar"), std::string::npos) << teksten(t)[0];
}

TEST(GedeeldePlek, WithoutHomeAndPasswordEntryNoDirectoryIsUsed) {
  if (::geteuid() != 0)
    GTEST_SKIP()
        << "changing to a user id without a password entry needs privileges; this case runs in the privileged test run";
  test::TijdelijkeMap m;
  ::chmod(m.pad().c_str(), 0777);
  // What a home in the shared temporary directory would have made.
  const bool alEerder = fsys::exists("/tmp/.local/state/kurvel") || fsys::exists("/tmp/.config/kurvel");
  pid_t pid = ::fork();
  if (pid == 0) {
    // A user id no password entry names, no HOME, no XDG variables.
    if (::setgid(54321) != 0 || ::setuid(54321) != 0)
      ::_exit(2);
    unsetenv("HOME");
    unsetenv("XDG_STATE_HOME");
    unsetenv("XDG_CONFIG_HOME");
    setenv("TMPDIR", m.pad().c_str(), 1);
    if (::chdir(m.pad().c_str()) != 0)
      ::_exit(3);
    PosixBestandssysteem fs;
    bool leeg = fs.toestandMap().empty() && fs.instellingenMap().empty() && fs.mapFout().soort != Mapfout::Soort::Geen;
    bool nietsInTmp = alEerder || (!fsys::exists("/tmp/.local/state/kurvel") && !fsys::exists("/tmp/.config/kurvel"));
    ::_exit(leeg && nietsInTmp ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(TijdelijkeBestanden, AKillDuringSavesLeavesThePreviousFileWholeAndNamesOnlyWholeCopies) {
  test::TijdelijkeMap m;
  const std::string doel = m.pad() + "/groot.kvl";
  const std::size_t grootte = 8u << 20;
  test::schrijfBytes(doel, B(grootte, 'A'));
  std::mt19937 rng(12);
  for (int ronde = 0; ronde < 12; ++ronde) {
    pid_t pid = ::fork();
    if (pid == 0) {
      PosixBestandssysteem fs;
      B a(grootte, 'A'), b(grootte, 'B');
      for (int i = 0;; ++i)
        fs.vervangBestand(doel, i % 2 ? a : b, true);
    }
    ::usleep(5000 + rng() % 40000);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The bytes are written to an unnamed file, so a kill during the write
    // leaves nothing behind. The file gets its temporary name only once it
    // is whole, right before the rename; no system call links over an
    // existing name, so a kill between those two calls may leave that name.
    // Whatever bears a temporary name is then a whole copy, and it is
    // removed before the next round so that every round is seen on its own.
    std::vector<std::string> namen;
    for (const auto& e : fsys::directory_iterator(m.pad())) {
      const std::string naam = e.path().filename().string();
      if (naam.rfind(".kurvel-", 0) == 0) {
        B kopie = test::leesBytes(e.path().string());
        EXPECT_TRUE(kopie == B(grootte, 'A') || kopie == B(grootte, 'B')) << ronde << " " << naam;
        fsys::remove(e.path());
        continue;
      }
      namen.push_back(naam);
    }
    EXPECT_EQ(namen, std::vector<std::string>{"groot.kvl"}) << ronde;
    B inhoud = test::leesBytes(doel);
    ASSERT_EQ(inhoud.size(), grootte) << ronde;
    EXPECT_TRUE(inhoud == B(grootte, 'A') || inhoud == B(grootte, 'B')) << ronde;
  }
}

TEST(TijdelijkeBestanden, StaleTemporaryFilesInTheHistoryDirectoryGoAtStart) {
  test::Testeditor t;
  fsys::create_directories(t.xdg.undomap());
  test::schrijfBytes(t.xdg.undomap() + "/.kurvel-a1B2c3", B(100, 1));
  test::schrijfBytes(t.xdg.undomap() + "/.kurvel-0123abcd", B(100, 1));
  test::schrijfBytes(t.xdg.undomap() + "/.kurvel-notes", B(1, 1)); // not one of ours
  t.start();
  EXPECT_FALSE(fsys::exists(t.xdg.undomap() + "/.kurvel-a1B2c3"));
  EXPECT_FALSE(fsys::exists(t.xdg.undomap() + "/.kurvel-0123abcd"));
  EXPECT_TRUE(fsys::exists(t.xdg.undomap() + "/.kurvel-notes"));
}

// An editor on xdg's directories, made in a child process that clicks, steps
// back once and is then killed; the bytes of the state it showed last.
B gedoodeRun(const test::TijdelijkeXdg& xdg, const std::string& uitvoer, float x) {
  pid_t pid = ::fork();
  if (pid == 0) {
    test::Testeditor t;
    OpMappenVan zelfde(xdg);
    t.start();
    t.klik(x, 100);
    t.klik(x + 100, 200);
    t.klik(x + 200, 300);
    t.venster.kiesMenu("mntBewerkenUndo");
    test::schrijfBytes(uitvoer, codeer(t.ops().beschrijving()));
    ::kill(::getpid(), SIGKILL);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status));
  return test::leesBytes(uitvoer);
}

TEST(Herstel, AfterAKillTheLastStateIsOfferedAndRestoredByteForByteAsEntryTwo) {
  test::Testeditor t;
  test::TijdelijkeMap m;
  // An entry an earlier run left above the numbers the killed run reached.
  fsys::create_directories(t.xdg.undomap());
  test::schrijfBytes(t.xdg.undomap() + "/9.kvl", {0, 0, 0, 0, 0, 0, 0x80, 0xBF});
  const B laatste = gedoodeRun(t.xdg, m.pad() + "/laatste", 100);
  ASSERT_EQ(laatste.size(), 4u * (2 + 2 * 2)); // two points: after one undo

  t.venster.keuzeAntwoorden.push_back(0);
  t.start();
  ASSERT_EQ(t.venster.keuzeknoppen.size(), 1u);
  EXPECT_EQ(t.venster.keuzeknoppen[0], (std::vector<std::string>{"Herstellen", "Nieuw"}));
  EXPECT_EQ(codeer(t.ops().beschrijving()), laatste);
  EXPECT_EQ(t.ops().versie, 2);
  EXPECT_EQ(test::leesBytes(t.ops().entryPad(2)), laatste);
  t.venster.kiesMenu("mntBewerkenUndo");
  EXPECT_EQ(t.c().grd(), -1);
  // The killed run's history is kept whole beside the new one.
  const std::string eerder = t.xdg.state() + "/kurvel/onderbroken/1";
  EXPECT_EQ(test::leesBytes(eerder + "/3.kvl"), laatste);
  EXPECT_TRUE(fsys::exists(eerder + "/4.kvl"));
  EXPECT_FALSE(fsys::exists(eerder + "/9.kvl"));
}

TEST(Herstel, AKilledRunInAnotherEditorsDirectoryIsOfferedToo) {
  test::Testeditor c;
  test::TijdelijkeMap m;
  const std::string state = c.xdg.state() + "/kurvel";
  auto a = std::make_unique<test::Testeditor>();
  {
    OpMappenVan zelfde(c.xdg);
    a->start(); // holds undoredo; the killed run gets undoredo-2
  }
  const B laatste = gedoodeRun(c.xdg, m.pad() + "/laatste", 100);
  ASSERT_TRUE(fsys::exists(state + "/undoredo-2/lopend"));
  a.reset(); // an orderly end: its own directory has nothing to offer
  c.venster.keuzeAntwoorden.push_back(0);
  c.start();
  ASSERT_EQ(c.venster.keuzeknoppen.size(), 1u);
  EXPECT_EQ(c.ops().undomap(), state + "/undoredo");
  EXPECT_EQ(codeer(c.ops().beschrijving()), laatste);
  EXPECT_FALSE(fsys::exists(state + "/undoredo-2"));
  EXPECT_EQ(test::leesBytes(state + "/onderbroken/1/3.kvl"), laatste);
}

TEST(Herstel, NewStartsEmptyExitLeavesNothingToOfferAndTheLastFewRunsAreKept) {
  test::Testeditor t;
  test::TijdelijkeMap m;
  for (int i = 0; i < Opslag::BewaardeRuns + 2; ++i)
    gedoodeRun(t.xdg, m.pad() + "/laatste", static_cast<float>(100 + i));
  t.venster.keuzeAntwoorden.push_back(1); // Nieuw
  t.start();
  EXPECT_EQ(t.venster.keuzeknoppen.size(), 1u);
  EXPECT_EQ(t.c().grd(), -1);
  EXPECT_EQ(t.ops().versie, 1);
  // The killed runs 1 to 7 were moved aside in turn; the last five stay.
  const std::string eerder = t.xdg.state() + "/kurvel/onderbroken";
  std::vector<std::string> namen;
  for (const auto& e : fsys::directory_iterator(eerder))
    namen.push_back(e.path().filename().string());
  std::sort(namen.begin(), namen.end());
  EXPECT_EQ(namen, (std::vector<std::string>{"3", "4", "5", "6", "7"}));
  t.klik(5, 5);
  t.venster.kiesMenu("mntBestandExit");

  OpMappenVan zelfde(t.xdg);
  test::Testeditor volgende;
  OpMappenVan ook(t.xdg);
  volgende.start();
  EXPECT_TRUE(volgende.venster.keuzeknoppen.empty());
  EXPECT_TRUE(volgende.venster.berichten.empty());
}

} // namespace
} // namespace kurvel
