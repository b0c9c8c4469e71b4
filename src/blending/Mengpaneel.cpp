#include "blending/Mengpaneel.h"

#include "geometry/Mat.h"
#include "platform/Oppervlak.h"

#include <cmath>
#include <vector>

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

namespace {

// The panel's working storage, kept from one plot to the next: it is
// replotted on every redraw of a drag, which allocates nothing once warm.
struct Plotruimte {
  std::vector<double> ts, waarden, machtT, machtU, logU, logT;
  std::vector<float> binomialen;
  std::vector<std::size_t> rij;
};

} // namespace

void teken_basisfuncties(Oppervlak& meng, int n, const Mengkleuren& kleuren) {
  thread_local Plotruimte ruimte;
  Mat mat;
  meng.Line(0, 0, 100, 0, kleuren.lijn);
  meng.Line(0, 0, 0, 100, kleuren.lijn);
  const double h = 0.001;
  // t accumulates h by addition; the rounding error makes the last sample
  // about 0.999 (999 segments), so the counter must not be recomputed as
  // k * h. The same samples serve every polynomial.
  std::vector<double>& ts = ruimte.ts;
  ts.clear();
  for (double t = h; t <= 1; t += h)
    ts.push_back(t);
  const std::size_t aantal = ts.size();
  // From degree 132 on some binomials leave the Single range (a curve read
  // from a file may have any degree); those polynomials are formed from
  // logarithms instead, where binomial and powers stay finite.
  std::vector<float>& binomialen = ruimte.binomialen;
  std::vector<std::size_t>& rij = ruimte.rij;
  binomialen.resize(static_cast<std::size_t>(n + 1));
  rij.assign(static_cast<std::size_t>(n + 1), 0);
  std::size_t gewoon = 0; // polynomials formed from powers
  for (int i = 0; i <= n; ++i) {
    binomialen[static_cast<std::size_t>(i)] = mat.binom(static_cast<float>(i), static_cast<float>(n));
    if (std::isfinite(binomialen[static_cast<std::size_t>(i)]))
      rij[static_cast<std::size_t>(i)] = gewoon++;
  }
  // The powers of the finite ones: machtdouble forms g^e as e products in a
  // row, so g^e is g^(e - 1) times g, the same product; one pass over the
  // exponents per sample gives every power the polynomials need, where each
  // on its own costs a pass. waarden holds y for sample k at gewoon * k + rij.
  std::vector<double>& waarden = ruimte.waarden;
  waarden.resize(gewoon * aantal);
  if (gewoon > 0) {
    std::vector<double>& machtT = ruimte.machtT;
    std::vector<double>& machtU = ruimte.machtU;
    machtT.resize(static_cast<std::size_t>(n + 1));
    machtU.resize(static_cast<std::size_t>(n + 1));
    for (std::size_t k = 0; k < aantal; ++k) {
      const double t = ts[k], u = 1 - t;
      machtT[0] = machtU[0] = 1.0;
      for (int e = 1; e <= n; ++e) {
        machtT[static_cast<std::size_t>(e)] = machtT[static_cast<std::size_t>(e - 1)] * t;
        machtU[static_cast<std::size_t>(e)] = machtU[static_cast<std::size_t>(e - 1)] * u;
      }
      for (int i = 0; i <= n; ++i) {
        const float b = binomialen[static_cast<std::size_t>(i)];
        if (std::isfinite(b))
          waarden[gewoon * k + rij[static_cast<std::size_t>(i)]] =
              machtU[static_cast<std::size_t>(n - i)] * machtT[static_cast<std::size_t>(i)] * b * 100;
      }
    }
  }
  // The logarithms of the samples, for the others: the same calls for each.
  std::vector<double>& logU = ruimte.logU;
  std::vector<double>& logT = ruimte.logT;
  logU.clear();
  logT.clear();
  if (gewoon < static_cast<std::size_t>(n + 1)) {
    for (const double t : ts) {
      logU.push_back(std::log1p(-t));
      logT.push_back(std::log(t));
    }
  }
  for (int i = 0; i <= n; ++i) {
    const Kleur kleur = (i == 0 || i == n) ? kleuren.data : kleuren.tabel[static_cast<std::size_t>(i % 8)];
    double yVorig = i == 0 ? 100 : 0;
    const bool groot = !std::isfinite(binomialen[static_cast<std::size_t>(i)]);
    const double logb = groot ? std::lgamma(n + 1.0) - std::lgamma(i + 1.0) - std::lgamma(n - i + 1.0) : 0;
    for (std::size_t k = 0; k < aantal; ++k) {
      const double t = ts[k];
      const double y = groot ? std::exp(logb + (n - i) * logU[k] + i * logT[k]) * 100
                             : waarden[gewoon * k + rij[static_cast<std::size_t>(i)]];
      meng.Line(static_cast<float>((t - h) * 100), static_cast<float>(yVorig), static_cast<float>(t * 100),
                static_cast<float>(y), kleur);
      yVorig = y;
    }
    if (i == n - 1 && n > 1)
      meng.Line(static_cast<float>((1 - h) * 100), static_cast<float>(yVorig), 100, 0, kleur);
  }
}

} // namespace kurvel
