// Faults injected under the whole editor: a full disk, a file size limit, a
// read-only directory or file system, a directory where the file should be,
// a directory that vanished. For a user's save and for a history entry the
// previous file stays byte for byte, the user reads in Dutch what failed,
// and the model is what it was (a save) or goes on consistently (an edit
// whose entry could not be written); a vanished history directory is made
// anew. A settings record that cannot be
// written leaves the file as it was and the value holds for the run.
//
// Each case runs in a child process, so that limits and mounts stay there.
#include "persistence/Kurvelbestand.h"
#include "soak/Modelinvarianten.h"
#include "support/Mountruimte.h"
#include "support/Testeditor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace kurvel {
namespace {

namespace fsys = std::filesystem;
using B = std::vector<std::uint8_t>;

constexpr int Overgeslagen = 77;

using test::namen;

void vulSchijf(const std::string& map) {
  FILE* vul = std::fopen((map + "/vulsel").c_str(), "wb");
  B blok(1024, 0xAB);
  while (vul && std::fwrite(blok.data(), 1, blok.size(), vul) == blok.size() && std::fflush(vul) == 0) {
  }
  if (vul)
    std::fclose(vul);
}

enum class Soort { SchijfVol, TeGroot, AlleenLezenMap, AlleenLezenBestandssysteem, MapInDeWeg, MapVerdwenen };

struct Fout {
  const char* naam;
  Soort soort;
  const char* reden; // the end of the message
};

const Fout Fouten[] = {
    {"disk full", Soort::SchijfVol, "de schijf is vol."},
    {"file too large", Soort::TeGroot, "het bestand wordt te groot."},
    {"read-only directory", Soort::AlleenLezenMap, "de map is alleen-lezen."},
    {"read-only file system", Soort::AlleenLezenBestandssysteem, "de map is alleen-lezen."},
    {"directory in the way", Soort::MapInDeWeg, "er staat een map met die naam."},
    {"directory vanished", Soort::MapVerdwenen, "de map bestaat niet."},
};

// Prepares the child for a fault on directory map before the editor runs:
// the mounts. False when this machine cannot do it (the case is skipped).
bool voorbereid(const Fout& f, const std::string& map) {
  switch (f.soort) {
  case Soort::SchijfVol:
    return test::eigenMountruimte() && ::mount("tmpfs", map.c_str(), "tmpfs", 0, "size=256k,mode=0700") == 0;
  case Soort::AlleenLezenBestandssysteem:
    return test::eigenMountruimte() && ::mount(map.c_str(), map.c_str(), nullptr, MS_BIND, nullptr) == 0;
  case Soort::AlleenLezenMap:
    return ::geteuid() != 0; // root writes into read-only directories
  default:
    return true;
  }
}

// Injects the fault just before the write to doel in map.
bool injecteer(const Fout& f, const std::string& map, const std::string& doel, std::size_t limiet) {
  switch (f.soort) {
  case Soort::SchijfVol:
    vulSchijf(map);
    return true;
  case Soort::TeGroot: {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit lim{limiet, limiet};
    return ::setrlimit(RLIMIT_FSIZE, &lim) == 0;
  }
  case Soort::AlleenLezenMap:
    return ::chmod(map.c_str(), 0555) == 0;
  case Soort::AlleenLezenBestandssysteem:
    return ::mount(nullptr, map.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  case Soort::MapInDeWeg: {
    std::error_code ec;
    fsys::remove(doel, ec);
    return fsys::create_directories(doel + "/inhoud", ec);
  }
  case Soort::MapVerdwenen: {
    std::error_code ec;
    fsys::remove_all(map, ec);
    return !ec;
  }
  }
  return false;
}

// Runs werk in a child process; it returns an empty string when every check
// held, else what failed. Skipped cases come back as Overgeslagen.
struct Uitkomst {
  bool overgeslagen = false;
  std::string fout;
};
Uitkomst inKind(const std::function<std::string(bool& overslaan)>& werk) {
  int p[2];
  if (::pipe(p) != 0)
    return {false, "pipe"};
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(p[0]);
    bool overslaan = false;
    std::string uit = werk(overslaan);
    if (!uit.empty() && ::write(p[1], uit.data(), uit.size()) < 0)
      ::_exit(99);
    ::_exit(overslaan ? Overgeslagen : 0);
  }
  ::close(p[1]);
  Uitkomst u;
  char buf[512];
  for (ssize_t n; (n = ::read(p[0], buf, sizeof buf)) > 0;)
    u.fout.append(buf, static_cast<std::size_t>(n));
  ::close(p[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status))
    return {false, "child died: " + u.fout};
  u.overgeslagen = WEXITSTATUS(status) == Overgeslagen;
  return u;
}

// The editor's state that a failed write must not change.
struct Toestand {
  B bytes;
  bool segment;
  int versie, maxversie;
  static Toestand van(const Kurvel& k) {
    return {codeer(k.ops->beschrijving()), k.segment, k.ops->versie, k.ops->maxversie};
  }
  bool operator==(const Toestand&) const = default;
};

std::string melding(const std::string& pad, const Fout& f) {
  return "Het bestand " + pad + " kan niet geschreven worden: " + f.reden;
}

TEST(Schrijffouten, ASaveThatFailsKeepsThePreviousFileAndTheModelAndSaysWhy) {
  test::TijdelijkeMap werk;
  for (const Fout& f : Fouten) {
    SCOPED_TRACE(f.naam);
    const std::string map = werk.pad() + "/" + std::to_string(&f - Fouten);
    fsys::create_directories(map);
    Uitkomst u = inKind([&](bool& overslaan) -> std::string {
      setenv("TMPDIR", werk.pad().c_str(), 1); // the child's leftovers go with werk
      if (!voorbereid(f, map)) {
        overslaan = true;
        return {};
      }
      const std::string doel = map + "/kromme.kvl";
      const B oud = {0, 0, 0, 0, 0, 0, 0, 0}; // an empty curve, saved earlier
      test::schrijfBytes(doel, oud);
      test::Testeditor t;
      t.start();
      t.klik(100, 200);
      t.klik(300, 400);
      t.klik(500, 600);
      const Toestand voor = Toestand::van(*t.k);
      t.venster.berichten.clear();
      if (!injecteer(f, map, doel, 16))
        return "fault not injected";
      t.venster.bewaarAntwoorden.push_back(doel);
      t.venster.kiesMenu("mntBestandBewaren");

      if (t.venster.berichten.size() != 1)
        return std::to_string(t.venster.berichten.size()) + " messages";
      if (t.venster.berichten[0].tekst != melding(doel, f))
        return "message: " + t.venster.berichten[0].tekst;
      if (!(Toestand::van(*t.k) == voor))
        return "model changed";
      if (f.soort == Soort::MapInDeWeg) {
        if (!fsys::is_directory(doel + "/inhoud"))
          return "the directory in the way was touched";
      } else if (f.soort != Soort::MapVerdwenen && test::leesBytes(doel) != oud) {
        return "previous file changed";
      }
      std::vector<std::string> over = namen(map);
      std::erase(over, "vulsel");
      if (f.soort != Soort::MapVerdwenen && over != std::vector<std::string>{"kromme.kvl"})
        return "left in the directory: " + std::to_string(over.size()) + " names";
      std::string mf = test::modelfout(*t.k);
      ::chmod(map.c_str(), 0755);
      return mf.empty() ? std::string() : "model: " + mf;
    });
    if (u.overgeslagen) {
      std::printf("(case not run here: %s)\n", f.naam);
      continue;
    }
    EXPECT_EQ(u.fout, "");
  }
}

TEST(Schrijffouten, AHistoryEntryThatFailsIsReportedOnceAndUndoReturnsToTheLastEntryWritten) {
  test::TijdelijkeMap werk;
  for (const Fout& f : Fouten) {
    SCOPED_TRACE(f.naam);
    Uitkomst u = inKind([&](bool& overslaan) -> std::string {
      setenv("TMPDIR", werk.pad().c_str(), 1);
      test::Testeditor t;
      // The history directory is the place of the fault.
      const std::string undomap = t.xdg.undomap();
      fsys::create_directories(undomap);
      if (!voorbereid(f, undomap)) {
        overslaan = true;
        return {};
      }
      t.start();
      t.klik(100, 200);
      t.klik(300, 400); // entries 1 to 3
      const B derde = test::leesBytes(undomap + "/3.kvl");
      if (derde.size() != 24)
        return "entry 3 not written";
      t.venster.berichten.clear();
      if (!injecteer(f, undomap, undomap + "/4.kvl", 30))
        return "fault not injected";

      t.klik(500, 600); // its entry fails
      if (f.soort == Soort::MapVerdwenen) {
        // A history directory removed during the run is made anew and locked
        // again: the history goes on there, without a message, with the
        // state before the change as entry 1, so one undo still leads back.
        if (!t.venster.berichten.empty())
          return "message: " + t.venster.berichten[0].tekst;
        if (t.ops().versie != 2 || test::leesBytes(undomap + "/2.kvl") != codeer(t.ops().beschrijving()) ||
            test::leesBytes(undomap + "/1.kvl") != derde)
          return "the history did not go on in a new directory";
        t.venster.kiesMenu("mntBewerkenUndo");
        if (codeer(t.ops().beschrijving()) != derde)
          return "undo did not return to the state before the change";
        return test::modelfout(*t.k);
      }
      t.klik(700, 800); // and again, without a second message
      if (t.venster.berichten.size() != 1)
        return std::to_string(t.venster.berichten.size()) + " messages";
      const std::string verwacht =
          melding(undomap + "/4.kvl", f) + " Ongedaan maken gaat terug naar de laatste toestand die wel bewaard is.";
      if (t.venster.berichten[0].tekst != verwacht)
        return "message: " + t.venster.berichten[0].tekst;
      if (t.c().grd() != 3)
        return "the edits did not go on";
      if (t.ops().versie != 3 || t.ops().maxversie != 3)
        return "counters " + std::to_string(t.ops().versie) + "/" + std::to_string(t.ops().maxversie);
      if (test::leesBytes(undomap + "/3.kvl") != derde)
        return "entry 3 changed";
      std::string mf = test::modelfout(*t.k);
      if (!mf.empty())
        return "model: " + mf;
      // Undo goes back to the state entry 3 holds.
      t.venster.kiesMenu("mntBewerkenUndo");
      if (codeer(t.ops().beschrijving()) != derde)
        return "undo did not return to entry 3";
      ::chmod(undomap.c_str(), 0755);
      return {};
    });
    if (u.overgeslagen) {
      std::printf("(case not run here: %s)\n", f.naam);
      continue;
    }
    EXPECT_EQ(u.fout, "");
  }
}

TEST(Schrijffouten, ASettingsRecordThatCannotBeWrittenLeavesTheFileAndHoldsForTheRun) {
  test::TijdelijkeMap werk;
  // A file size limit below the record, and a settings file without write
  // permission (only a user without root's rights is refused).
  for (bool alleenLezen : {false, true}) {
    SCOPED_TRACE(alleenLezen ? "read-only file" : "file too large");
    Uitkomst u = inKind([&](bool& overslaan) -> std::string {
      setenv("TMPDIR", werk.pad().c_str(), 1);
      if (alleenLezen && ::geteuid() == 0) {
        overslaan = true;
        return {};
      }
      test::Testeditor t(false);
      // Two records only: data points red, curve blue.
      t.xdg.schrijfInstellingen({0x0000FF, 0xFF0000});
      const B oud = test::leesBytes(t.xdg.instellingenbestand());
      if (alleenLezen)
        ::chmod(t.xdg.instellingenbestand().c_str(), 0444);
      t.start();
      if (!t.venster.berichten.empty())
        return "message at start: " + t.venster.berichten[0].tekst;
      if (!alleenLezen) {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit lim{8, 8};
        ::setrlimit(RLIMIT_FSIZE, &lim);
      }
      t.venster.kiesMenu("mntOptiesKleuren");
      t.instellingen.kleurAntwoorden.push_back(Kleur{0x00ABCDEF});
      t.instellingen.klik("Lijn"); // record 5, past the limit
      if (t.k->lijnkleur != 0x00ABCDEF)
        return "colour not applied";
      if (test::leesBytes(t.xdg.instellingenbestand()) != oud)
        return "settings file changed";
      // The normal view reads the radius record again; the colour the file
      // could not take holds until the program ends.
      t.venster.kiesMenu("mntBeeldNormaal");
      if (t.k->lijnkleur != 0x00ABCDEF)
        return "colour lost";
      return {};
    });
    if (u.overgeslagen) {
      std::printf("(case not run here: read-only settings file, which root writes anyway)\n");
      continue;
    }
    EXPECT_EQ(u.fout, "");
  }
}

} // namespace
} // namespace kurvel
