#include "blending/Mengpaneel.h"
#include "editor/Kurvel.h"
#include "engine/Casteljau.h"

namespace kurvel {

namespace {
Mengkleuren mengkleuren(const Kurvel& k) {
  return Mengkleuren{k.doekkleur, k.lijnkleur, k.Datakleur, k.kleuren};
}
} // namespace

void Kurvel::mntBewerkenMengfuncties_Click() {
  if (mengstat) {
    mengstat = false;
    item.Mengfuncties.setChecked(false);
    knop.MengFuncties.setValue(0);
  } else {
    mengstat = true;
    item.Mengfuncties.setChecked(true);
    knop.MengFuncties.setValue(1);
  }
  teken_meng();
  // The toolbar dispatch switches the panel off on a split curve too, whose
  // control-point list may not hold the curve any more (a split file does
  // not store it): the redraw of what is shown.
  herteken();
}

void Kurvel::teken_meng() {
  // Hidden on a split curve, when switched off, and when its size leaves
  // nothing to show.
  if (segment || !mengstat || berngrootte <= 0) {
    meng.Move(0, 0, 0, 0);
    return;
  }
  plaats_mengpaneel(meng, static_cast<float>(Doek.Width()), berngrootte, mengkleuren(*this));
  teken_mengfuncties();
}

void Kurvel::teken_mengfuncties() {
  if (!mengstat)
    return;
  mat = Mat();
  const int n = c->grd();
  graad = static_cast<float>(n);
  teken_basisfuncties(meng, n, mengkleuren(*this));
  tekenOverlays(Overlayplek::Paneel);
}

} // namespace kurvel
