/*
 * Decides where a placed point lands and draws the grid it can land on. The options are tried from
 * the most specific target to the most general, and the first that yields a point wins; an empty
 * result from opPunt or opKromme passes the turn to the next. The buffers in the object are
 * refilled on each use and carry nothing from one call to the next.
 */
#include "commands/Uitlijning.h"

#include "geometry/Mat.h"
#include "geometry/Uitlijnen.h"

#include <cmath>

namespace kurvel {

namespace {
constexpr double Hoekstap = 15;
// A grid finer than this many twips on screen (8 pixels at 96 dpi) is not
// drawn: it would be a grey wash.
constexpr double LeesbareRasterTwips = 120;
} // namespace

Punt Uitlijning::plaats(Punt muis, const Uitlijnbron& bron, bool shift, bool alt) {
  if (alt)
    return muis;
  if (punten)
    if (std::optional<Punt> p = opPunt(muis, bron))
      return *p;
  if (kromme)
    if (std::optional<Punt> p = opKromme(muis, bron))
      return *p;
  // Without a neighbour there is no line to measure the angle from, so the grid gets its turn even
  // with Shift held.
  if (hoeken && shift && bron.buur)
    return op_hoek(muis, *bron.buur, Hoekstap);
  if (raster && rasterstap > 0)
    return op_raster(muis, rasterstap);
  return muis;
}

std::optional<Punt> Uitlijning::opPunt(Punt muis, const Uitlijnbron& bron) const {
  const Coord& c = bron.c;
  std::optional<Punt> best;
  // Starting at the pick radius makes one comparison serve both as the limit and as the search for
  // the nearest; at equal distances the point met first stays.
  float bestAfstand = bron.straal;
  auto overweeg = [&](const Punt& p) {
    // Strictly nearer than the radius, as the end points' own snapping.
    const float d = static_cast<float>(bereken_afstand(p, muis));
    if (d < bestAfstand) {
      bestAfstand = d;
      best = p;
    }
  };
  if (bron.stukken) {
    // The dragged point and its partner are left out, or the point would snap back onto itself.
    for (int j = 0; j <= c.ord(); ++j)
      for (int i = 0; i <= c.SPGrd(j); ++i)
        if (!(j == bron.stuk && i == bron.index) && !(j == bron.stuk2 && i == bron.index2))
          overweeg(c.stukpunt(i, j));
  } else {
    for (int i = 0; i <= c.grd(); ++i)
      if (i != bron.index)
        overweeg(*c.Punten(i));
  }
  return best;
}

std::optional<Punt> Uitlijning::opKromme(Punt muis, const Uitlijnbron& bron) {
  const Coord& c = bron.c;
  const Vlakvector q{muis.X, muis.Y};
  std::optional<Punt> best;
  double bestAfstand = bron.straal;
  auto zoek = [&](const Getoondstuk& stuk) {
    const int g = stuk.graad();
    // Below degree 1 there is no curve to land on, only a single point or nothing.
    if (g < 1)
      return;
    stuk_.resize(static_cast<std::size_t>(g) + 1);
    for (int i = 0; i <= g; ++i)
      stuk_[static_cast<std::size_t>(i)] = {stuk.punt(i).X, stuk.punt(i).Y};
    const Nabijheid n = zoeker_.zoek(stuk_, q);
    if (n.afstand < bestAfstand) {
      bestAfstand = n.afstand;
      best = Punt(static_cast<float>(n.punt.x), static_cast<float>(n.punt.y));
    }
  };
  // A whole curve is not searched while one of its points is dragged, because each control point
  // shapes all of it.
  if (bron.stukken) {
    // The pieces the dragged point belongs to move with it.
    for (int j = 0; j <= c.ord(); ++j)
      if (j != bron.stuk && j != bron.stuk2)
        zoek(c.getoond(j));
  } else if (bron.index < 0) {
    // A new point: the curve as it is before the point is added.
    zoek(Getoondstuk::kromme(c));
  }
  return best;
}

void Uitlijning::tekenRaster(Oppervlak& doek, Kleur kleur) {
  // A step of zero or less would break the divisions and loops below, as an empty scale would the
  // zoom.
  if (!raster || rasterstap <= 0 || doek.ScaleWidth() == 0 || doek.ScaleHeight() == 0)
    return;
  const double links = doek.ScaleLeft(), boven = doek.ScaleTop();
  const double breed = doek.ScaleWidth(), hoog = doek.ScaleHeight();
  // Width over scale width gives twips per unit: at 0.5 a step of 300 spans 150 twips and is
  // drawn, one of 150 spans 75 and is not.
  if (rasterstap * std::abs(doek.Width() / breed) < LeesbareRasterTwips)
    return;
  // The scale may run backwards, with a negative width or height, so the bounds are sorted first.
  const double x0 = std::min(links, links + breed), x1 = std::max(links, links + breed);
  const double y0 = std::min(boven, boven + hoog), y1 = std::max(boven, boven + hoog);
  lijnX_.clear();
  lijnY_.clear();
  // Starts at the first multiple inside the view: from -700 with step 300, k is -2 and the line
  // lies at -600. Multiplying k afresh keeps rounding errors from adding up.
  for (double k = std::ceil(x0 / rasterstap); k * rasterstap <= x1; ++k) {
    const auto x = static_cast<float>(k * rasterstap);
    lijnX_.insert(lijnX_.end(), {x, x});
    lijnY_.insert(lijnY_.end(), {static_cast<float>(y0), static_cast<float>(y1)});
  }
  for (double k = std::ceil(y0 / rasterstap); k * rasterstap <= y1; ++k) {
    const auto y = static_cast<float>(k * rasterstap);
    lijnX_.insert(lijnX_.end(), {static_cast<float>(x0), static_cast<float>(x1)});
    lijnY_.insert(lijnY_.end(), {y, y});
  }
  doek.Lijnstukken(lijnX_.data(), lijnY_.data(), lijnX_.size(), kleur);
}

} // namespace kurvel
