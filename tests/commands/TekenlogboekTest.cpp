// Whole sessions on the headless editor against a golden log: after every
// step the calls the canvas and the blending panel received (every number as
// its exact bits), the status bar, the t box, the hint line, the control
// states, the messages and the title. The log is the picture and the words a
// user sees; any change in them, however small, shows as the first step whose
// line differs. KURVEL_SCHRIJF_TEKENLOG=<dir> writes the logs there as well,
// in full, to compare two builds with diff.
#include "support/Testeditor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace kurvel {
namespace {

// Copies the bytes with memcpy, since reading a float through an integer pointer is undefined in
// C++. 1.0 gives 3F800000; 0.0 and -0.0, equal when compared as floats, give different texts.
std::string bits(float f) {
  std::uint32_t u = 0;
  std::memcpy(&u, &f, sizeof u);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08X", static_cast<unsigned>(u));
  return buf;
}

// Every field of a call, the numbers by their bits: a change in the last
// place of a coordinate is a change of the picture.
std::string volledig(const Tekenopdracht& o) {
  // The kind goes in as its enum number, so reordering Tekenopdracht::Soort changes the
  // fingerprints even when the picture stays the same.
  std::ostringstream s;
  s << static_cast<int>(o.soort) << ' ' << bits(o.x1) << ' ' << bits(o.y1) << ' ' << bits(o.x2) << ' ' << bits(o.y2)
    << ' ' << o.kleur << ' ' << o.fillColor << ' ' << o.fillStyle << ' ' << o.drawMode << ' ' << o.drawWidth << ' '
    << o.inhoud;
  return s.str();
}

// FNV-1a over the calls, so that a step of a hundred thousand lines is one
// line of the golden log.
std::uint64_t vingerafdruk(const std::vector<std::string>& regels) {
  // With no lines this start value comes back unchanged, so steps without calls all show the same
  // fingerprint.
  std::uint64_t h = 1469598103934665603ULL;
  for (const std::string& r : regels) {
    // Unsigned, because a plain char above 7F may be negative and would then flip the upper bits
    // of h as well. The multiplication wraps modulo 2^64, which is defined for unsigned types.
    for (unsigned char ch : r) {
      h ^= ch;
      h *= 1099511628211ULL;
    }
    // Closes each line, so that "ab" and "c" do not give the same result as "a" and "bc".
    h ^= '\n';
    h *= 1099511628211ULL;
  }
  return h;
}

// Turns the growing lists of the window into a log per step. For each list it remembers how many
// entries it has written, so a step holds what was added since the previous one. An action without
// a stap after it ends up in the next step. The editor is held by reference and has to outlive the
// log.
class Logboek {
public:
  explicit Logboek(test::Testeditor& t) : t_(t) {}

  // Writes what the step changed: the calls since the last step, and every
  // text the window shows.
  void stap(const std::string& naam) {
    // The test recognises the start of a step by this "== " prefix when it names the place of a
    // difference.
    samenvatting_ << "== " << naam << '\n';
    oppervlak("doek", t_.venster.doek, doekGezien_);
    oppervlak("meng", t_.venster.mengpaneel, mengGezien_);
    for (int v = 0; v < Statusvelden; ++v)
      samenvatting_ << "status" << v << ": " << t_.venster.status[static_cast<std::size_t>(v)] << '\n';
    samenvatting_ << "t: " << t_.venster.tTekst << " velden=" << t_.venster.statusvelden << '\n';
    samenvatting_ << "modus: " << t_.venster.modus << '\n';
    samenvatting_ << "titel: " << zonderMap(t_.venster.titel) << '\n';
    nieuw("bediening", t_.venster.bedieningslog, bedieningGezien_);
    nieuw("melding", t_.venster.meldingen, meldingGezien_);
    // Messages are structs with an optional title, so they cannot go through nieuw. A missing
    // title is written as a dash.
    for (; berichtGezien_ < t_.venster.berichten.size(); ++berichtGezien_) {
      const Bericht& b = t_.venster.berichten[berichtGezien_];
      samenvatting_ << "bericht: " << b.titel.value_or("-") << " | " << zonderMap(b.tekst) << '\n';
    }
    // A running total, not the number for this step: one refresh more or less changes this line in
    // every later step too.
    samenvatting_ << "refreshes: " << t_.venster.vensterRefreshes << '\n';
  }

