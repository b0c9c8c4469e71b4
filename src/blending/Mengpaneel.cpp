#include "blending/Mengpaneel.h"

#include "geometry/Mat.h"
#include "platform/Oppervlak.h"

#include <cmath>

namespace kurvel {

void plaats_mengpaneel(Oppervlak& meng, float doekbreedte, int grootte, const Mengkleuren& kleuren) {
  if (grootte <= 0) {
    meng.Move(0, 0, 0, 0);
    return;
  }
  meng.setBackColor(kleuren.achtergrond);
  // Framed in the line colour, so that the panel shows where it ends over
  // the polygon it hides.
  meng.setRand(kleuren.lijn);
  // The top right corner of the canvas.
  const float links = doekbreedte - static_cast<float>(grootte);
  meng.Move(links, 0, grootte, grootte);
  // x from -20 to 120, y from 120 at the top to -20 at the bottom.
  meng.Scale(-20, 120, 120, -20);
}

void teken_basisfuncties(Oppervlak& meng, int n, const Mengkleuren& kleuren) {
  Mat mat;
  meng.Line(0, 0, 100, 0, kleuren.lijn);
  meng.Line(0, 0, 0, 100, kleuren.lijn);
  const double h = 0.001;
  for (int i = 0; i <= n; ++i) {
    const Kleur kleur = (i == 0 || i == n) ? kleuren.data : kleuren.tabel[static_cast<std::size_t>(i % 8)];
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
}

} // namespace kurvel
