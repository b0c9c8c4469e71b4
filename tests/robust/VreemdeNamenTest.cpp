// The history and the recovery work on what they find and never through
// it: a link in the folder of interrupted runs is removed as a link, a
// folder of the state directory that is a link or open to others is
// refused, anything at the marker's name is an interrupted run, the
// marker's numbers set no amount of work, and a press taken back is taken
// back in the marker too.
#include "persistence/Bytes.h"
#include "persistence/Kurvelbestand.h"
#include "support/Beperktbestandssysteem.h"
#include "support/Geheugengrens.h"
#include "support/Testeditor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kurvel {
namespace {

namespace fsys = std::filesystem;
using B = std::vector<std::uint8_t>;

using test::teksten;

bool bevat(const std::vector<std::string>& teksten, const std::string& deel) {
  return std::any_of(teksten.begin(), teksten.end(),
                     [&deel](const std::string& t) { return t.find(deel) != std::string::npos; });
}

// A folder of the user's own files that no removal may reach.
struct Slachtoffer {
  test::TijdelijkeMap map;
  Slachtoffer() {
    test::schrijfBytes(map.pad() + "/brief.txt", {'h', 'o', 'i'});
    fsys::create_directory(map.pad() + "/foto's");
    test::schrijfBytes(map.pad() + "/foto's/1.png", B(10, 7));
  }
  bool heel() const {
    return test::leesBytes(map.pad() + "/brief.txt") == B{'h', 'o', 'i'} &&
           test::leesBytes(map.pad() + "/foto's/1.png") == B(10, 7);
  }
};

// The two records of a marker: versie, maxversie.
B marker(std::int32_t versie, std::int32_t maxversie) {
  return test::Records().woord(static_cast<std::uint32_t>(versie)).woord(static_cast<std::uint32_t>(maxversie)).bytes;
}

using test::namen;

// Runs werk in a child process and waits for it: the wait status. The
// child never returns into the test: its result is its exit status, 8 when
// memory ran out outside everything that handles it.
int inKind(const std::function<int()>& werk) {
  pid_t pid = ::fork();
  if (pid == 0) {
    int code = 8;
    try {
      code = werk();
    } catch (const std::bad_alloc&) {
    }
    ::_exit(code);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

bool isKoppeling(const std::string& pad) {
  std::error_code ec;
  return fsys::is_symlink(fsys::symlink_status(pad, ec));
}

TEST(Boomverwijdering, LinksAtEveryDepthAreRemovedAsLinksAndWhatTheyLeadToStays) {
  Slachtoffer s;
  test::TijdelijkeMap m;
  PosixBestandssysteem fs;
  const std::string boom = m.pad() + "/boom";
  // A link to the folder, to a file in it and one that leads nowhere, at the
  // top, one and two levels down; a fifo beside them.
  fsys::create_directories(boom + "/a/b");
  for (const std::string& map : {boom, boom + "/a", boom + "/a/b"}) {
    fsys::create_directory_symlink(s.map.pad(), map + "/naar-map");
    fsys::create_symlink(s.map.pad() + "/brief.txt", map + "/naar-bestand");
    fsys::create_symlink(m.pad() + "/nergens", map + "/nergens");
    test::schrijfBytes(map + "/1.kvl", B(8, 0));
  }
  ASSERT_EQ(::mkfifo((boom + "/a/pijp").c_str(), 0600), 0);
  EXPECT_TRUE(fs.verwijderMap(boom));
  EXPECT_FALSE(fsys::exists(fsys::symlink_status(boom)));
  EXPECT_TRUE(s.heel());

  // A link at the top itself: the link goes, its folder stays whole.
  fsys::create_directory_symlink(s.map.pad(), m.pad() + "/koppeling");
  EXPECT_TRUE(fs.verwijderMap(m.pad() + "/koppeling"));
  EXPECT_FALSE(isKoppeling(m.pad() + "/koppeling"));
  EXPECT_TRUE(s.heel());
  EXPECT_FALSE(fs.verwijderMap(m.pad() + "/."));
  EXPECT_TRUE(fsys::exists(m.pad()));
}

struct Herstelmappen : ::testing::Test {
  test::Testeditor t;
  std::string state = t.xdg.state() + "/kurvel";
  std::string undomap = state + "/undoredo";
  std::string eerder = state + "/onderbroken";

  // An interrupted run in undoredo: entries 1 to n (n points) and a marker.
  void onderbrokenRun(int n, const B& lopend) {
    fsys::create_directories(undomap);
    for (int v = 1; v <= n; ++v) {
      Kurvelbestand k;
      k.grd = v - 1;
      for (int i = 0; i < v; ++i)
        k.punten.emplace_back(static_cast<float>(100 * i), static_cast<float>(10 * v));
      test::schrijfBytes(undomap + "/" + std::to_string(v) + ".kvl", codeer(k));
    }
    test::schrijfBytes(undomap + "/lopend", lopend);
  }
};

TEST_F(Herstelmappen, AKeptRunThatIsALinkIsRemovedAsALinkAndTheFilesItLeadsToStay) {
  Slachtoffer s;
  for (int n = 2; n <= 5; ++n)
    fsys::create_directories(eerder + "/" + std::to_string(n));
  fsys::create_directories(eerder);
  fsys::create_directory_symlink(s.map.pad(), eerder + "/1");
  onderbrokenRun(1, marker(1, 1));
  t.venster.keuzeAntwoorden.push_back(1); // Nieuw
  t.start();
  EXPECT_EQ(t.venster.keuzeknoppen.size(), 1u);
  EXPECT_TRUE(s.heel());
  EXPECT_EQ(namen(eerder), (std::vector<std::string>{"2", "3", "4", "5", "6"}));
  EXPECT_TRUE(fsys::exists(eerder + "/6/1.kvl"));
}

TEST_F(Herstelmappen, AFolderOfInterruptedRunsThatIsALinkOpenToOthersOrAnothersIsRefusedAndTheRunStaysWhole) {
  // A folder others may write to, reached as the folder itself or through a
  // link, or one of another user: another user could plant a link there
  // for the removal of old runs to follow, or read what is moved there.
  // Here a link to the victim's files is planted among four older runs, so
  // that a sixth run would remove it.
  Slachtoffer s;
  test::TijdelijkeMap open;
  ASSERT_EQ(::chmod(open.pad().c_str(), 01777), 0);
  enum class Soort { OpenVoorAnderen, Koppeling, VanAnder };
  struct Geval {
    const char* naam;
    Soort soort;
    std::string melding;
  } gevallen[] = {
      {"open voor anderen", Soort::OpenVoorAnderen, " is ook voor anderen beschrijfbaar"},
      {"koppeling", Soort::Koppeling, " is een koppeling en geen map"},
      {"van een ander", Soort::VanAnder, " is van een andere gebruiker"},
  };
  const bool root = ::geteuid() == 0;
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // Only root can give a folder to another user.
    if (g.soort == Soort::VanAnder && !root)
      continue;
    test::Testeditor e;
    const std::string st = e.xdg.state() + "/kurvel";
    const std::string runs = g.soort == Soort::Koppeling ? open.pad() : st + "/onderbroken";
    fsys::create_directories(st + "/undoredo");
    test::schrijfBytes(st + "/undoredo/1.kvl", B(8, 0));
    test::schrijfBytes(st + "/undoredo/lopend", marker(1, 1));
    for (int n = 2; n <= 5; ++n)
      fsys::create_directories(runs + "/" + std::to_string(n));
    fsys::create_directory_symlink(s.map.pad(), runs + "/1");
    if (root) { // planted by someone else
      ASSERT_EQ(::lchown((runs + "/1").c_str(), 65534, 65534), 0);
    }
    if (g.soort == Soort::Koppeling)
      fsys::create_directory_symlink(open.pad(), st + "/onderbroken");
    else if (g.soort == Soort::OpenVoorAnderen)
      ASSERT_EQ(::chmod(runs.c_str(), 0777), 0);
    else
      ASSERT_EQ(::chown(runs.c_str(), 65534, 65534), 0);
    e.start();
    EXPECT_TRUE(e.venster.keuzeknoppen.empty());
    EXPECT_TRUE(bevat(teksten(e), st + "/onderbroken" + g.melding)) << ::testing::PrintToString(teksten(e));
    EXPECT_TRUE(bevat(teksten(e), "blijft daarom staan in " + st + "/undoredo en wordt niet hersteld."));
    // Nothing moved or removed anywhere; the run's history stays as it
    // was, and this editor keeps its own history elsewhere.
    EXPECT_TRUE(s.heel());
    EXPECT_EQ(namen(runs), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(namen(st + "/undoredo"), (std::vector<std::string>{"1.kvl", "lopend"}));
    EXPECT_EQ(e.ops().undomap(), st + "/undoredo-2");
    e.klik(5, 5);
    EXPECT_EQ(e.ops().versie, 2);
    EXPECT_EQ(test::leesBytes(st + "/undoredo/1.kvl"), B(8, 0));
    if (g.soort == Soort::Koppeling) // the shared folder, for the next case
      for (const std::string& n : namen(runs))
        fsys::remove(runs + "/" + n);
  }
  if (!root)
    GTEST_SKIP() << "only root can give a folder to another user; that case runs in the privileged test run";
}

TEST_F(Herstelmappen, AHistoryDirectoryThatIsALinkOrOpenToOthersIsPassedOverWithAMessage) {
  // What it holds, an interrupted run too, is left alone: nothing is moved
  // out of it, nothing written into it, nothing offered from it.
  test::TijdelijkeMap elders;
  struct Geval {
    const char* naam;
    bool koppeling;
    std::string melding;
  } gevallen[] = {
      {"koppeling", true, "/undoredo is een koppeling en geen map; de editor volgt die niet en bewaart daar niets."},
      {"open voor anderen", false, "/undoredo is ook voor anderen beschrijfbaar; de editor bewaart daar niets."},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    test::Testeditor e;
    const std::string st = e.xdg.state() + "/kurvel";
    const std::string echt = g.koppeling ? elders.pad() + "/echt" : st + "/undoredo";
    fsys::create_directories(echt);
    fsys::create_directories(st);
    test::schrijfBytes(echt + "/1.kvl", B(8, 0));
    test::schrijfBytes(echt + "/lopend", marker(1, 1));
    if (g.koppeling)
      fsys::create_directory_symlink(echt, st + "/undoredo");
    else
      ASSERT_EQ(::chmod(echt.c_str(), 0777), 0);
    e.start();
    e.klik(5, 5);
    EXPECT_TRUE(e.venster.keuzeknoppen.empty());
    ASSERT_EQ(teksten(e).size(), 1u) << ::testing::PrintToString(teksten(e));
    EXPECT_NE(teksten(e)[0].find(g.melding), std::string::npos) << teksten(e)[0];
    EXPECT_EQ(e.ops().undomap(), st + "/undoredo-2");
    EXPECT_EQ(namen(echt), (std::vector<std::string>{"1.kvl", "lopend"}));
    EXPECT_FALSE(fsys::exists(st + "/onderbroken/1"));
  }
}

TEST_F(Herstelmappen, AnythingAtTheMarkersNameIsAnInterruptedRunAndNothingIsMadeWhereALinkLeads) {
  // Each kind of marker that is no file of the editor's own writing: the run
  // is still taken as interrupted and moved aside whole, its last entry
  // offered; a link is never followed, so nothing is made where it leads.
  test::TijdelijkeMap elders;
  const std::string doel = elders.pad() + "/x/nieuw.txt";
  fsys::create_directories(elders.pad() + "/x");
  struct Geval {
    const char* naam;
    void (*maak)(const std::string& pad, const std::string& doel);
  } gevallen[] = {
      {"koppeling die nergens heen leidt",
       [](const std::string& p, const std::string& d) { fsys::create_symlink(d, p); }},
      {"map", [](const std::string& p, const std::string&) { fsys::create_directory(p); }},
      {"pijp", [](const std::string& p, const std::string&) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"kort bestand",
       [](const std::string& p, const std::string&) {
         test::schrijfBytes(p, {1, 0, 0});
       }},
  };
  int run = 0;
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    test::Testeditor e;
    const std::string st = e.xdg.state() + "/kurvel";
    fsys::create_directories(st + "/undoredo");
    Kurvelbestand k;
    k.grd = 1;
    k.punten = {Punt(1, 2), Punt(3, 4)};
    test::schrijfBytes(st + "/undoredo/1.kvl", B(8, 0));
    test::schrijfBytes(st + "/undoredo/2.kvl", codeer(k));
    g.maak(st + "/undoredo/lopend", doel);
    e.venster.keuzeAntwoorden.push_back(0); // Herstellen
    e.start();
    EXPECT_FALSE(fsys::exists(fsys::symlink_status(doel)));
    ASSERT_EQ(e.venster.keuzeknoppen.size(), 1u);
    EXPECT_EQ(codeer(e.ops().beschrijving()), codeer(k));
    EXPECT_EQ(test::leesBytes(st + "/onderbroken/1/2.kvl"), codeer(k));
    // The new run's marker is a file of its own, in a directory of its own.
    EXPECT_EQ(e.ops().undomap(), st + "/undoredo");
    EXPECT_TRUE(fsys::is_regular_file(fsys::symlink_status(st + "/undoredo/lopend")));
    ++run;
  }
  EXPECT_EQ(run, 4);
}

TEST_F(Herstelmappen, AnEntryThatIsALinkIsReplacedAsALinkAndNeverReadThrough) {
  // A curve file of the user's elsewhere, linked from the history directory.
  Slachtoffer s;
  const std::string kromme = s.map.pad() + "/kromme.kvl";
  const B inhoud = test::leesBytes(std::string(KURVEL_TESTDATA) + "/drie_klikken.kvl");
  test::schrijfBytes(kromme, inhoud);
  t.start();
  fsys::create_symlink(kromme, undomap + "/2.kvl");
  t.klik(10, 20);
  EXPECT_EQ(t.ops().versie, 2);
  EXPECT_EQ(test::leesBytes(kromme), inhoud);
  EXPECT_TRUE(fsys::is_regular_file(fsys::symlink_status(undomap + "/2.kvl")));

  // Undo to an entry that a link took the place of: passed over with a
  // message, not read from where the link leads.
  t.klik(30, 40);
  fsys::remove(undomap + "/2.kvl");
  fsys::create_symlink(kromme, undomap + "/2.kvl");
  t.venster.kiesMenu("mntBewerkenUndo");
  EXPECT_EQ(t.ops().versie, 1);
  EXPECT_EQ(t.c().grd(), -1);
  EXPECT_TRUE(bevat(teksten(t), "Het bestand " + undomap + "/2.kvl kan niet gelezen worden."));
  EXPECT_TRUE(s.heel());
}

// The real file system, counting the files read.
struct TellendBestandssysteem : PosixBestandssysteem {
  int gelezen = 0;
  Leesresultaat leesBestand(const std::string& pad, std::size_t maxBytes) override {
    ++gelezen;
    return PosixBestandssysteem::leesBestand(pad, maxBytes);
  }
  Leesresultaat leesEigenBestand(const std::string& pad, std::size_t maxBytes) override {
    ++gelezen;
    return PosixBestandssysteem::leesEigenBestand(pad, maxBytes);
  }
};

TEST_F(Herstelmappen, AMarkerThatNamesHugeNumbersSetsNoAmountOfWork) {
  // Numbers far above what the directory holds: the entries are those it
  // lists, so the start reads a few files and offers the newest one.
  TellendBestandssysteem fs;
  test::gebruikBestandssysteem(t, fs);
  onderbrokenRun(3, marker(1 << 30, 1 << 30));
  t.venster.keuzeAntwoorden.push_back(0);
  t.start();
  EXPECT_LT(fs.gelezen, 20);
  ASSERT_EQ(t.venster.keuzeknoppen.size(), 1u);
  EXPECT_EQ(t.c().grd(), 2);
  EXPECT_EQ(test::leesBytes(eerder + "/1/3.kvl"), codeer(t.ops().beschrijving()));
  t.k.reset(); // before the file system it uses
}

// Points XDG at another editor's directories for the lifetime of the object.
struct OpMappenVan {
  explicit OpMappenVan(const test::TijdelijkeXdg& xdg) {
    setenv("XDG_CONFIG_HOME", xdg.config().c_str(), 1);
    setenv("XDG_STATE_HOME", xdg.state().c_str(), 1);
  }
};

TEST_F(Herstelmappen, APressTakenBackIsTakenBackInTheMarkerSoHerstellenGivesTheStateTheUserSaw) {
  // The first press of a double click on a point changes the curve (a point
  // added, a split, a degree raised) and writes an entry; the double click
  // takes it back and the coordinates dialog is cancelled. A kill then, and
  // Herstellen brings back the curve as it was before the press, byte for
  // byte.
  struct Geval {
    const char* naam;
    std::vector<const char*> menu;
  } gevallen[] = {
      {"punt toevoegen", {}},
      {"splitsen", {"mntBewerkenSplinePunt"}},
      {"graad van een stuk verhogen", {"mntBewerkenSplinePunt", "mntBewerkenVerhoogGraad"}},
  };
  const std::string kromme = std::string(KURVEL_TESTDATA) + "/drie_klikken.kvl";
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    test::Testeditor e;
    test::TijdelijkeMap m;
    const std::string gezien = m.pad() + "/gezien";
    const int status = inKind([&] {
      test::Testeditor d;
      OpMappenVan zelfde(e.xdg);
      d.start();
      d.k->openBestand(kromme);
      for (const char* item : g.menu)
        d.venster.kiesMenu(item);
      const int versie = d.ops().versie;
      test::schrijfBytes(gezien, codeer(d.ops().beschrijving()));
      // The middle point of (100, 200), (300, 400), (500, 600).
      d.klik(300, 400);
      d.venster.doek.meldDblClick(1, 0, 300, 400);
      d.venster.doek.meldMouseUp(1, 0, 300, 400);
      if (d.venster.coordinaatVragen.size() != 1 || d.ops().versie != versie ||
          codeer(d.ops().beschrijving()) != test::leesBytes(gezien))
        return 3;
      ::kill(::getpid(), SIGKILL);
      return 4;
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << "the double click did not take the press back";
    e.venster.keuzeAntwoorden.push_back(0);
    e.start();
    ASSERT_EQ(e.venster.keuzeknoppen.size(), 1u);
    EXPECT_EQ(codeer(e.ops().beschrijving()), test::leesBytes(gezien));
  }
}

TEST(Geheugen, AnOpenOrAnImportThatRunsOutOfMemoryIsRefusedAndTheCurveStays) {
  if (test::metSanitizer)
    GTEST_SKIP() << "the sanitizers reserve memory of their own";
  test::TijdelijkeMap m;
  // Each within the size the editor reads, each taking far more memory than
  // the child may have once it is taken apart: 3.9 million one-point pieces
  // (62 MB) against 200 MB, and an SVG path of 900,000 lines (6 MB) against
  // 30 MB.
  const int n = 3900000;
  {
    test::schrijfBytes(m.pad() + "/veel.kvl",
                       test::splitsbestand(n, 109, 0, [](int s, int) { return Punt(static_cast<float>(s), 1); }));
    std::ofstream svg(m.pad() + "/veel.svg");
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\"><path d=\"M0 0";
    for (int i = 1; i <= 900000; ++i)
      svg << " L" << i % 1000 << ' ' << i % 7;
    svg << "\"/></svg>\n";
  }
  for (const char* wat : {"openen", "importeren"}) {
    SCOPED_TRACE(wat);
    const int status = inKind([&] {
      test::Testeditor t;
      t.start();
      t.klik(100, 100);
      t.klik(200, 300);
      t.klik(400, 100);
      const B voor = codeer(t.ops().beschrijving());
      const int versie = t.ops().versie;
      const std::size_t basis = test::dataGrootte();
      if (basis == 0)
        return 9;
      const rlim_t grens = basis + (std::string(wat) == "openen" ? 200u << 20 : 30u << 20);
      rlimit lim{grens, grens};
      ::setrlimit(RLIMIT_DATA, &lim);
      if (std::string(wat) == "openen") {
        t.k->openBestand(m.pad() + "/veel.kvl");
      } else {
        t.venster.keuzeAntwoorden.push_back(1); // the changed curve: Niet bewaren
        t.venster.openAntwoorden.push_back(m.pad() + "/veel.svg");
        t.venster.kiesMenu("mntBestandImporteren");
      }
      const std::vector<std::string> b = teksten(t);
      // The editor's own message, or the SVG reader's, which keeps count
      // of its memory itself; the last one, after the question about the
      // changed curve.
      const bool gemeld = !b.empty() && b.back().find("geheugen") != std::string::npos;
      return !gemeld ? 1 : codeer(t.ops().beschrijving()) != voor || t.ops().versie != versie ? 2 : 0;
    });
    ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no message of the memory, 2: the curve changed, 8: out of memory outside "
                                         "the editor's handling, 9: no /proc";
  }
}

TEST(Geheugen, UnderAnyLimitAnOpenEitherShowsTheFileOrIsRefusedWithTheCurveAsItWas) {
  // Memory may run out while the file is read, while the opened curve is
  // recorded or while it is drawn: each limit from too little to read the
  // file to enough for all of it ends in one of the two, never in a crash.
  if (test::metSanitizer)
    GTEST_SKIP() << "the sanitizers reserve memory of their own";
  test::TijdelijkeMap m;
  const int n = 400000; // 6.4 MB
  test::schrijfBytes(m.pad() + "/veel.kvl", test::splitsbestand(n, 11, 0, [](int s, int) {
                       return Punt(static_cast<float>(s % 5000), static_cast<float>(s / 5000));
                     }));
  int geopend = 0, geweigerd = 0;
  for (unsigned mb : {4u, 8u, 16u, 24u, 32u, 48u, 64u, 96u, 128u, 192u, 256u, 512u}) {
    SCOPED_TRACE(mb);
    const int status = inKind([&] {
      test::Testeditor t;
      t.start();
      t.klik(100, 100);
      t.klik(200, 300);
      const B voor = codeer(t.ops().beschrijving());
      // The headless canvas keeps every drawing call; its room is taken
      // before the limit, so that only the editor's own memory counts.
      t.venster.doek.opdrachten.reserve(4'000'000);
      const std::size_t basis = test::dataGrootte();
      if (basis == 0)
        return 9;
      const rlim_t grens = basis + (static_cast<rlim_t>(mb) << 20);
      rlimit lim{grens, grens};
      ::setrlimit(RLIMIT_DATA, &lim);
      t.k->openBestand(m.pad() + "/veel.kvl");
      const std::vector<std::string> b = teksten(t);
      if (b.empty() && t.k->segment && t.c().ord() == n - 1)
        return 0; // opened
      if (b.size() == 1 && b[0].find("Er is niet genoeg geheugen om het bestand ") == 0 &&
          codeer(t.ops().beschrijving()) == voor)
        return 1; // refused
      return 2;
    });
    ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status);
    EXPECT_LE(WEXITSTATUS(status), 1) << "2: neither opened nor refused with the curve as it was, 8: out of memory "
                                         "outside the editor's handling, 9: no /proc";
    (WEXITSTATUS(status) == 0 ? geopend : geweigerd) += 1;
  }
  // The limits reach from refusing to opening.
  EXPECT_GT(geopend, 0);
  EXPECT_GT(geweigerd, 0);
}

} // namespace
} // namespace kurvel