  // A file the session wrote, by its size and fingerprint.
  void bestand(const std::string& pad) {
    const std::vector<std::uint8_t> b = test::leesBytes(pad);
    // The whole file becomes one string, built from its range so that zero bytes are kept. The
    // fingerprint therefore includes one closing newline that the file itself need not have.
    std::vector<std::string> een{std::string(b.begin(), b.end())};
    char buf[64];
    std::snprintf(buf, sizeof buf, "%016llX", static_cast<unsigned long long>(vingerafdruk(een)));
    samenvatting_ << "bestand " << zonderMap(pad) << ": " << b.size() << " bytes " << buf << '\n';
  }

  // This text is compared with the golden log; the full one below is just written out on request.
  std::string samenvatting() const { return samenvatting_.str(); }
  std::string volledigLog() const { return volledig_.str(); }

private:
  // gezien refers to the counter of the caller and ends at the size of the list, where the next
  // step begins. This relies on opdrachten growing only: after a clear, new calls would be skipped
  // until the list passed the old count.
  void oppervlak(const char* naam, const HeadlessOppervlak& o, std::size_t& gezien) {
    std::vector<std::string> regels;
    for (; gezien < o.opdrachten.size(); ++gezien)
      regels.push_back(volledig(o.opdrachten[gezien]));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%016llX", static_cast<unsigned long long>(vingerafdruk(regels)));
    samenvatting_ << naam << ": " << regels.size() << " calls " << buf << '\n';
    // The full log gets the calls alone, without step headings.
    for (const std::string& r : regels)
      volledig_ << naam << ' ' << r << '\n';
  }
  void nieuw(const char* naam, const std::vector<std::string>& lijst, std::size_t& gezien) {
    for (; gezien < lijst.size(); ++gezien)
      samenvatting_ << naam << ": " << zonderMap(lijst[gezien]) << '\n';
  }
  // The session's temporary directory differs from run to run.
  std::string zonderMap(std::string tekst) const {
    // "<map>" takes the place of the path, so a title or message with a file name reads the same
    // in each run. The path must not be empty, since an empty string is found at every position
    // and the loop would not end.
    const std::string map = t_.xdg.state();
    for (std::size_t p = tekst.find(map); p != std::string::npos; p = tekst.find(map, p))
      tekst.replace(p, map.size(), "<map>");
    return tekst;
  }

