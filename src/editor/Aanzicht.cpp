#include "editor/Aanzicht.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kurvel {

std::optional<Beeldkader> kader_van(const Coord& c, bool geheel) {
  std::optional<Beeldkader> k;
  auto neem = [&](const Punt& p) {
    if (!k)
      k = Beeldkader{p.X, p.Y, p.X, p.Y};
    k->xmin = std::min(k->xmin, double(p.X));
    k->ymin = std::min(k->ymin, double(p.Y));
    k->xmax = std::max(k->xmax, double(p.X));
    k->ymax = std::max(k->ymax, double(p.Y));
  };
  if (!geheel) {
    for (int j = 0; j <= c.ord(); ++j)
      for (int i = 0; i <= c.SPGrd(j); ++i)
        if (const PuntRef& p = c.stukobject(i, j))
          neem(*p);
  } else {
    for (int i = 0; i <= c.grd(); ++i)
      if (const PuntRef& p = c.Punten(i))
        neem(*p);
  }
  return k;
}

std::int32_t Aanzicht::straalInBeeld(std::int32_t opgeslagen) const {
  const double r = std::nearbyint(opgeslagen * ex_);
  return r >= double(std::numeric_limits<std::int32_t>::max()) ? std::numeric_limits<std::int32_t>::max()
                                                               : static_cast<std::int32_t>(r);
}

Beeldhoeken zoomOm(const Beeldhoeken& b, double X, double Y, double factor) {
  // Each corner moves towards (X, Y) by the factor, so (X, Y) keeps the same
  // fraction of the width and height.
  return {X - (X - b.x1) / factor, Y - (Y - b.y1) / factor, X + (b.x2 - X) / factor, Y + (b.y2 - Y) / factor};
}

Beeldhoeken passendeHoeken(const Beeldkader& k, double breedte, double hoogte, double zichtbaarBreedte,
                           double zichtbaarHoogte, double marge, double verhouding, double eenheid) {
  const double binnenB = zichtbaarBreedte * (1 - 2 * marge), binnenH = zichtbaarHoogte * (1 - 2 * marge);
  const double kb = k.xmax - k.xmin, kh = k.ymax - k.ymin;
  // Units per twip horizontally; vertically verhouding times that.
  double ex = 0;
  if (binnenB > 0 && kb > 0)
    ex = kb / binnenB;
  if (binnenH > 0 && kh > 0 && verhouding > 0)
    ex = std::max(ex, kh / (binnenH * verhouding));
  if (!(ex > 0))
    ex = eenheid;
  const double ey = ex * verhouding;
  const double mx = (k.xmin + k.xmax) / 2, my = (k.ymin + k.ymax) / 2;
  const double x1 = mx - ex * zichtbaarBreedte / 2, y1 = my - ey * zichtbaarHoogte / 2;
  return {x1, y1, x1 + ex * breedte, y1 + ey * hoogte};
}

Beeldhoeken Aanzicht::hoeken() const {
  const double x1 = doek_.ScaleLeft(), y1 = doek_.ScaleTop();
  return {x1, y1, x1 + double(doek_.ScaleWidth()), y1 + double(doek_.ScaleHeight())};
}

bool Aanzicht::zet(const Beeldhoeken& b) {
  // As the canvas stores them, as floats; a view whose corners or extent no
  // longer fit a float, or that has no extent left, is not set.
  const float f[] = {float(b.x1), float(b.y1), float(b.x2), float(b.y2)};
  const float breedte = f[2] - f[0], hoogte = f[3] - f[1];
  for (float v : {f[0], f[1], f[2], f[3], breedte, hoogte})
    if (!std::isfinite(v))
      return false;
  if (breedte == 0 || hoogte == 0)
    return false;
  doek_.Scale(f[0], f[1], f[2], f[3]);
  onthoud();
  return true;
}

void Aanzicht::normaal(double clientBreedte, double clientHoogte, double doekBreedte, double doekHoogte) {
  const double b = gelijk_ ? doekBreedte : clientBreedte, h = gelijk_ ? doekHoogte : clientHoogte;
  doek_.Scale(0, 0, float(b), float(h));
  if (doekBreedte > 0)
    ex_ = double(doek_.ScaleWidth()) / doekBreedte;
  if (doekHoogte > 0)
    ey_ = double(doek_.ScaleHeight()) / doekHoogte;
}

void Aanzicht::onthoud() {
  // A hidden canvas has no size to take a mapping from.
  if (doek_.Width() > 0)
    ex_ = double(doek_.ScaleWidth()) / doek_.Width();
  if (doek_.Height() > 0)
    ey_ = double(doek_.ScaleHeight()) / doek_.Height();
}

void Aanzicht::naNieuweGrootte() {
  if (!gelijk_ || !(doek_.Width() > 0) || !(doek_.Height() > 0))
    return;
  // From the units per twip kept since the view was last set, not from the
  // scale of the size before: a resize and its way back give the same floats.
  const double x1 = doek_.ScaleLeft(), y1 = doek_.ScaleTop();
  const float f[] = {float(x1), float(y1), float(x1 + ex_ * doek_.Width()), float(y1 + ey_ * doek_.Height())};
  for (float v : f)
    if (!std::isfinite(v))
      return;
  doek_.Scale(f[0], f[1], f[2], f[3]);
}

bool Aanzicht::zoom(float X, float Y, double factor) {
  return zet(zoomOm(hoeken(), X, Y, factor));
}

bool Aanzicht::verschuif(double dx, double dy) {
  const Beeldhoeken b = hoeken();
  return zet({b.x1 + dx, b.y1 + dy, b.x2 + dx, b.y2 + dy});
}

void Aanzicht::schuif(float X, float Y) {
  if (!greep_)
    return;
  // (X, Y) is where the grabbed point is under the mouse in the present
  // view; moving the view by the difference brings it back there.
  verschuif(double(greep_->X) - X, double(greep_->Y) - Y);
}

int Aanzicht::zoomstappen(int dy) {
  // A fine-grained wheel or touchpad adds up to a notch first; a turn the
  // other way starts afresh.
  if ((wielRest_ > 0 && dy < 0) || (wielRest_ < 0 && dy > 0))
    wielRest_ = 0;
  wielRest_ += dy;
  const int stappen = wielRest_ / 120;
  wielRest_ -= stappen * 120;
  return stappen;
}

bool Aanzicht::pasIn(const Beeldkader& k, double zichtbaarBreedte, double zichtbaarHoogte) {
  const double verhouding = ex_ > 0 ? ey_ / ex_ : 1;
  return zet(
      passendeHoeken(k, doek_.Width(), doek_.Height(), zichtbaarBreedte, zichtbaarHoogte, 0.05, verhouding, ex_));
}

} // namespace kurvel
