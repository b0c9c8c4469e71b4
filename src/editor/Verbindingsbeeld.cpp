#include "editor/Verbindingsbeeld.h"

#include "geometry/Kromming.h"
#include "geometry/Verbindingsvoorwaarde.h"

#include <cmath>
#include <numbers>

namespace kurvel {

namespace {
constexpr Kleur Continu = rgb(0, 160, 0);
constexpr Kleur Sprong = rgb(225, 0, 0);
// The curvatures of the two halves of one cut curve differ by some 0.05 %
// already, from the rounding of the cut's points to Single, and by a few
// tenths of a percent once the joint was made smooth; a jump the eye sees is
// far larger.
constexpr double KrommingTolerantie = 1e-2;

std::optional<double> eindkromming(const Coord& c, int s, bool eind, std::vector<Vlakvector>& P) {
  const int g = c.SPGrd(s);
  P.clear();
  for (int i = 0; i <= g; ++i)
    P.push_back({c.stukpunt(i, s).X, c.stukpunt(i, s).Y});
  return kromming(P, eind ? 1.0 : 0.0);
}
} // namespace

std::optional<Verbindingsmaat> meet_verbinding(const Coord& c, int a, std::vector<Vlakvector>& werk) {
  const std::optional<int> b = volgend_stuk(c, a);
  if (!b || c.SPGrd(a) < 1 || c.SPGrd(*b) < 1)
    return std::nullopt;
  const int n = c.SPGrd(a);
  Verbindingsmaat m;
  m.hoek = raaklijnhoek(c.stukpunt(n - 1, a), c.stukpunt(n, a), c.stukpunt(1, *b));
  const std::optional<double> ka = eindkromming(c, a, true, werk), kb = eindkromming(c, *b, false, werk);
  if (ka && kb)
    m.gelijkeKromming =
        std::abs(*ka - *kb) <= KrommingTolerantie * std::max(std::abs(*ka), std::abs(*kb)) || (*ka == 0 && *kb == 0);
  return m;
}

void Verbindingsbeeld::figuur(Oppervlak& doek, const Punt& m, float r, int hoeken, double draai, Kleur kleur) {
  x_.clear();
  y_.clear();
  for (int k = 0; k <= hoeken; ++k) {
    const double a = draai + 2 * std::numbers::pi * k / hoeken;
    x_.push_back(static_cast<float>(m.X + r * std::cos(a)));
    y_.push_back(static_cast<float>(m.Y + r * std::sin(a)));
  }
  doek.Veellijn(x_.data(), y_.data(), x_.size(), kleur);
}

void Verbindingsbeeld::teken(Oppervlak& doek, const Coord& c, float straal, Kleur kleur, bool kam) {
  if (c.verbindingen.alleHoek())
    return;
  for (int a = 0; a <= c.ord(); ++a) {
    const Verbindingssoort soort = c.verbindingen.soort(a);
    if (soort == Verbindingssoort::Hoek || c.SPGrd(a) < 0 || !volgend_stuk(c, a))
      continue;
    const Punt J = c.stukpunt(c.SPGrd(a), a);
    if (soort == Verbindingssoort::Glad)
      figuur(doek, J, 2.2f * straal, 4, std::numbers::pi / 4, kleur); // a square
    else
      figuur(doek, J, 2.2f * straal, 4, 0, kleur); // a diamond
    if (kam)
      if (const std::optional<Verbindingsmaat> m = meet_verbinding(c, a, werk_); m && m->gelijkeKromming)
        figuur(doek, J, 3.2f * straal, 24, 0, *m->gelijkeKromming ? Continu : Sprong);
  }
}

} // namespace kurvel
