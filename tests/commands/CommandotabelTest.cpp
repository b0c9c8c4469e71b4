#include "editor/Commandotabel.h"
#include "Commandohulp.h"
#include "commands/Helpfunctie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace kurvel::test {
namespace {

std::set<std::string> namen(std::span<const Commando> tabel) {
  std::set<std::string> s;
  for (const Commando& c : tabel) {
    // A set would silently swallow a duplicate, so the result of insert is checked.
    EXPECT_TRUE(s.insert(std::string(c.naam)).second) << "twice in a table: " << c.naam;
    EXPECT_NE(c.uitvoeren, nullptr) << c.naam;
  }
  return s;
}

TEST(Commandotabel, ElkMenuItemHeeftEenCommandoEnElkCommandoEenItem) {
  std::set<std::string> items;
  for (const MenuDef& d : menuIndeling())
    if (d.caption != "-" && !d.submenu)
      items.insert(d.naam);
  // The window's own commands and those its features register.
  Testeditor t;
  std::set<std::string> commandos;
  for (const std::string& n : t.k->menucommandonamen())
    EXPECT_TRUE(commandos.insert(n).second) << "twice: " << n;
  EXPECT_EQ(commandos, items);
}

TEST(Commandotabel, ElkeKnopHeeftEenCommandoEnElkCommandoEenKnop) {
  std::set<std::string> knoppen;
  for (const KnopDef& d : werkbalkIndeling())
    if (d.stijl != KnopStijl::Separator)
      knoppen.insert(d.key);
  EXPECT_EQ(namen(knopcommandos()), knoppen);
}

TEST(Commandotabel, EenNaamZonderCommandoIsEenProgrammeerfout) {
  Testeditor t;
  t.start();
  zetPunten(t, {{1000, 1000}, {2000, 3000}});
  // Separators and submenus are in the layouts but run nothing; a name in
  // neither is a typing error. None of them may pass unnoticed, nor change
  // anything on the way.
  for (const char* naam : {"mntOnbekend", "mntBestandLijn", "mntBestand", "mntOptiesDetail", "", "Nieuw"}) {
    SCOPED_TRACE(naam);
    t.venster.doek.wis();
    t.venster.bedieningslog.clear();
    EXPECT_THROW(t.k->menuKlik(naam), std::logic_error);
    EXPECT_TRUE(t.venster.doek.opdrachten.empty());
    EXPECT_TRUE(t.venster.bedieningslog.empty());
  }
  for (const char* key : {"onbekend", "ln", "h", "UNDO", "", "mntBestandNieuw"}) {
    SCOPED_TRACE(key);
    t.venster.doek.wis();
    t.venster.bedieningslog.clear();
    EXPECT_THROW(t.k->knopKlik(key), std::logic_error);
    EXPECT_TRUE(t.venster.doek.opdrachten.empty());
    EXPECT_TRUE(t.venster.bedieningslog.empty());
  }
  EXPECT_EQ(t.c().grd(), 1);
  // Start and the two clicks give version 3, and two points make degree 1; a failed lookup may
  // change neither.
  EXPECT_EQ(t.ops().versie, 3);
}

// A name runs one command: a second registration, of the window's own names
// or of a feature's, is a programming error; a registered one runs from the
// menu's dispatch.
TEST(Commandotabel, EenNaamHeeftEenCommando) {
  Testeditor t;
  EXPECT_THROW(t.k->registreerCommando("mntBestandNieuw", [] {}), std::logic_error);
  EXPECT_THROW(t.k->registreerCommando("mntAnalyseCursor", [] {}), std::logic_error);
  int keer = 0;
  t.k->registreerCommando("mntProef", [&] { ++keer; });
  EXPECT_TRUE(t.k->heeftCommando("mntProef"));
  t.start();
  t.k->menuKlik("mntProef");
  EXPECT_EQ(keer, 1);
}

// The keys of a row: its designed shortcut and the desktop's further ones.
std::vector<std::string> toetsenVan(const MenuDef& d) {
  std::vector<std::string> t;
  if (!d.shortcut.empty())
    t.push_back(d.shortcut);
  std::string rest = d.extraShortcuts;
  while (!rest.empty()) {
    const std::size_t p = rest.find("; ");
    t.push_back(rest.substr(0, p));
    rest = p == std::string::npos ? "" : rest.substr(p + 2);
  }
  return t;
}

// Every key that more than one row takes, with the rows.
std::map<std::string, std::vector<std::string>> dubbeleToetsen(const std::vector<MenuDef>& rijen) {
  std::map<std::string, std::vector<std::string>> wie;
  for (const MenuDef& d : rijen)
    for (const std::string& t : toetsenVan(d))
      wie[t].push_back(d.naam);
  std::erase_if(wie, [](const auto& w) { return w.second.size() < 2; });
  return wie;
}

TEST(Commandorijen, TweeCommandosMetDezelfdeToetsWordenGevonden) {
  // A small layout that gives Ctrl+Z twice, once among the further keys.
  const std::vector<MenuDef> rijen = {
      {"mntA", "&A", "F1", "mntM", false, false, "Ctrl+Z", 10},
      {"mntB", "&B", "", "mntM", false, false, "Ctrl+Y; Ctrl+Z", 20},
      {"mntC", "&C", "F2", "mntM", false, false, "", 30},
  };
  const auto dubbel = dubbeleToetsen(rijen);
  ASSERT_EQ(dubbel.size(), 1u);
  EXPECT_EQ(dubbel.begin()->first, "Ctrl+Z");
  EXPECT_EQ(dubbel.begin()->second, (std::vector<std::string>{"mntA", "mntB"}));
}

TEST(Commandorijen, GeenTweeCommandosDelenEenToets) {
  for (const auto& [toets, namen] : dubbeleToetsen(menuIndeling()))
    ADD_FAILURE() << toets << " belongs to " << namen.front() << " and " << namen.back();
}

TEST(Commandorijen, ElkMenuStaatVoorZijnItemsEnElkeNaamEenmaal) {
  // The windows add an item to the menu of its parent, which must be built
  // before it.
  std::set<std::string> gezien;
  for (const MenuDef& d : menuIndeling()) {
    EXPECT_TRUE(d.ouder.empty() || gezien.count(d.ouder)) << d.naam << " before " << d.ouder;
    EXPECT_TRUE(gezien.insert(d.naam).second) << "twice: " << d.naam;
  }
}

// The row of a name in the layout.
const MenuDef& rij(const std::string& naam) {
  for (const MenuDef& d : menuIndeling())
    if (d.naam == naam)
      return d;
  throw std::logic_error("geen rij " + naam);
}

std::set<std::string> alsSet(const std::vector<std::string>& v) {
  return {v.begin(), v.end()};
}

// Help > Sneltoetsen names the keys of the rows: each line of its key table
// holds the keys of the commands it names, and every key of a row is in it.
TEST(Commandorijen, SneltoetsenNoemtDeToetsenVanDeRijen) {
  const std::string tekst = Helpfunctie::sneltoetsentekst();
  const std::size_t van = tekst.find("Toetsen:\n");
  const std::size_t tot = tekst.find("\n\n", van);
  ASSERT_NE(van, std::string::npos);
  std::istringstream regels(tekst.substr(van + 9, tot - van - 9));
  std::map<std::string, std::string> lijnen; // the keys as the help writes them, and the rest of the line
  for (std::string r; std::getline(regels, r);)
    if (r.rfind("  ", 0) == 0 && r.rfind("    ", 0) != 0 && r.find(": ") != std::string::npos)
      lijnen[r.substr(2, r.find(": ") - 2)] = r.substr(r.find(": ") + 2);

  // Each line of the help and the commands whose keys it gives, with the
  // keys in the rows' notation.
  struct Lijn {
    std::string toetsen;
    std::vector<std::string> namen;
    std::vector<std::string> alsRij;
  };
  const std::vector<Lijn> verwacht = {
      {"Del, Ctrl+N", {"mntBestandNieuw"}, {"Del", "Ctrl+N"}},
      {"Ctrl+O", {"mntBestandOpenen"}, {"Ctrl+O"}},
      {"Ctrl+S", {"mntBestandBewaren"}, {"Ctrl+S"}},
      {"Ctrl+C, Ctrl+Q", {"mntBestandExit"}, {"Ctrl+C", "Ctrl+Q"}},
      {"F1, Ctrl+Z", {"mntBewerkenUndo"}, {"F1", "Ctrl+Z"}},
      {"F2, Ctrl+Shift+Z, Ctrl+Y", {"mntBewerkenRedo"}, {"F2", "Ctrl+Shift+Z", "Ctrl+Y"}},
      {"F3", {"mntBewerkenMengfuncties"}, {"F3"}},
      {"F4", {"mntBewerkenVerhoogGraad"}, {"F4"}},
      {"F5", {"mntBewerkenGraadVerlagen"}, {"F5"}},
      {"Shift+F5", {"mntBewerkenGraadVerlagenMinimax"}, {"Shift+F5"}},
      {"F8", {"mntBewerkenSplineHelft"}, {"F8"}},
      {"Shift+Del", {"mntBewerkenDelete"}, {"Shift+Del"}},
      {"Pijl links, Pijl rechts",
       {"mntAnalyseTKleiner", "mntAnalyseTGroter", "mntAnalyseTIetsKleiner", "mntAnalyseTIetsGroter"},
       {"Left", "Right", "Shift+Left", "Shift+Right"}},
      {"[ en ]", {"mntAnalyseKamKorter", "mntAnalyseKamLanger"}, {"[", "]"}},
      {"Esc", {"mntBewerkenTerug"}, {"Esc"}},
      {"Ctrl+0, Home", {"mntBeeldPassend"}, {"Ctrl+0", "Home"}},
      {"Ctrl + pijltjes",
       {"mntBeeldSchuifLinks", "mntBeeldSchuifRechts", "mntBeeldSchuifOmhoog", "mntBeeldSchuifOmlaag"},
       {"Ctrl+Left", "Ctrl+Right", "Ctrl+Up", "Ctrl+Down"}},
      {"H, G, S",
       {"mntBewerkenVerbindingHoek", "mntBewerkenVerbindingGlad", "mntBewerkenVerbindingSymmetrisch"},
       {"H", "G", "S"}},
  };
  std::set<std::string> inDeHulp;
  for (const Lijn& l : verwacht) {
    SCOPED_TRACE(l.toetsen);
    EXPECT_TRUE(lijnen.count(l.toetsen)) << "not a line of the help";
    lijnen.erase(l.toetsen);
    std::vector<std::string> vanRijen;
    for (const std::string& n : l.namen)
      for (const std::string& t : toetsenVan(rij(n)))
        vanRijen.push_back(t);
    EXPECT_EQ(alsSet(vanRijen), alsSet(l.alsRij));
    inDeHulp.insert(vanRijen.begin(), vanRijen.end());
  }
  EXPECT_TRUE(lijnen.empty()) << "a line of keys the test does not know: " << lijnen.begin()->first;
  // A row's key the help does not give.
  for (const MenuDef& d : menuIndeling())
    for (const std::string& t : toetsenVan(d))
      EXPECT_TRUE(inDeHulp.count(t)) << d.naam << ": " << t << " is not in Help > Sneltoetsen";
}

// The manual page's key list gives each key with the command of its row.
TEST(Commandorijen, DeHandleidingNoemtDeToetsenVanDeRijen) {
  const std::filesystem::path pad = std::filesystem::path(__FILE__).parent_path() / "../../data/kurvel.1.in";
  std::ifstream in(pad);
  ASSERT_TRUE(in) << pad;
  std::stringstream alles;
  alles << in.rdbuf();
  const std::string tekst = alles.str();
  const std::size_t van = tekst.find(".SH SNELTOETSEN\n");
  ASSERT_NE(van, std::string::npos);
  const std::size_t begin = van + 16;
  std::string lijst = tekst.substr(begin, tekst.find("\n.SH", begin) - begin);
  std::replace(lijst.begin(), lijst.end(), '\n', ' ');
  // "KEYS: what; KEYS: what; ...", the keys joined by ", " and " of ".
  std::map<std::string, std::set<std::string>> gegeven; // what, and its keys
  std::size_t p = 0;
  while (p < lijst.size()) {
    std::size_t e = lijst.find("; ", p);
    if (e == std::string::npos)
      e = lijst.size();
    const std::string stuk = lijst.substr(p, e - p);
    p = e + 2;
    const std::size_t dubbelepunt = stuk.find(": ");
    ASSERT_NE(dubbelepunt, std::string::npos) << stuk;
    std::string toetsen = stuk.substr(0, dubbelepunt);
    for (std::size_t q; (q = toetsen.find(" of ")) != std::string::npos;)
      toetsen.replace(q, 4, ", ");
    std::set<std::string> s;
    for (std::size_t a = 0; a <= toetsen.size();) {
      const std::size_t b = std::min(toetsen.find(", ", a), toetsen.size());
      s.insert(toetsen.substr(a, b - a));
      a = b + 2;
    }
    gegeven[stuk.substr(dubbelepunt + 2)] = s;
  }
  const std::map<std::string, std::string> commando = {
      {"nieuw", "mntBestandNieuw"},
      {"openen", "mntBestandOpenen"},
      {"bewaren", "mntBestandBewaren"},
      {"afsluiten", "mntBestandExit"},
      {"ongedaan maken", "mntBewerkenUndo"},
      {"opnieuw", "mntBewerkenRedo"},
      {"mengfuncties", "mntBewerkenMengfuncties"},
      {"graad verhogen", "mntBewerkenVerhoogGraad"},
      {"elke spline halveren", "mntBewerkenSplineHelft"},
      {"alles wissen", "mntBewerkenDelete"},
  };
  for (const auto& [wat, toetsen] : gegeven) {
    SCOPED_TRACE(wat);
    if (wat.rfind("in- en uitzoemen", 0) == 0)
      continue; // the mouse wheel, no menu command
    ASSERT_TRUE(commando.count(wat)) << "a command the test does not know";
    EXPECT_EQ(toetsen, alsSet(toetsenVan(rij(commando.at(wat)))));
  }
  EXPECT_EQ(gegeven.size(), commando.size() + 1);
}

} // namespace
} // namespace kurvel::test
