#include "editor/Kurvel.h"
#include "engine/Casteljau.h"

#include <cmath>

namespace kurvel {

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
  meng.setBackColor(doekkleur);
  // Framed in the line colour, so that the panel shows where it ends over
  // the polygon it hides.
  meng.setRand(lijnkleur);
  // The top right corner of the canvas.
  const float links = static_cast<float>(Doek.Width() - berngrootte);
  meng.Move(links, 0, berngrootte, berngrootte);
  // x from -20 to 120, y from 120 at the top to -20 at the bottom: the plot
  // square [0, 100] x [0, 100] with a margin, y growing upwards.
  meng.Scale(-20, 120, 120, -20);
  teken_mengfuncties();
}

void Kurvel::teken_mengfuncties() {
  if (!mengstat)
    return;
  mat = Mat();
  meng.Line(0, 0, 100, 0, lijnkleur);
  meng.Line(0, 0, 0, 100, lijnkleur);
  const int n = c->grd();
  graad = static_cast<float>(n);
  const double h = 0.001;
  for (int i = 0; i <= n; ++i) {
    const Kleur kleur = (i == 0 || i == n) ? Datakleur : kleuren[static_cast<std::size_t>(i % 8)];
    double yVorig = i == 0 ? 100 : 0;
    const float b = mat.binom(static_cast<float>(i), static_cast<float>(n));
    // From degree 132 on some binomials leave the Single range (a curve read
    // from a file may have any degree); those polynomials are formed from
    // logarithms instead, where binomial and powers stay finite.
    const bool groot = !std::isfinite(b);
    const double logb = groot ? std::lgamma(n + 1.0) - std::lgamma(i + 1.0) - std::lgamma(n - i + 1.0) : 0;
    // t accumulates h by addition; the rounding error makes the last sample
    // about 0.999 (999 segments), so the counter must not be recomputed as
    // k * h.
    for (double t = h; t <= 1; t += h) {
      const double y = groot ? std::exp(logb + (n - i) * std::log1p(-t) + i * std::log(t)) * 100
                             : mat.machtdouble(1 - t, static_cast<float>(n - i)) *
                                   mat.machtdouble(t, static_cast<float>(i)) * b * 100;
      meng.Line(static_cast<float>((t - h) * 100), static_cast<float>(yVorig), static_cast<float>(t * 100),
                static_cast<float>(y), kleur);
      yVorig = y;
    }
    if (i == n - 1 && n > 1)
      meng.Line(static_cast<float>((1 - h) * 100), static_cast<float>(yVorig), 100, 0, kleur);
  }
  if (analyse.cursor) {
    analyse.lees(*c, segment);
    analyse.tekenInPaneel(meng, lijnkleur, kleuren, Datakleur, venster.decimaalteken());
  }
}

} // namespace kurvel
