// A long random session on the headless editor: gestures on the canvas and
// commands from the menus and the toolbar, from a fixed seed. After every
// step the model must be consistent, the state shown must be the history
// entry it claims to be, the document's fingerprint that of the state shown,
// and one undo
// followed by one redo must bring back the same file bytes. Saves into a
// directory, damaged files opened, and now and then a history entry that
// cannot be written are part of the session.
//
// KURVEL_SOAK_STAPPEN sets the number of steps (default 100000),
// KURVEL_SOAK_ZAAD the seed.
#include "persistence/Kurvelbestand.h"
#include "soak/Modelinvarianten.h"
#include "support/Testeditor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace kurvel {
namespace {

namespace fsys = std::filesystem;
using B = std::vector<std::uint8_t>;

long uitOmgeving(const char* naam, long standaard) {
  const char* v = std::getenv(naam);
  if (!v || !*v)
    return standaard;
  char* eind = nullptr;
  long w = std::strtol(v, &eind, 10);
  return eind && *eind == '\0' && w > 0 ? w : standaard;
}

// The history writes a file for every change: in memory when the system has
// a tmpfs, so that the session is not bound by the disk. Set before the
// editor's temporary directories are made.
struct TijdelijkInGeheugen {
  std::string oud;
  bool had = false;
  TijdelijkInGeheugen() {
    if (const char* v = std::getenv("TMPDIR"))
      oud = v, had = true;
    if (!had && ::access("/dev/shm", W_OK) == 0)
      setenv("TMPDIR", "/dev/shm", 1);
  }
  ~TijdelijkInGeheugen() {
    if (!had)
      unsetenv("TMPDIR");
  }
};

class Sessie {
public:
  explicit Sessie(std::uint32_t zaad) : rnd_(zaad) {
    t_.start();
    bestanden_ = {map_.pad() + "/a.kvl", map_.pad() + "/b.kvl", map_.pad() + "/c.kvl"};
    // Damaged files of every kind the reader refuses.
    beschadigd_ = {map_.pad() + "/kort.kvl", map_.pad() + "/rommel.kvl", map_.pad() + "/map.kvl",
                   map_.pad() + "/ontbreekt.kvl", map_.pad() + "/nan.kvl"};
    test::schrijfBytes(beschadigd_[0], {0, 0, 0, 0, 0, 0, 0x40, 0x40, 0, 0});
    test::schrijfBytes(beschadigd_[1], {0x12, 0x34, 0x56, 0x78, 0x9a, 0xbc, 0xde, 0xf0, 1, 2, 3});
    fsys::create_directory(beschadigd_[2]);
    test::schrijfBytes(beschadigd_[4], {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0x7F, 0, 0, 0, 0});
  }

  test::Testeditor& t() { return t_; }
  Kurvel& k() { return *t_.k; }
  const std::string& laatste() const { return laatste_; }

