#include "editor/Kurvel.h"

#include <map>

namespace kurvel {

void Kurvel::Tb_ButtonClick(const std::string& Key) {
  // Keys that only run their menu command.
  static const std::map<std::string, void (Kurvel::*)()> eenvoudig = {
      {"Openen", &Kurvel::mntBestandOpenen_Click},       {"Nieuw", &Kurvel::mntBestandNieuw_Click},
      {"Save", &Kurvel::mntBestandBewaren_Click},        {"undo", &Kurvel::mntBewerkenUndo_Click},
      {"redo", &Kurvel::mntBewerkenRedo_Click},          {"Exit", &Kurvel::mntBestandExit_Click},
      {"Graad", &Kurvel::mntBewerkenVerhoogGraad_Click}, {"Inzoemen", &Kurvel::mntBeeldInzoemen_Click},
      {"Uitzoemen", &Kurvel::mntBeeldUitzoemen_Click},   {"Normaal", &Kurvel::mntBeeldNormaal_Click},
  };

  if (auto it = eenvoudig.find(Key); it != eenvoudig.end()) {
    (this->*(it->second))();
  } else if (Key == "SplinePunt") {
    if (mengstat)
      mntBewerkenMengfuncties_Click();
    knop.MengFuncties.setValue(0);
    knop.MengFuncties.setVisible(false);
    knop.SplinePunt.setEnabled(false);
    mntBewerkenSplinePunt_Click();
  } else if (Key == "SplineRechthoek") {
    if (mengstat)
      mntBewerkenMengfuncties_Click();
    // The click has already toggled the button: pressed arms, released disarms.
    if (knop.SplineRechthoek.Value() == 1)
      mntBewerkenSplineRechthoek_Click();
    else
      Rechthoek = false;
  } else if (Key == "SplineHelft") {
    if (mengstat)
      mntBewerkenMengfuncties_Click();
    knop.MengFuncties.setValue(0);
    knop.MengFuncties.setVisible(false);
    mntBewerkenSplineHelft_Click();
  } else if (Key == "MengFuncties") {
    if (!segment) {
      mntBewerkenMengfuncties_Click();
    } else {
      berichtZonderTitel("Deze functie kan niet bij segmenten opgeroepen worden");
      // The click itself toggled the button; a refusal leaves it showing the
      // panel's real state.
      knop.MengFuncties.setValue(mengstat ? 1 : 0);
    }
    item.Mengfuncties.setChecked(mengstat);
  }
  // The separators and any other key do nothing.
}

} // namespace kurvel
