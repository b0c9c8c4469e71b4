#include "editor/Kurvel.h"

namespace kurvel {

void Kurvel::mntBewerkenSplinePunt_Click() {
  Rechthoek = false;
  klikrust.wis();
  if (c->grd() > 0) {
    // Only the mode changes here; the first click on the canvas cuts, records
    // and redraws.
    segment = true;
    meng.Move(0, 0, 0, 0);
    mengstat = false;
    // Clears Medium's mark, or else High's: afterwards no detail level may
    // carry a mark while the drawing step stays what it was.
    if (item.DetailMedium.Checked())
      item.DetailMedium.setChecked(false);
    else
      item.DetailHigh.setChecked(false);
  } else {
    berichtZonderTitel("Er moet minstens 1 punt zijn");
  }
}

void Kurvel::mntBewerkenSplineRechthoek_Click() {
  const char* weigering = nullptr;
  if (c->grd() <= 0)
    weigering = "Er moet minstens 1 punt staan";
  else if (!segment && c->grd() >= 15)
    weigering = "Graad moet kleiner zijn dan 15";
  else if (segment && c->SPGrd(0) >= 10)
    weigering = "Graad moet kleiner zijn dan 10";

  if (weigering) {
    berichtZonderTitel(weigering);
    knop.SplineRechthoek.setValue(0);
    return;
  }
  // Armed: the next left drag on the canvas selects the rectangle.
  Rechthoek = true;
  klikrust.wis();
}

void Kurvel::mntBewerkenSplineHelft_Click() {
  if (c->grd() <= 0) {
    berichtZonderTitel("Er moet minstens 1 punt staan");
    return;
  }
  segment = true;
  // The count is read once: the right halves appended by the loop are not
  // split again.
  const int n = c->ord();
  for (int j = 0; j <= n; ++j) {
    cast->splitsspline(0.5, j);
    c->zetrecht(c->ord(), c->inrecht(j));
  }
  ops->save();
  herteken();
}

} // namespace kurvel