  // One random gesture or command, recorded in laatste() for the report.
  void stap() {
    Coord& c = *k().c;
    // Kept small, so that every step stays cheap.
    if (c.grd() > 24 || c.ord() > 40) {
      doe("mntBestandNieuw");
      return;
    }
    const int w = kies(100);
    if (w < 24) {
      float x = xw(), y = yw();
      laatste_ = "left click " + std::to_string(x) + "," + std::to_string(y);
      t_.klik(x, y);
    } else if (w < 26) {
      const float x = xw(), y = yw();
      laatste_ = "ctrl left click " + std::to_string(x) + "," + std::to_string(y);
      t_.venster.doek.meldMouseDown(1, 2, x, y);
      t_.venster.doek.meldMouseUp(1, 2, x, y);
    } else if (w < 27) {
      float x = xw(), y = yw();
      bestaandPunt(x, y);
      laatste_ = "ctrl right click " + std::to_string(x) + "," + std::to_string(y);
      t_.venster.doek.meldMouseDown(2, 2, x, y);
      t_.venster.doek.meldMouseUp(2, 2, x, y);
    } else if (w < 28) {
      if (kies(2)) {
        doe("mntBewerkenGraadVerlagen");
      } else {
        // A double click on a point, the coordinates typed. Elsewhere, or
        // with a rectangle armed, it is two gestures, more than a step.
        float x = xw(), y = yw();
        if (!bestaandPunt(x, y) || k().Rechthoek) {
          laatste_ = "left click " + std::to_string(x) + "," + std::to_string(y);
          t_.klik(x, y);
          return;
        }
        const Coordinaatteksten nieuw{std::to_string(kies(8760)), std::to_string(kies(7290))};
        laatste_ = "double click " + std::to_string(x) + "," + std::to_string(y) + " to " + nieuw.X + "," + nieuw.Y;
        t_.venster.coordinaatAntwoorden.push_back(nieuw);
        t_.klik(x, y);
        t_.venster.doek.meldDblClick(1, 0, x, y);
        t_.venster.doek.meldMouseUp(1, 0, x, y);
      }
    } else if (w < 42) {
      sleepRechts();
    } else if (w < 46) {
      sleepLinks();
    } else if (w < 50) {
      knop("SplinePunt");
    } else if (w < 53) {
      knop("SplineRechthoek");
    } else if (w < 56) {
      kies(2) ? doe("mntBewerkenSplineHelft") : knop("SplineHelft");
    } else if (w < 61) {
      kies(2) ? doe("mntBewerkenVerhoogGraad") : knop("Graad");
    } else if (w < 70) {
      kies(3) ? doe("mntBewerkenUndo") : knop("undo");
    } else if (w < 76) {
      kies(3) ? doe("mntBewerkenRedo") : knop("redo");
    } else if (w < 80) {
      doe("mntBewerkenDelete");
    } else if (w < 81) {
      kies(2) ? doe("mntBestandNieuw") : knop("Nieuw");
    } else if (w < 84) {
      const std::string& pad = bestanden_[static_cast<std::size_t>(kies(3))];
      t_.venster.bewaarAntwoorden.push_back(pad);
      doe("mntBestandBewaren");
      laatste_ += " " + pad;
    } else if (w < 87) {
      const std::string& pad = bestanden_[static_cast<std::size_t>(kies(3))];
      t_.venster.openAntwoorden.push_back(pad);
      nietBewaren();
      doe("mntBestandOpenen");
      laatste_ += " " + pad;
    } else if (w < 89) {
      const std::string& pad = beschadigd_[static_cast<std::size_t>(kies(5))];
      t_.venster.openAntwoorden.push_back(pad);
      nietBewaren();
      doe("mntBestandOpenen");
      laatste_ += " " + pad;
    } else if (w < 90) {
      if (kies(2)) {
        t_.venster.openAntwoorden.push_back(std::nullopt);
        nietBewaren();
        doe("mntBestandOpenen");
        laatste_ += " (cancelled)";
      } else {
        // A directory where the file should go: the save fails and says so.
        t_.venster.bewaarAntwoorden.push_back(beschadigd_[2]);
        doe("mntBestandBewaren");
        laatste_ += " " + beschadigd_[2];
      }
    } else if (w < 94) {
      static const char* const zoom[] = {"mntBeeldInzoemen", "mntBeeldUitzoemen", "mntBeeldNormaal"};
      doe(zoom[kies(3)]);
    } else if (w < 97) {
      static const char* const detail[] = {"mntOptiesDetailLow", "mntOptiesDetailMedium", "mntOptiesDetailHigh"};
      doe(detail[kies(3)]);
    } else if (w < 98) {
      kies(2) ? doe("mntBewerkenMengfuncties") : knop("MengFuncties");
    } else {
      static const char* const optie[] = {"mntOptiesSlepenDetail", "mntOptiesSlepen2Punten", "mntOptiesPrint",
                                          "mntOptiesTekenVierkant"};
      doe(optie[kies(4)]);
    }
  }

  // What a recorded history holds now; empty when the state shown is newer.
  B bytesVanModel() const { return codeer(t_.k->ops->beschrijving()); }

  // Now and then the next history entry cannot be written (a directory
  // stands in its place) for one step.
  void hindernis(bool aan) {
    std::error_code ec;
    // Only past the end of the history: an entry redo can still reach is
    // not left over from an earlier, longer history, and must stay.
    if (aan && t_.k->ops->versie == t_.k->ops->maxversie) {
      hindernis_ = t_.k->ops->entryPad(t_.k->ops->versie + 1);
      fsys::remove(hindernis_, ec); // an entry of an earlier, longer history
      fsys::create_directories(hindernis_ + "/inhoud", ec);
    } else if (!hindernis_.empty()) {
      fsys::remove_all(hindernis_, ec);
      hindernis_.clear();
    }
  }

