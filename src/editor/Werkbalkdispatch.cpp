#include "editor/Kurvel.h"

namespace kurvel {

// The toolbar buttons of the split modes and the blending panel; the other
// buttons run their menu command directly (commands/Commandotabel.cpp).

void Kurvel::knopSplinePunt() {
  if (mengstat)
    mntBewerkenMengfuncties_Click();
  knop.MengFuncties.setValue(0);
  knop.MengFuncties.setVisible(false);
  knop.SplinePunt.setEnabled(false);
  mntBewerkenSplinePunt_Click();
}

void Kurvel::knopSplineRechthoek() {
  if (mengstat)
    mntBewerkenMengfuncties_Click();
  // The click has already toggled the button: pressed arms, released disarms.
  if (knop.SplineRechthoek.Value() == 1)
    mntBewerkenSplineRechthoek_Click();
  else
    Rechthoek = false;
}

void Kurvel::knopSplineHelft() {
  if (mengstat)
    mntBewerkenMengfuncties_Click();
  knop.MengFuncties.setValue(0);
  knop.MengFuncties.setVisible(false);
  mntBewerkenSplineHelft_Click();
}

void Kurvel::knopMengFuncties() {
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

} // namespace kurvel
