#include "geometry/Graadverlaging.h"
#include "geometry/Hornerkromme.h"
#include "model/Coord.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace kurvel {

namespace {

constexpr int kleinsteBovengrens = 10; // as in Coord.cpp

std::size_t z(int i) {
  return static_cast<std::size_t>(i);
}

struct Verlaagd {
  std::vector<Punt> punten;
  double afwijking = 0;
};

// The control points of degree n lowered to n - 1 and rounded once to
// Single, the end points kept bit for bit; or nothing after a message. wat
// names the curve in the messages.
std::optional<Verlaagd> verlaag_punten(const std::vector<Punt>& p, Verlagingsmaat maat, Modelomgeving& omgeving,
                                       const std::string& wat) {
  const int n = static_cast<int>(p.size()) - 1;
  if (n <= 1) {
    omgeving.bericht("Een " + wat + " van graad 1 of minder kan niet verlaagd worden.");
    return std::nullopt;
  }
  std::vector<double> x(z(n + 1)), y(z(n + 1));
  for (int i = 0; i <= n; ++i) {
    x[z(i)] = p[z(i)].X;
    y[z(i)] = p[z(i)].Y;
  }
  const Graadverlaging g = verlaag_graad(x, y, maat);
  if (g.fout == Verlagingsfout::GraadTeHoog) {
    omgeving.bericht("De graad kan verlaagd worden tot graad " + std::to_string(GrootsteVerlaagbareGraad) + "; deze " +
                     wat + " heeft graad " + std::to_string(n) + ".");
    return std::nullopt;
  }
  if (!g.ok()) {
    omgeving.bericht("De graad van deze " + wat + " kan niet verlaagd worden.");
    return std::nullopt;
  }
  Verlaagd v;
  v.punten.resize(z(n));
  for (int i = 0; i < n; ++i) {
    const float fx = static_cast<float>(g.x[z(i)]), fy = static_cast<float>(g.y[z(i)]);
    // A curve whose high-degree part is large can lower to points beyond
    // the Single range; nothing is changed then.
    if (!std::isfinite(fx) || !std::isfinite(fy)) {
      omgeving.bericht("De verlaagde " + wat + " valt buiten het bereik van de coördinaten; de graad blijft " +
                       std::to_string(n) + ".");
      return std::nullopt;
    }
    v.punten[z(i)] = Punt(fx, fy);
  }
  v.punten.front() = p.front();
  v.punten.back() = p.back();
  // The deviation of what is stored: the old curve less the stored one
  // raised back to degree n, measured over t.
  std::vector<double> qx(z(n)), qy(z(n));
  for (int i = 0; i < n; ++i) {
    qx[z(i)] = v.punten[z(i)].X;
    qy[z(i)] = v.punten[z(i)].Y;
  }
  std::vector<double> dx = verhoog_graad(qx), dy = verhoog_graad(qy);
  for (int i = 0; i <= n; ++i) {
    dx[z(i)] = x[z(i)] - dx[z(i)];
    dy[z(i)] = y[z(i)] - dy[z(i)];
  }
  v.afwijking = grootste_norm(Hornerkromme(std::move(dx), std::move(dy))).waarde;
  return v;
}

} // namespace

std::optional<double> Coord::verlaag(Verlagingsmaat maat) {
  versie_.nieuw();
  std::vector<Punt> p;
  for (int i = 0; i <= grd_; ++i)
    p.push_back(*punten_[z(i)]);
  const std::optional<Verlaagd> v = verlaag_punten(p, maat, omgeving_, "kromme");
  if (!v)
    return std::nullopt;
  const int n = grd_;
  // In place, as raising does: every holder of a point sees the new value.
  for (int i = 0; i < n; ++i)
    punten_[z(i)]->vulpunt(v->punten[z(i)].X, v->punten[z(i)].Y);
  punten_[z(n)] = nullptr;
  grd_ = n - 1;
  if (grd_ > kleinsteBovengrens)
    punten_.resize(z(grd_ + 1));
  return v->afwijking;
}

std::optional<double> Coord::spline_verlaag(int spl, Verlagingsmaat maat) {
  versie_.nieuw();
  const int g = SPGrd(spl);
  for (int k = 0; k <= g; ++k)
    if (!bezet(k, spl))
      return std::nullopt;
  const std::optional<Verlaagd> v = verlaag_punten(stuk(spl).punten, maat, omgeving_, "spline");
  if (!v)
    return std::nullopt;
  auto& kolom = stukken_[z(spl)].punten;
  for (int i = 0; i < g; ++i)
    kolom[z(i)] = nieuwPunt(v->punten[z(i)].X, v->punten[z(i)].Y);
  kolom.resize(z(g));
  spgrd_[z(spl)] = g - 1;
  return v->afwijking;
}

} // namespace kurvel