  // Drops what the headless windows recorded, so that memory stays flat.
  void vergeet() {
    t_.venster.doek.wis();
    t_.venster.mengpaneel.wis();
    t_.venster.bedieningslog.clear();
    t_.venster.berichten.clear();
    t_.venster.meldingen.clear();
    t_.venster.coordinaatAntwoorden.clear();
    t_.venster.coordinaatVragen.clear();
  }

private:
  int kies(int n) { return static_cast<int>(rnd_() % static_cast<std::uint32_t>(n)); }
  float xw() { return static_cast<float>(kies(8760)); }
  float yw() { return static_cast<float>(kies(7290)); }

  // Opening a file over a changed curve asks first: the session goes on
  // without saving, as a user who means to open would.
  void nietBewaren() {
    if (t_.k->document.gewijzigd())
      t_.venster.keuzeAntwoorden.push_back(1);
  }
  // Nor choose a menu item that is disabled.
  void doe(const char* menu) {
    laatste_ = menu;
    if (t_.venster.menubalk.item(menu).Enabled())
      t_.venster.kiesMenu(menu);
    else
      laatste_ += " (disabled)";
  }
  // A user can only press a button that is enabled and shown.
  void knop(const char* key) {
    laatste_ = std::string("button ") + key;
    const Knop& b = t_.venster.werkbalk.Buttons(key);
    if (b.Enabled() && b.Visible())
      t_.venster.klikKnop(key);
    else
      laatste_ += " (disabled)";
  }

  // A point of what the canvas shows: a piece's point, or a control point.
  bool bestaandPunt(float& x, float& y) {
    const Coord& c = *k().c;
    if (k().segment && c.ord() > 0) {
      int s = kies(c.ord() + 1);
      int p = kies(c.SPGrd(s) + 1);
      x = c.stukpunt(p, s).X, y = c.stukpunt(p, s).Y;
      return true;
    }
    if (c.grd() < 0)
      return false;
    const PuntRef& p = c.Punten(kies(c.grd() + 1));
    x = p->X, y = p->Y;
    return true;
  }

  void sleepRechts() {
    float x = xw(), y = yw();
    if (kies(4) != 0)
      bestaandPunt(x, y);
    laatste_ = "right drag from " + std::to_string(x) + "," + std::to_string(y);
    t_.venster.doek.meldMouseDown(2, 0, x, y);
    float nx = x, ny = y;
    for (int i = kies(4); i > 0; --i) {
      nx = xw(), ny = yw();
      t_.venster.doek.meldMouseMove(2, 0, nx, ny);
    }
    t_.venster.doek.meldMouseUp(2, 0, nx, ny);
  }

  // A rectangle when SplineRechthoek is armed, otherwise a press and release
  // apart with the left button.
  void sleepLinks() {
    float x = xw(), y = yw(), nx = xw(), ny = yw();
    laatste_ = "left drag " + std::to_string(x) + "," + std::to_string(y) + " to " + std::to_string(nx) + "," +
               std::to_string(ny);
    t_.venster.doek.meldMouseDown(1, 0, x, y);
    t_.venster.doek.meldMouseMove(1, 0, (x + nx) / 2, (y + ny) / 2);
    t_.venster.doek.meldMouseMove(1, 0, nx, ny);
    t_.venster.doek.meldMouseUp(1, 0, nx, ny);
  }

