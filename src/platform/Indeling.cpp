#include "platform/Indeling.h"

namespace kurvel {

const std::vector<KnopDef>& werkbalkIndeling() {
  static const std::vector<KnopDef> knoppen = {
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
  return knoppen;
}

const std::vector<MenuDef>& menuIndeling() {
  static const std::vector<MenuDef> items = {
      {"mntBestand", "&Bestand", "", "", true, false, ""},
      {"mntBestandNieuw", "&Nieuw", "Del", "mntBestand", false, false, "Ctrl+N"},
      {"mntBestandOpenen", "&Openen", "", "mntBestand", false, false, "Ctrl+O"},
      {"mntBestandBewaren", "&Bewaren", "", "mntBestand", false, false, "Ctrl+S"},
      {"mntBestandImporteren", "&Importeren...", "", "mntBestand", false, false, ""},
      {"mntBestandExporteren", "E&xporteren...", "", "mntBestand", false, false, ""},
      {"mntBestandLijn", "-", "", "mntBestand", false, false, ""},
      {"mntBestandExit", "&Exit", "Ctrl+C", "mntBestand", false, false, "Ctrl+Q"},

      {"mntBewerken", "Be&werken", "", "", true, false, ""},
      {"mntBewerkenSpline", "&Spline", "", "mntBewerken", true, false, ""},
      {"mntBewerkenSplinePunt", "&Punt", "", "mntBewerkenSpline", false, false, ""},
      {"mntBewerkenSplineRechthoek", "&Rechthoek", "", "mntBewerkenSpline", false, false, ""},
      {"mntBewerkenSplineHelft", "&Helft", "F8", "mntBewerkenSpline", false, false, ""},
      {"mntBewerkenLijn", "-", "", "mntBewerken", false, false, ""},
      {"mntBewerkenVerhoogGraad", "&VerhoogGraad", "F4", "mntBewerken", false, false, ""},
      {"mntBewerkenGraadVerlagen", "Graad ver&lagen", "F5", "mntBewerken", false, false, ""},
      {"mntBewerkenGraadVerlagenMinimax", "Graad verlagen (&kleinste afwijking)", "", "mntBewerken", false, false,
       "Shift+F5"},
      {"mntbewerkenlijn2", "-", "", "mntBewerken", false, false, ""},
      {"mntBewerkenRedo", "&Redo", "F2", "mntBewerken", false, false, "Ctrl+Shift+Z; Ctrl+Y"},
      {"mntBewerkenUndo", "&Undo", "F1", "mntBewerken", false, false, "Ctrl+Z"},
      {"mntbewerkenscheidingslijn3", "-", "", "mntBewerken", false, false, ""},
      {"mntBewerkenMengfuncties", "&Mengfuncties", "F3", "mntBewerken", false, false, ""},
      {"mntBewerkenLijn4", "-", "", "mntBewerken", false, false, ""},
      {"mntBewerkenDelete", "Delete", "Shift+Del", "mntBewerken", false, false, ""},
      {"mntBewerkenPuntInvoegen", "Punt &invoegen", "", "mntBewerken", false, false, ""},
      {"mntBewerkenPuntVerwijderen", "Punt ver&wijderen", "", "mntBewerken", false, false, ""},
      {"mntBewerkenCoordinaten", "&Coördinaten...", "", "mntBewerken", false, false, ""},

      {"mntBeeld", "Beel&d", "", "", true, false, ""},
      {"mntBeeldInzoemen", "&Inzoemen", "", "mntBeeld", false, false, ""},
      {"mntBeeldUitzoemen", "&Uitzoemen", "", "mntBeeld", false, false, ""},
      {"mntBeeldNormaal", "&Normaal", "", "mntBeeld", false, false, ""},
      {"mntBeeldLijn", "-", "", "mntBeeld", false, false, ""},
      {"mntBeeldStatusbalk", "&Statusbalk", "", "mntBeeld", false, true, ""},

      {"mntAnalyse", "&Analyse", "", "", true, false, ""},
      {"mntAnalyseCursor", "&t-cursor", "", "mntAnalyse", false, false, ""},
      {"mntAnalyseConstructie", "&Constructie", "", "mntAnalyse", false, false, ""},
      {"mntAnalyseGewichten", "&Gewichten", "", "mntAnalyse", false, false, ""},
      {"mntAnalyseKrommingskam", "&Krommingskam", "", "mntAnalyse", false, false, ""},
      {"mntAnalyseHodograaf", "&Hodograaf", "", "mntAnalyse", false, false, ""},
      {"mntAnalyseLijn1", "-", "", "mntAnalyse", false, false, ""},
      {"mntAnalyseKamLanger", "Kam &langer", "]", "mntAnalyse", false, false, ""},
      {"mntAnalyseKamKorter", "Kam k&orter", "[", "mntAnalyse", false, false, ""},
      {"mntAnalyseLijn2", "-", "", "mntAnalyse", false, false, ""},
      {"mntAnalyseTGroter", "t g&roter", "Right", "mntAnalyse", false, false, ""},
      {"mntAnalyseTKleiner", "t klei&ner", "Left", "mntAnalyse", false, false, ""},
      {"mntAnalyseTIetsGroter", "t &iets groter", "Shift+Right", "mntAnalyse", false, false, ""},
      {"mntAnalyseTIetsKleiner", "t iets kl&einer", "Shift+Left", "mntAnalyse", false, false, ""},

      {"mntOpties", "&Opties", "", "", true, false, ""},
      {"mntOptiesDetail", "D&etail", "", "mntOpties", true, false, ""},
      {"mntOptiesDetailLow", "&Low ", "", "mntOptiesDetail", false, false, ""},
      {"mntOptiesDetailMedium", "&Medium", "", "mntOptiesDetail", false, true, ""},
      {"mntOptiesDetailHigh", "&High", "", "mntOptiesDetail", false, false, ""},
      {"mntoptieslijn1", "-", "", "mntOpties", false, false, ""},
      {"mntOptiesSlepen", "&Slepen", "", "mntOpties", true, false, ""},
      {"mntOptiesSlepenDetail", "&Detail", "", "mntOptiesSlepen", false, true, ""},
      {"mntOptiesSlepen2Punten", "&2Punten", "", "mntOptiesSlepen", false, true, ""},
      {"mntoptieslijn2", "-", "", "mntOpties", false, false, ""},
      {"mntOptiesKleuren", "&Kleuren", "", "mntOpties", false, false, ""},
      {"mntoptieslijn3", "-", "", "mntOpties", false, false, ""},
      {"mntOptiesPrint", "&Afprinten van t", "", "mntOpties", false, false, ""},
      {"mntoptieslijn4", "-", "", "mntOpties", false, false, ""},
      {"mntOptiesTekenVierkant", "&TekenVierkant", "", "mntOpties", false, false, ""},
      {"mntoptieslijn5", "-", "", "mntOpties", false, false, ""},
      {"mntOptiesGladdeLijnen", "&Gladde lijnen", "", "mntOpties", false, true, ""},

      {"mntHelp", "&Help", "", "", true, false, ""},
      {"mntHelpSneltoetsen", "&Sneltoetsen", "", "mntHelp", false, false, ""},
      {"mntHelpOver", "&Over Kurvel", "", "mntHelp", false, false, ""},
  };
  return items;
}

} // namespace kurvel
