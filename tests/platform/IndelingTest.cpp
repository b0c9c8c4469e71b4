/*
 * Checks the toolbar and the menu bar row by row: two tables hold the expected rows in order, and
 * the tests compare them with what werkbalkIndeling() and menuIndeling() return. Matching goes by
 * position and not by name, so a moved row fails just as a changed text does. The menu is a flat
 * list in which a row names its holder through ouder, and the expected submenu flag is worked out
 * from those names. A deliberate change to the toolbar or menu therefore needs the same change in
 * the table here, at the same position.
 */
#include "platform/Indeling.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kurvel::test {
namespace {

// One expected toolbar entry. Separators are rows too, with a key of their own and an empty
// tooltip, so they take up an index and their keys are compared like those of the buttons.
struct KnopVerwacht {
  const char* key;
  const char* tooltip;
  // Push, Check or Separator; a button that changes from Push to Check fails here even when its
  // texts stay the same.
  KnopStijl stijl;
};

// The toolbar as designed, left to right.
const std::vector<KnopVerwacht> ontwerpWerkbalk = {
    {"Nieuw", "Herstarten", KnopStijl::Push},
    {"Openen", "Een curve openen", KnopStijl::Push},
    {"Save", "Een curve opslaan", KnopStijl::Push},
    {"Exit", "Afsluiten", KnopStijl::Push},
    {"ln", "", KnopStijl::Separator},
    {"undo", "Ongedaan maken", KnopStijl::Push},
    {"redo", "Herdoen", KnopStijl::Push},
    {"MengFuncties", "MengFuncties", KnopStijl::Check},
    {"Graad", "Verhogen van de Graad", KnopStijl::Push},
    {"n", "", KnopStijl::Separator},
    {"SplinePunt", "Splitsen in Splines door punt aan te klikken", KnopStijl::Check},
    {"SplineRechthoek", "Splitsen in Splines door een rechthoek te trekken", KnopStijl::Check},
    {"SplineHelft", "Splitsen in de helft van elke spline", KnopStijl::Push},
    {"rf", "", KnopStijl::Separator},
    {"Inzoemen", "Inzoemen", KnopStijl::Push},
    {"Uitzoemen", "Uitzoemen", KnopStijl::Push},
    {"Normaal", "100 %", KnopStijl::Push},
    {"h", "", KnopStijl::Separator},
};

// Walks both lists with one index. Inserting a button in the middle needs a row at the same index
// in the table, or else the size check stops the test.
TEST(Indeling, WerkbalkZoalsOntworpen) {
  const std::vector<KnopDef>& indeling = werkbalkIndeling();
  // ASSERT and not EXPECT, because the loop indexes indeling with the table's length: on a shorter
  // list it would read past the end. With 18 rows expected and 17 returned, the test ends here.
  ASSERT_EQ(indeling.size(), ontwerpWerkbalk.size());
  for (std::size_t i = 0; i < ontwerpWerkbalk.size(); ++i) {
    const KnopVerwacht& v = ontwerpWerkbalk[i];
    // Adds the expected key to each failure in this round; without it a mismatch would not say
    // which row it belongs to. The trace ends with the loop body.
    SCOPED_TRACE(v.key);
    EXPECT_EQ(indeling[i].key, v.key);
    EXPECT_EQ(indeling[i].tooltip, v.tooltip);
    EXPECT_EQ(indeling[i].stijl, v.stijl);
  }
}

// One expected menu row. Field order matters, since the table fills the fields by position: naam,
// caption, shortcut, ouder, checked and then optionally extra. A separator is a row whose caption
// is "-", and it still has a unique naam and a holder.
struct MenuVerwacht {
  // Compared exactly, including case: the table has both mntBewerkenLijn and mntbewerkenlijn2, and
  // rows that name a holder must spell it the same way.
  const char* naam;
  const char* caption;
  const char* shortcut;
  const char* ouder; // "" for the menu bar
  // The state at the start. Of the three detail levels only Medium is checked, and of the four
  // raster steps only 300.
  bool checked;
  // Rows with five values get the empty default. Several shortcuts share one string, as in
  // "Ctrl+Shift+Z; Ctrl+Y" for Redo next to its F2, and the whole string is compared, separator
  // and order included. A row may have extras without a main shortcut, as mntBestandOpenen has
  // with Ctrl+O.
  const char* extra = ""; // further shortcuts after the designed one
};

// The menu bar as designed, in menu order.
const std::vector<MenuVerwacht> ontwerpMenu = {
    {"mntBestand", "&Bestand", "", "", false},
    {"mntBestandNieuw", "&Nieuw", "Del", "mntBestand", false, "Ctrl+N"},
    {"mntBestandOpenen", "&Openen", "", "mntBestand", false, "Ctrl+O"},
    {"mntBestandBewaren", "&Bewaren", "", "mntBestand", false, "Ctrl+S"},
    {"mntBestandImporteren", "&Importeren...", "", "mntBestand", false},
    {"mntBestandExporteren", "E&xporteren...", "", "mntBestand", false},
    {"mntBestandLijn", "-", "", "mntBestand", false},
    {"mntBestandExit", "&Exit", "Ctrl+C", "mntBestand", false, "Ctrl+Q"},
    {"mntBewerken", "Be&werken", "", "", false},
    {"mntBewerkenSpline", "&Spline", "", "mntBewerken", false},
    {"mntBewerkenSplinePunt", "&Punt", "", "mntBewerkenSpline", false},
    {"mntBewerkenSplineRechthoek", "&Rechthoek", "", "mntBewerkenSpline", false},
    {"mntBewerkenSplineHelft", "&Helft", "F8", "mntBewerkenSpline", false},
    {"mntBewerkenLijn", "-", "", "mntBewerken", false},
    {"mntBewerkenVerhoogGraad", "&VerhoogGraad", "F4", "mntBewerken", false},
    {"mntBewerkenGraadVerlagen", "Graad ver&lagen", "F5", "mntBewerken", false},
    {"mntBewerkenGraadVerlagenMinimax", "Graad verlagen (&kleinste afwijking)", "", "mntBewerken", false, "Shift+F5"},
    {"mntbewerkenlijn2", "-", "", "mntBewerken", false},
    {"mntBewerkenRedo", "&Redo", "F2", "mntBewerken", false, "Ctrl+Shift+Z; Ctrl+Y"},
    {"mntBewerkenUndo", "&Undo", "F1", "mntBewerken", false, "Ctrl+Z"},
    {"mntbewerkenscheidingslijn3", "-", "", "mntBewerken", false},
    {"mntBewerkenMengfuncties", "&Mengfuncties", "F3", "mntBewerken", false},
    {"mntBewerkenLijn4", "-", "", "mntBewerken", false},
    {"mntBewerkenDelete", "Delete", "Shift+Del", "mntBewerken", false},
    {"mntBewerkenPuntInvoegen", "Punt &invoegen", "", "mntBewerken", false},
    {"mntBewerkenPuntVerwijderen", "Punt ver&wijderen", "", "mntBewerken", false},
    {"mntBewerkenCoordinaten", "&Coördinaten...", "", "mntBewerken", false},
    {"mntBewerkenTerug", "&Terug naar punten zetten", "Esc", "mntBewerken", false},
    {"mntBewerkenVerbinding", "Ver&binding", "", "mntBewerken", false},
    {"mntBewerkenVerbindingHoek", "&Hoek", "H", "mntBewerkenVerbinding", false},
    {"mntBewerkenVerbindingGlad", "&Glad", "G", "mntBewerkenVerbinding", false},
    {"mntBewerkenVerbindingSymmetrisch", "&Symmetrisch", "S", "mntBewerkenVerbinding", false},
    {"mntBewerkenVerbindingLijn", "-", "", "mntBewerkenVerbinding", false},
    {"mntBewerkenVerbindingAllesGlad", "&Alle verbindingen glad maken", "", "mntBewerkenVerbinding", false},
    {"mntBeeld", "Beel&d", "", "", false},
    {"mntBeeldInzoemen", "&Inzoemen", "", "mntBeeld", false},
    {"mntBeeldUitzoemen", "&Uitzoemen", "", "mntBeeld", false},
    {"mntBeeldNormaal", "&Normaal", "", "mntBeeld", false},
    {"mntBeeldPassend", "&Passend", "Ctrl+0", "mntBeeld", false, "Home"},
    {"mntBeeldGelijkeSchaal", "&Gelijke schaal", "", "mntBeeld", true},
    {"mntBeeldSchuiven", "S&chuiven", "", "mntBeeld", false},
    {"mntBeeldSchuifLinks", "Naar &links", "Ctrl+Left", "mntBeeldSchuiven", false},
    {"mntBeeldSchuifRechts", "Naar &rechts", "Ctrl+Right", "mntBeeldSchuiven", false},
    {"mntBeeldSchuifOmhoog", "Om&hoog", "Ctrl+Up", "mntBeeldSchuiven", false},
    {"mntBeeldSchuifOmlaag", "Om&laag", "Ctrl+Down", "mntBeeldSchuiven", false},
    {"mntBeeldLijn", "-", "", "mntBeeld", false},
    {"mntBeeldStatusbalk", "&Statusbalk", "", "mntBeeld", true},
    {"mntAnalyse", "&Analyse", "", "", false},
    {"mntAnalyseCursor", "&t-cursor", "", "mntAnalyse", false},
    {"mntAnalyseConstructie", "&Constructie", "", "mntAnalyse", false},
    {"mntAnalyseGewichten", "&Gewichten", "", "mntAnalyse", false},
    {"mntAnalyseKrommingskam", "&Krommingskam", "", "mntAnalyse", false},
    {"mntAnalyseHodograaf", "&Hodograaf", "", "mntAnalyse", false},
    {"mntAnalyseLijn1", "-", "", "mntAnalyse", false},
    {"mntAnalyseKamLanger", "Kam &langer", "]", "mntAnalyse", false},
    {"mntAnalyseKamKorter", "Kam k&orter", "[", "mntAnalyse", false},
    {"mntAnalyseLijn2", "-", "", "mntAnalyse", false},
    {"mntAnalyseTGroter", "t g&roter", "Right", "mntAnalyse", false},
    {"mntAnalyseTKleiner", "t klei&ner", "Left", "mntAnalyse", false},
    {"mntAnalyseTIetsGroter", "t &iets groter", "Shift+Right", "mntAnalyse", false},
    {"mntAnalyseTIetsKleiner", "t iets kl&einer", "Shift+Left", "mntAnalyse", false},
    {"mntOpties", "&Opties", "", "", false},
    {"mntOptiesDetail", "D&etail", "", "mntOpties", false},
    {"mntOptiesDetailLow", "&Low ", "", "mntOptiesDetail", false},
    {"mntOptiesDetailMedium", "&Medium", "", "mntOptiesDetail", true},
    {"mntOptiesDetailHigh", "&High", "", "mntOptiesDetail", false},
    {"mntoptieslijn1", "-", "", "mntOpties", false},
    {"mntOptiesSlepen", "&Slepen", "", "mntOpties", false},
    {"mntOptiesSlepenDetail", "&Detail", "", "mntOptiesSlepen", true},
    {"mntOptiesSlepen2Punten", "&2Punten", "", "mntOptiesSlepen", true},
    {"mntoptieslijn2", "-", "", "mntOpties", false},
    {"mntOptiesKleuren", "&Kleuren", "", "mntOpties", false},
    {"mntoptieslijn3", "-", "", "mntOpties", false},
    {"mntOptiesPrint", "&Afprinten van t", "", "mntOpties", false},
    {"mntoptieslijn4", "-", "", "mntOpties", false},
    {"mntOptiesTekenVierkant", "&TekenVierkant", "", "mntOpties", false},
    {"mntoptieslijn5", "-", "", "mntOpties", false},
    {"mntOptiesGladdeLijnen", "&Gladde lijnen", "", "mntOpties", true},
    {"mntoptieslijn6", "-", "", "mntOpties", false},
    {"mntOptiesUitlijnen", "&Uitlijnen", "", "mntOpties", false},
    {"mntOptiesUitlijnenRaster", "&Raster", "", "mntOptiesUitlijnen", false},
    {"mntOptiesUitlijnenHoeken", "&Hoeken van 15° (Shift)", "", "mntOptiesUitlijnen", false},
    {"mntOptiesUitlijnenPunten", "&Punten", "", "mntOptiesUitlijnen", false},
    {"mntOptiesUitlijnenKromme", "&Kromme", "", "mntOptiesUitlijnen", false},
    {"mntOptiesUitlijnenLijn", "-", "", "mntOptiesUitlijnen", false},
    {"mntOptiesUitlijnenStap", "Raster&stap", "", "mntOptiesUitlijnen", false},
    {"mntOptiesUitlijnenStap150", "&150", "", "mntOptiesUitlijnenStap", false},
    {"mntOptiesUitlijnenStap300", "&300", "", "mntOptiesUitlijnenStap", true},
    {"mntOptiesUitlijnenStap600", "&600", "", "mntOptiesUitlijnenStap", false},
    {"mntOptiesUitlijnenStap1200", "1&200", "", "mntOptiesUitlijnenStap", false},
    {"mntHelp", "&Help", "", "", false},
    {"mntHelpSneltoetsen", "&Sneltoetsen", "", "mntHelp", false},
    {"mntHelpOver", "&Over Kurvel", "", "mntHelp", false},
};

// Compares the fields of each row and then derives submenu from the table's own naam and the
// holders in the returned list, so the table needs no column for it.
TEST(Indeling, MenuZoalsOntworpen) {
  const std::vector<MenuDef>& indeling = menuIndeling();
  // Guards the indexing below in the same way as in the toolbar test: a list of another length
  // ends the test before a row is read.
  ASSERT_EQ(indeling.size(), ontwerpMenu.size());
  for (std::size_t i = 0; i < ontwerpMenu.size(); ++i) {
    const MenuVerwacht& v = ontwerpMenu[i];
    SCOPED_TRACE(v.naam);
    EXPECT_EQ(indeling[i].naam, v.naam);
    EXPECT_EQ(indeling[i].caption, v.caption);
    EXPECT_EQ(indeling[i].shortcut, v.shortcut);
    // Holders are compared by name, so this checks the nesting as well as the order:
    // mntBewerkenSplinePunt must hang under mntBewerkenSpline and not directly under mntBewerken.
    EXPECT_EQ(indeling[i].ouder, v.ouder);
    EXPECT_EQ(indeling[i].checked, v.checked);
    // Kept apart from shortcut, so swapping the main and the further shortcut fails:
    // mntBestandNieuw needs Del as shortcut and Ctrl+N here.
    EXPECT_EQ(indeling[i].extraShortcuts, v.extra);
    // A menu or submenu is exactly an item that others name as their holder.
    bool houder = false;
    // Searches the whole returned list, so it does not matter where the children stand.
    // mntBewerkenSpline is named by three rows and gives true; mntBestandNieuw is named by none
    // and gives false.
    for (const MenuDef& d : indeling)
      houder = houder || d.ouder == v.naam;
    // Works in both directions: a holder without the flag fails, and so does a flagged item that
    // has no children. Removing the last child of a submenu therefore means clearing its flag too.
    EXPECT_EQ(indeling[i].submenu, houder);
  }
}

} // namespace
} // namespace kurvel::test