  TijdelijkInGeheugen geheugen_;
  test::Testeditor t_;
  test::TijdelijkeMap map_;
  std::mt19937 rnd_;
  std::vector<std::string> bestanden_, beschadigd_;
  std::string laatste_;
  std::string hindernis_;
};

TEST(Duurproef, RandomGesturesAndCommandsKeepModelHistoryAndUndoRedoConsistent) {
  const long stappen = uitOmgeving("KURVEL_SOAK_STAPPEN", 100000);
  const auto zaad = static_cast<std::uint32_t>(uitOmgeving("KURVEL_SOAK_ZAAD", 20261222));
  Sessie s(zaad);
  Kurvel& k = s.k();
  Opslag& ops = *k.ops;
  long gecontroleerdeTerugstappen = 0, gesplitsteStappen = 0, mislukteEntries = 0;
  bool onvastgelegd = false;
  // With KURVEL_SOAK_SPOOR set every step is written out as it is done, to
  // find the way to a crash.
  const bool spoor = std::getenv("KURVEL_SOAK_SPOOR") != nullptr;

  for (long i = 1; i <= stappen; ++i) {
    const int versieVoor = ops.versie, maxVoor = ops.maxversie;
    const bool hindernis = i % 500 == 0;
    if (hindernis)
      s.hindernis(true);
    s.stap();
    if (hindernis)
      s.hindernis(false);
    const std::string waar = "step " + std::to_string(i) + " (" + s.laatste() + ")";
    if (spoor)
      std::fprintf(stderr, "%s grd %d ord %d segment %d versie %d/%d\n", waar.c_str(), k.c->grd(), k.c->ord(),
                   k.segment ? 1 : 0, ops.versie, ops.maxversie);

    std::string fout = test::modelfout(k);
    ASSERT_EQ(fout, "") << waar;
    ASSERT_LE(ops.maxversie, maxVoor + 1) << waar;
    if (k.segment && k.c->ord() > 0)
      ++gesplitsteStappen;

    // A history entry that could not be written (the obstacle): the state
    // shown is newer than entry versie until the history moves on.
    bool geschiedenisFout = false;
    for (const Bericht& b : s.t().venster.berichten)
      if (b.tekst.find("Ongedaan maken gaat terug naar de laatste toestand die wel bewaard is.") != std::string::npos)
        geschiedenisFout = true;
    if (ops.versie != versieVoor)
      onvastgelegd = false;
    if (geschiedenisFout) {
      ASSERT_TRUE(hindernis) << waar << ": a history write failed without a fault";
      ASSERT_EQ(ops.versie, versieVoor) << waar;
      ASSERT_EQ(ops.maxversie, ops.versie) << waar << ": redo would lead past the failed entry";
      onvastgelegd = true;
      ++mislukteEntries;
    }
    const B nu = s.bytesVanModel();
    // The document's fingerprint, kept while nothing it depends on changed,
    // is that of the state shown.
    ASSERT_EQ(k.document.afdruk(), afdruk(nu)) << waar << ": the document missed a change";
    if (!geschiedenisFout && (ops.versie != versieVoor || ops.maxversie != maxVoor)) {
      ASSERT_EQ(test::leesBytes(ops.entryPad(ops.versie)), nu) << waar << ": the entry is not the state shown";
    }

    // Undo then redo: the same bytes and counters. Not while a split or a
    // rectangle is armed (undo would end that mode), and not from a state
    // newer than its entry.
    const bool gewapend = (k.segment && k.c->ord() == 0) || k.Rechthoek;
    if (ops.versie > 1 && !gewapend && !onvastgelegd && test::leesBytes(ops.entryPad(ops.versie)) == nu) {
      const int v = ops.versie, m = ops.maxversie;
      s.t().venster.kiesMenu("mntBewerkenUndo");
      ASSERT_EQ(ops.versie, v - 1) << waar;
      ASSERT_EQ(test::modelfout(k), "") << waar << ", after undo";
      s.t().venster.kiesMenu("mntBewerkenRedo");
      ASSERT_EQ(ops.versie, v) << waar;
      ASSERT_EQ(ops.maxversie, m) << waar;
      ASSERT_EQ(s.bytesVanModel(), nu) << waar << ": undo and redo did not restore the state";
      ++gecontroleerdeTerugstappen;
    }
    s.vergeet();
  }
  // The session really went through split states and undo checks.
  EXPECT_GT(gesplitsteStappen, stappen / 20);
  EXPECT_GT(gecontroleerdeTerugstappen, stappen / 4);
  EXPECT_GT(mislukteEntries, stappen / 2000);
  std::printf("%ld steps, %ld of them split, %ld undo/redo round trips checked, %ld history entries refused\n", stappen,
              gesplitsteStappen, gecontroleerdeTerugstappen, mislukteEntries);
}

} // namespace
} // namespace kurvel