  test::Testeditor& t_;
  std::ostringstream samenvatting_, volledig_;
  std::size_t doekGezien_ = 0, mengGezien_ = 0, bedieningGezien_ = 0, meldingGezien_ = 0, berichtGezien_ = 0;
};

// naam is also the file name of the golden log and the name of the test, so renaming a session
// means renaming its log.
struct Sessie {
  const char* naam;
  std::function<void(test::Testeditor&, Logboek&)> doe;
};

// Press and release at one spot, by default with the left button and no Shift or Ctrl.
void klik(test::Testeditor& t, float x, float y, int knop = 1, int shift = 0) {
  t.venster.doek.meldMouseDown(knop, shift, x, y);
  t.venster.doek.meldMouseUp(knop, shift, x, y);
}

// The moves are evenly spaced and end on the target: from x 2000 to 2600 in 4 steps gives 2150,
// 2300, 2450 and 2600. With 0 steps there is a press and a release but no move.
void sleep(test::Testeditor& t, int knop, float x0, float y0, float x1, float y1, int stappen) {
  t.venster.doek.meldMouseDown(knop, 0, x0, y0);
  for (int i = 1; i <= stappen; ++i)
    t.venster.doek.meldMouseMove(knop, 0, x0 + (x1 - x0) * static_cast<float>(i) / static_cast<float>(stappen),
                                 y0 + (y1 - y0) * static_cast<float>(i) / static_cast<float>(stappen));
  t.venster.doek.meldMouseUp(knop, 0, x1, y1);
}

// The step carries the name of the menu item. Answers for a dialog that the item opens have to be
// queued before this call.
void menu(test::Testeditor& t, Logboek& log, const char* naam) {
  t.venster.kiesMenu(naam);
  log.stap(naam);
}

// Logs after each click, so the curve is recorded with one point up to five. The sessions grab
// these points again by their coordinates, such as (4200,1500), so changing the table moves those
// grabs off their points.
void vijfPunten(test::Testeditor& t, Logboek& log) {
  const float punten[][2] = {{1000, 5000}, {2000, 1200}, {4200, 1500}, {5600, 4800}, {7400, 2600}};
  for (const auto& p : punten) {
    klik(t, p[0], p[1]);
    log.stap("klik");
  }
}

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The order inside a session is part of its golden log.
const std::vector<Sessie>& sessies() {
  static const std::vector<Sessie> s = {
      {"TekenenEnSlepen",
       [](test::Testeditor& t, Logboek& log) {
         vijfPunten(t, log);
         // Button 0 means that no button is held: the mouse just passes over the canvas.
         t.venster.doek.meldMouseMove(0, 0, 3000, 3000);
         log.stap("muis boven het doek");
         sleep(t, 2, 2000, 1200, 2600, 600, 4);
         log.stap("punt gesleept");
         menu(t, log, "mntOptiesSlepen2Punten");
         sleep(t, 2, 4200, 1500, 4000, 2500, 3);
         log.stap("twee punten gesleept");
         menu(t, log, "mntOptiesSlepenDetail");
         sleep(t, 2, 5600, 4800, 5000, 5200, 3);
         log.stap("gesleept met detail");
         for (const char* c : {"mntOptiesDetailLow", "mntOptiesDetailMedium", "mntOptiesDetailHigh", "mntOptiesPrint",
                               "mntOptiesTekenVierkant", "mntOptiesGladdeLijnen", "mntBewerkenUndo", "mntBewerkenUndo",
                               "mntBewerkenRedo", "mntBewerkenVerhoogGraad", "mntBewerkenVerhoogGraad",
                               "mntBewerkenGraadVerlagen", "mntBewerkenGraadVerlagenMinimax", "mntBewerkenUndo"})
           menu(t, log, c);
       }},
      {"Analyse",
       [](test::Testeditor& t, Logboek& log) {
         vijfPunten(t, log);
         // The first five items and mntBewerkenMengfuncties are chosen once more at the end of
         // this session, so the log holds the effect of both choices.
         for (const char* c :
              {"mntAnalyseCursor", "mntAnalyseConstructie", "mntAnalyseGewichten", "mntAnalyseKrommingskam",
               "mntAnalyseHodograaf", "mntAnalyseKamLanger", "mntAnalyseKamKorter", "mntAnalyseKamKorter",
               "mntAnalyseTGroter", "mntAnalyseTIetsGroter", "mntAnalyseTKleiner", "mntAnalyseTIetsKleiner",
               "mntBewerkenMengfuncties"})
           menu(t, log, c);
         t.venster.typT("0.3");
         log.stap("t getypt");
         t.venster.doek.meldMouseMove(0, 0, 4100, 2100);
         log.stap("muis bij de kromme");
         // Written out because sleep sends its events to the canvas and not to this panel.
         t.venster.mengpaneel.meldMouseDown(1, 0, 1200, 500);
         t.venster.mengpaneel.meldMouseMove(1, 0, 1800, 500);
         t.venster.mengpaneel.meldMouseUp(1, 0, 1800, 500);
         log.stap("t op het paneel gesleept");
         sleep(t, 2, 4200, 1500, 4500, 1000, 3);
         log.stap("gesleept met de analyse aan");
         for (const char* c :
              {"mntAnalyseHodograaf", "mntAnalyseKrommingskam", "mntAnalyseGewichten", "mntAnalyseConstructie",
               "mntBeeldStatusbalk", "mntBeeldStatusbalk", "mntBewerkenMengfuncties", "mntAnalyseCursor"})
           menu(t, log, c);
       }},
      {"Splitsen",
       [](test::Testeditor& t, Logboek& log) {
         vijfPunten(t, log);
         menu(t, log, "mntBewerkenSplineHelft");
         // The item comes first and the click after it shows where to split; both are steps of
         // their own.
         menu(t, log, "mntBewerkenSplinePunt");
         klik(t, 5600, 3500);
         log.stap("gesplitst door een punt");
         menu(t, log, "mntBewerkenSplineRechthoek");
         // Dragged with the left button, from one corner of the rectangle to the opposite one.
         sleep(t, 1, 1500, 1500, 3000, 4500, 4);
         log.stap("gesplitst door een rechthoek");
         t.venster.doek.meldMouseMove(0, 0, 4000, 2000);
         log.stap("muis boven de stukken");
         sleep(t, 2, 1000, 5000, 1300, 5300, 3);
         log.stap("stukpunt gesleept");
         for (const char* c : {"mntBewerkenVerbindingGlad", "mntBewerkenVerbindingSymmetrisch",
                               "mntBewerkenVerbindingHoek", "mntBewerkenVerbindingAllesGlad", "mntBewerkenTerug"})
           menu(t, log, c);
         klik(t, 3000, 3000);
         log.stap("klik na terug");
         for (const char* c :
              {"mntBewerkenUndo", "mntBewerkenUndo", "mntBewerkenRedo", "mntBewerkenVerhoogGraad", "mntBewerkenDelete"})
           menu(t, log, c);
       }},
      {"BeeldEnPunten",
       [](test::Testeditor& t, Logboek& log) {
         vijfPunten(t, log);
         for (const char* c : {"mntBeeldInzoemen", "mntBeeldUitzoemen", "mntBeeldUitzoemen", "mntBeeldNormaal",
                               "mntBeeldPassend", "mntBeeldSchuifLinks", "mntBeeldSchuifOmlaag",
                               "mntBeeldGelijkeSchaal", "mntBeeldGelijkeSchaal", "mntBeeldNormaal"})
           menu(t, log, c);
         // One wheel notch with Ctrl, then one the other way without it, at the same position.
         t.venster.doek.meldMouseWheel(0, 120, 2, 3000, 3000);
         log.stap("ctrl wiel");
         t.venster.doek.meldMouseWheel(0, -120, 0, 3000, 3000);
         log.stap("wiel");
         menu(t, log, "mntBeeldNormaal");
         menu(t, log, "mntBewerkenPuntInvoegen");
         klik(t, 3100, 1300);
         log.stap("punt ingevoegd");
         menu(t, log, "mntBewerkenPuntVerwijderen");
         klik(t, 4200, 1500);
         log.stap("punt verwijderd");
         klik(t, 3000, 4000, 1, 2);
         log.stap("ctrl klik");
         // Falls on the spot where the Ctrl click before it inserted a point, so that point is the
         // nearest and is removed.
         klik(t, 3000, 4000, 2, 2);
         log.stap("ctrl rechts klik");
         // One value with a decimal point and one with a comma, so both notations pass through the
         // dialog.
         t.venster.coordinaatAntwoorden.push_back(Coordinaatteksten{"1234.5", "2345,5"});
         // Sends the double click alone, with no click before it, so there is no added point to
         // take back.
         t.venster.doek.meldDblClick(1, 0, 1000, 5000);
         log.stap("coordinaten getypt");
         for (const char* c : {"mntOptiesUitlijnenRaster", "mntOptiesUitlijnenStap600"}) {
           menu(t, log, c);
         }
         klik(t, 6100, 900);
         log.stap("punt op het raster");
         for (const char* c : {"mntOptiesUitlijnenRaster", "mntOptiesUitlijnenPunten", "mntOptiesUitlijnenKromme",
                               "mntOptiesUitlijnenHoeken"})
           menu(t, log, c);
         // Starts where the click above aimed, now with other snapping items chosen.
         sleep(t, 2, 6100, 900, 6900, 1500, 3);
         log.stap("gesleept met uitlijnen");
         menu(t, log, "mntHelpSneltoetsen");
         menu(t, log, "mntHelpOver");
         menu(t, log, "mntBestandNieuw");
       }},
      {"Bestanden",
       [](test::Testeditor& t, Logboek& log) {
         vijfPunten(t, log);
         const std::string map = t.xdg.state();
         // The queued name answers the save dialog, and the file must exist before log.bestand can
         // read it.
         t.venster.bewaarAntwoorden.push_back(map + "/vijf.kvl");
         menu(t, log, "mntBestandBewaren");
         log.bestand(map + "/vijf.kvl");
         // Changes the curve after it was saved, so mntBestandNieuw meets unsaved work; the 1
         // queued next is the answer to its question.
         menu(t, log, "mntBewerkenSplineHelft");
         t.venster.keuzeAntwoorden.push_back(1);
         menu(t, log, "mntBestandNieuw");
         t.venster.openAntwoorden.push_back(map + "/vijf.kvl");
         menu(t, log, "mntBestandOpenen");
         menu(t, log, "mntBewerkenSplineHelft");
         for (const char* naam : {"vijf.svg", "vijf.pdf", "vijf.csv", "vijf.png"}) {
           t.venster.bewaarAntwoorden.push_back(map + "/" + naam);
           menu(t, log, "mntBestandExporteren");
           // naam is a char pointer, and == on two of those would compare addresses, hence the
           // string. The PNG has its export step in the log but no size or fingerprint.
           if (std::string(naam) != "vijf.png")
             log.bestand(map + "/" + naam);
         }
         // Reads back the SVG exported in the loop above. Saving the result as terug.kvl puts the
         // whole round trip into one fingerprint.
         t.venster.openAntwoorden.push_back(map + "/vijf.svg");
         t.venster.keuzeAntwoorden.push_back(1);
         menu(t, log, "mntBestandImporteren");
         t.venster.bewaarAntwoorden.push_back(map + "/terug.kvl");
         menu(t, log, "mntBestandBewaren");
         log.bestand(map + "/terug.kvl");
         menu(t, log, "mntBestandExit");
       }},
  };
  return s;
}

class Tekenlogboek : public testing::TestWithParam<Sessie> {};

TEST_P(Tekenlogboek, IsDeVastgelegdeSessie) {
  const Sessie& s = GetParam();
  test::Testeditor t;
  t.start();
  Logboek log(t);
  // Records the window before the first action, so that the next step holds its own changes and
  // not those of starting up.
  log.stap("start");
  s.doe(t, log);

  const std::string pad = std::string(KURVEL_TESTDATA) + "/tekenlog/" + s.naam + ".txt";
  // Comes before the comparison, so the logs are there even when the golden file is missing or
  // differs. An unset or empty variable writes nothing. The directory has to exist, as ofstream
  // does not create it.
  if (const char* map = std::getenv("KURVEL_SCHRIJF_TEKENLOG"); map && *map) {
    std::ofstream(std::string(map) + "/" + s.naam + ".txt", std::ios::binary) << log.samenvatting();
    std::ofstream(std::string(map) + "/" + s.naam + ".volledig.txt", std::ios::binary) << log.volledigLog();
  }
  // Binary, as when writing, so that line endings are compared as they are.
  std::ifstream in(pad, std::ios::binary);
  ASSERT_TRUE(in) << pad;
  std::stringstream verwacht;
  verwacht << in.rdbuf();
  // Line by line, so that the first step that differs is named.
  std::istringstream a(verwacht.str()), b(log.samenvatting());
  std::string ra, rb, stap;
  int regel = 0;
  while (true) {
    // Both are read before either is judged, so a log that ends early shows as ea and eb being
    // unequal and not as an empty line.
    const bool ea = static_cast<bool>(std::getline(a, ra));
    const bool eb = static_cast<bool>(std::getline(b, rb));
    ++regel;
    if (!ea && !eb)
      break;
    // Taken from the golden log before the comparison, so a difference in the heading itself is
    // reported under the expected step.
    if (ea && ra.rfind("== ", 0) == 0)
      stap = ra;
    ASSERT_EQ(ea, eb) << "line " << regel << " after " << stap;
    // Fatal, so the first difference is the one reported; running totals such as the refreshes
    // would repeat it in later steps.
    ASSERT_EQ(ra, rb) << "line " << regel << " in " << stap;
  }
}

// Names each test after its session instead of a number. GoogleTest requires these names to be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Sessies, Tekenlogboek, testing::ValuesIn(sessies()),
                         [](const testing::TestParamInfo<Sessie>& info) { return std::string(info.param.naam); });

} // namespace
} // namespace kurvel
