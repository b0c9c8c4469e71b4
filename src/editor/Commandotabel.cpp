/*
 * Holds the main window's menu rows and toolbar buttons, hands both to the layout at program
 * start, and runs a command when its name or key comes in. menuKlik looks in the menu rows first
 * and then in commandos_, which registreerCommando fills while the program runs; knopKlik looks
 * only in the toolbar's commands. Both drop an armed point click before the handler runs and call
 * toonModus after it. Names link layout and handler, so a name must lead to one command only.
 */
#include "editor/Commandotabel.h"

#include <array>
#include <stdexcept>
#include <vector>

namespace kurvel {

namespace {

// The window's own menus and commands; the features hold the rows of theirs.
const Commandorij<Kurvel> menu[] = {
    {{"mntBestand", "&Bestand", "", "", true, false, "", 10}, nullptr},
    {{"mntBestandNieuw", "&Nieuw", "Del", "mntBestand", false, false, "Ctrl+N", 10},
     &roep<Kurvel, &Kurvel::mntBestandNieuw_Click>},
    {{"mntBestandOpenen", "&Openen", "", "mntBestand", false, false, "Ctrl+O", 20},
     &roep<Kurvel, &Kurvel::mntBestandOpenen_Click>},
    {{"mntBestandBewaren", "&Bewaren", "", "mntBestand", false, false, "Ctrl+S", 30},
     &roep<Kurvel, &Kurvel::mntBestandBewaren_Click>},
    {{"mntBestandLijn", "-", "", "mntBestand", false, false, "", 60}, nullptr},
    {{"mntBestandExit", "&Exit", "Ctrl+C", "mntBestand", false, false, "Ctrl+Q", 70},
     &roep<Kurvel, &Kurvel::mntBestandExit_Click>},
    {{"mntBewerken", "Be&werken", "", "", true, false, "", 20}, nullptr},
    {{"mntBewerkenSpline", "&Spline", "", "mntBewerken", true, false, "", 10}, nullptr},
    {{"mntBewerkenSplinePunt", "&Punt", "", "mntBewerkenSpline", false, false, "", 10},
     &roep<Kurvel, &Kurvel::mntBewerkenSplinePunt_Click>},
    {{"mntBewerkenSplineRechthoek", "&Rechthoek", "", "mntBewerkenSpline", false, false, "", 20},
     &roep<Kurvel, &Kurvel::mntBewerkenSplineRechthoek_Click>},
    {{"mntBewerkenSplineHelft", "&Helft", "F8", "mntBewerkenSpline", false, false, "", 30},
     &roep<Kurvel, &Kurvel::mntBewerkenSplineHelft_Click>},
    {{"mntBewerkenLijn", "-", "", "mntBewerken", false, false, "", 20}, nullptr},
    {{"mntBewerkenVerhoogGraad", "&VerhoogGraad", "F4", "mntBewerken", false, false, "", 30},
     &roep<Kurvel, &Kurvel::mntBewerkenVerhoogGraad_Click>},
    {{"mntbewerkenlijn2", "-", "", "mntBewerken", false, false, "", 60}, nullptr},
    {{"mntBewerkenRedo", "&Redo", "F2", "mntBewerken", false, false, "Ctrl+Shift+Z; Ctrl+Y", 70},
     &roep<Kurvel, &Kurvel::mntBewerkenRedo_Click>},
    {{"mntBewerkenUndo", "&Undo", "F1", "mntBewerken", false, false, "Ctrl+Z", 80},
     &roep<Kurvel, &Kurvel::mntBewerkenUndo_Click>},
    {{"mntbewerkenscheidingslijn3", "-", "", "mntBewerken", false, false, "", 90}, nullptr},
    {{"mntBewerkenMengfuncties", "&Mengfuncties", "F3", "mntBewerken", false, false, "", 100},
     &roep<Kurvel, &Kurvel::mntBewerkenMengfuncties_Click>},
    {{"mntBewerkenLijn4", "-", "", "mntBewerken", false, false, "", 110}, nullptr},
    {{"mntBewerkenDelete", "Delete", "Shift+Del", "mntBewerken", false, false, "", 120},
     &roep<Kurvel, &Kurvel::mntBewerkenDelete_Click>},
    {{"mntBewerkenTerug", "&Terug naar punten zetten", "Esc", "mntBewerken", false, false, "", 160},
     &roep<Kurvel, &Kurvel::mntBewerkenTerug_Click>},
    {{"mntBeeld", "Beel&d", "", "", true, false, "", 30}, nullptr},
    {{"mntBeeldInzoemen", "&Inzoemen", "", "mntBeeld", false, false, "", 10},
     &roep<Kurvel, &Kurvel::mntBeeldInzoemen_Click>},
    {{"mntBeeldUitzoemen", "&Uitzoemen", "", "mntBeeld", false, false, "", 20},
     &roep<Kurvel, &Kurvel::mntBeeldUitzoemen_Click>},
    {{"mntBeeldNormaal", "&Normaal", "", "mntBeeld", false, false, "", 30},
     &roep<Kurvel, &Kurvel::mntBeeldNormaal_Click>},
    {{"mntOpties", "&Opties", "", "", true, false, "", 50}, nullptr},
    {{"mntOptiesDetail", "D&etail", "", "mntOpties", true, false, "", 10}, nullptr},
    {{"mntOptiesDetailLow", "&Low ", "", "mntOptiesDetail", false, false, "", 10},
     &roep<Kurvel, &Kurvel::mntOptiesDetailLow_Click>},
    {{"mntOptiesDetailMedium", "&Medium", "", "mntOptiesDetail", false, true, "", 20},
     &roep<Kurvel, &Kurvel::mntOptiesDetailMedium_Click>},
    {{"mntOptiesDetailHigh", "&High", "", "mntOptiesDetail", false, false, "", 30},
     &roep<Kurvel, &Kurvel::mntOptiesDetailHigh_Click>},
    {{"mntoptieslijn1", "-", "", "mntOpties", false, false, "", 20}, nullptr},
    {{"mntOptiesSlepen", "&Slepen", "", "mntOpties", true, false, "", 30}, nullptr},
    {{"mntOptiesSlepenDetail", "&Detail", "", "mntOptiesSlepen", false, true, "", 10},
     &roep<Kurvel, &Kurvel::mntOptiesSlepenDetail_Click>},
    {{"mntOptiesSlepen2Punten", "&2Punten", "", "mntOptiesSlepen", false, true, "", 20},
     &roep<Kurvel, &Kurvel::mntOptiesSlepen2Punten_Click>},
    {{"mntoptieslijn2", "-", "", "mntOpties", false, false, "", 40}, nullptr},
    {{"mntOptiesKleuren", "&Kleuren", "", "mntOpties", false, false, "", 50},
     &roep<Kurvel, &Kurvel::mntOptiesKleuren_Click>},
    {{"mntoptieslijn3", "-", "", "mntOpties", false, false, "", 60}, nullptr},
    {{"mntOptiesPrint", "&Afprinten van t", "", "mntOpties", false, false, "", 70},
     &roep<Kurvel, &Kurvel::mntOptiesPrint_Click>},
    {{"mntoptieslijn4", "-", "", "mntOpties", false, false, "", 80}, nullptr},
    {{"mntOptiesTekenVierkant", "&TekenVierkant", "", "mntOpties", false, false, "", 90},
     &roep<Kurvel, &Kurvel::mntOptiesTekenVierkant_Click>},
    {{"mntoptieslijn5", "-", "", "mntOpties", false, false, "", 100}, nullptr},
};

// Must stay below menu: objects at namespace scope in one source file are initialised from top to
// bottom, and this constructor reads the rows. All rows go to the layout, also those without a
// handler, since menus and separators have a place there too.
const Menurijen menurijen{std::span<const Commandorij<Kurvel>>(menu)};

// The toolbar, left to right: each button with its tooltip and style, and
// what it runs. Most buttons only run their menu command; the four of the
// split modes and the blending panel first set the toolbar's own state.
struct Knoprij {
  KnopDef knop;
  void (Kurvel::*uitvoeren)() = nullptr; // none for a separator
};

// These rows hold pointers to members, called on a Kurvel with ->*, whereas a menu row holds a
// plain function taking a Kurvel&, which roep makes out of a member. The separators "ln", "n",
// "rf" and "h" give no handler and so keep the nullptr default.
const Knoprij knoprijen[] = {
    {{"Nieuw", "Herstarten", KnopStijl::Push}, &Kurvel::mntBestandNieuw_Click},
    {{"Openen", "Een curve openen", KnopStijl::Push}, &Kurvel::mntBestandOpenen_Click},
    {{"Save", "Een curve opslaan", KnopStijl::Push}, &Kurvel::mntBestandBewaren_Click},
    {{"Exit", "Afsluiten", KnopStijl::Push}, &Kurvel::mntBestandExit_Click},
    {{"ln", "", KnopStijl::Separator}},
    {{"undo", "Ongedaan maken", KnopStijl::Push}, &Kurvel::mntBewerkenUndo_Click},
    {{"redo", "Herdoen", KnopStijl::Push}, &Kurvel::mntBewerkenRedo_Click},
    {{"MengFuncties", "MengFuncties", KnopStijl::Check}, &Kurvel::knopMengFuncties},
    {{"Graad", "Verhogen van de Graad", KnopStijl::Push}, &Kurvel::mntBewerkenVerhoogGraad_Click},
    {{"n", "", KnopStijl::Separator}},
    {{"SplinePunt", "Splitsen in Splines door punt aan te klikken", KnopStijl::Check}, &Kurvel::knopSplinePunt},
    {{"SplineRechthoek", "Splitsen in Splines door een rechthoek te trekken", KnopStijl::Check},
     &Kurvel::knopSplineRechthoek},
    {{"SplineHelft", "Splitsen in de helft van elke spline", KnopStijl::Push}, &Kurvel::knopSplineHelft},
    {{"rf", "", KnopStijl::Separator}},
    {{"Inzoemen", "Inzoemen", KnopStijl::Push}, &Kurvel::mntBeeldInzoemen_Click},
    {{"Uitzoemen", "Uitzoemen", KnopStijl::Push}, &Kurvel::mntBeeldUitzoemen_Click},
    {{"Normaal", "100 %", KnopStijl::Push}, &Kurvel::mntBeeldNormaal_Click},
    {{"h", "", KnopStijl::Separator}},
};

// The buttons in the layout the windows are built from, when the program starts.
const bool werkbalkGemeld = [] {
  // The lambda is run for its side effect; the bool only gives it an initialiser that is carried
  // out at start-up. It has to come after knoprijen, which it reads. Separators are registered as
  // well, and the order of the rows is passed on unchanged.
  std::vector<KnopDef> defs;
  for (const Knoprij& r : knoprijen)
    defs.push_back(r.knop);
  registreerWerkbalk(defs);
  return true;
}();

// The buttons that run something, by their keys.
const std::vector<Commando>& knoppen() {
  // Built once, at the first call, and kept until the program ends, so spans and pointers into it
  // stay valid. Each naam is a view of a key in knoprijen, which lives as long as the program
  // does. The four separators drop out of the 18 rows, leaving 14 commands.
  static const std::vector<Commando> k = [] {
    std::vector<Commando> v;
    for (const Knoprij& r : knoprijen)
      if (r.uitvoeren)
        v.push_back(Commando{r.knop.key, r.uitvoeren});
    return v;
  }();
  return k;
}

// Returns the first match as a pointer into the caller's table, valid only as long as that table's
// storage, or nullptr when no name is equal. Upper and lower case count as different.
const Commando* zoek(std::span<const Commando> tabel, std::string_view naam) {
  for (const Commando& c : tabel)
    if (c.naam == naam)
      return &c;
  return nullptr;
}

// A row of the window's own that runs something.
const Commandorij<Kurvel>* zoekRij(std::string_view naam) {
  // A row without a handler is passed over, so "mntBestand" or a separator's name gives nullptr
  // just like a name that is not in the table.
  for (const Commandorij<Kurvel>& r : menu)
    if (r.uitvoeren && r.menu.naam == naam)
      return &r;
  return nullptr;
}

} // namespace

// The span also covers the menus, submenus and separators, so a caller must test uitvoeren before
// calling it, as menucommandonamen does.
std::span<const Commandorij<Kurvel>> menucommandos() {
  return menu;
}

std::span<const Commando> knopcommandos() {
  return knoppen();
}

// Returns a pointer to a member function of Kurvel, to be called with ->* on the window. For the
// table from knopcommandos it is never null, because knoppen leaves out rows without a handler.
void (Kurvel::*commandoVan(std::span<const Commando> tabel, std::string_view naam))() {
  if (const Commando* c = zoek(tabel, naam))
    return c->uitvoeren;
  throw std::logic_error("geen commando " + std::string(naam));
}

// After every command the pointer and the hint line show the mode it left.
// Every command disarms an armed point click first; a point command arms
// its own again.
void Kurvel::menuKlik(const std::string& naam) {
  // Declared first and therefore destroyed last: after toonModus, and also when the lookup or the
  // handler throws.
  const Nawerk nawerk(*this);
  // Looked up first, so that an unknown name changes nothing.
  const Commandorij<Kurvel>* eigen = zoekRij(naam);
  // Points at the function stored in commandos_ rather than copying it. That list is searched only
  // when the window's own rows have no such command, so eigen and functie are never both set.
  const std::function<void()>* functie = nullptr;
  if (!eigen)
    for (const auto& [n, f] : commandos_)
      if (n == naam)
        functie = &f;
  if (!eigen && !functie)
    throw std::logic_error("geen commando " + naam);
  // Has to come before the handler: clearing afterwards would wipe out the click that a point
  // command has just armed.
  eenmalig_ = nullptr;
  meld([](Functie& f) { f.vergeetKlik(); });
  if (eigen)
    eigen->uitvoeren(*this);
  else
    (*functie)();
  toonModus();
}

void Kurvel::registreerCommando(std::string naam, std::function<void()> uitvoeren) {
  // Refuses a name that a menu row with a handler or an earlier registration already has;
  // otherwise menuKlik could reach only one of the two. The check and the message use naam before
  // it is moved from.
  if (heeftCommando(naam))
    throw std::logic_error("twee commando's " + naam);
  commandos_.emplace_back(std::move(naam), std::move(uitvoeren));
}

bool Kurvel::heeftCommando(std::string_view naam) const {
  if (zoekRij(naam))
    return true;
  for (const auto& c : commandos_)
    if (c.first == naam)
      return true;
  return false;
}

std::vector<std::string> Kurvel::menucommandonamen() const {
  std::vector<std::string> namen;
  // The window's own commands come first, in table order, followed by the registered ones in the
  // order they were added. Rows that run nothing are left out.
  for (const Commandorij<Kurvel>& c : menucommandos())
    if (c.uitvoeren)
      namen.push_back(c.menu.naam);
  for (const auto& c : commandos_)
    namen.push_back(c.first);
  return namen;
}

void Kurvel::knopKlik(const std::string& key) {
  // Follows the same steps as menuKlik, but for a toolbar key. A separator's key such as "ln" is
  // not among the commands and ends in the logic_error of commandoVan.
  const Nawerk nawerk(*this);
  eenmalig_ = nullptr;
  meld([](Functie& f) { f.vergeetKlik(); });
  (this->*commandoVan(knopcommandos(), key))();
  toonModus();
}

// Runs the button's handler and nothing else: an armed point click is not dropped here and
// toonModus is not called, as knopKlik does around the same handler.
void Kurvel::Tb_ButtonClick(const std::string& Key) {
  // The separators and any other key do nothing.
  if (const Commando* c = zoek(knopcommandos(), Key))
    (this->*(c->uitvoeren))();
}

} // namespace kurvel
