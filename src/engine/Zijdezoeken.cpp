/*
 * Scans polygon edges for the one nearest a click, carrying one running minimum from piece to
 * piece so that their distances compete directly.
 */
#include "engine/Zijdezoeken.h"

#include "geometry/Lijnstuk.h"
#include "geometry/Mat.h"

#include <limits>

namespace kurvel {

namespace {

// The best edge of one polygon of points 0 .. g, taken when strictly nearer
// than best.
template <typename Punttoegang>
void beste_zijde(int g, Punttoegang punt, const Punt& m, int stuk, double& best, Invoegplaats& plaats) {
  // With g = 0 the edge loop below would not run, so a lone point competes by its own distance.
  if (g == 0) {
    const double d = bereken_afstand(punt(0), m);
    if (d < best) {
      best = d;
      plaats = {stuk, 1};
    }
    return;
  }
  for (int i = 0; i < g; ++i) {
    const double d = afstand_tot_lijnstuk(m, punt(i), punt(i + 1));
    if (d < best) {
      best = d;
      // Edge i joins points i and i + 1: a click nearest edge 2 gives index 3, between points 2
      // and 3.
      plaats = {stuk, i + 1};
    }
  }
}

} // namespace

Invoegplaats zoek_invoegplaats(const Coord& c, bool opStukken, const Punt& m) {
  Invoegplaats plaats;
  double best = std::numeric_limits<double>::infinity();
  if (!opStukken) {
    if (c.grd() < 0)
      return plaats;
    beste_zijde(
        c.grd(), [&c](int i) -> const Punt& { return *c.Punten(i); }, m, -1, best, plaats);
    return plaats;
  }
  for (int j = 0; j <= c.ord(); ++j) {
    const int g = c.SPGrd(j);
    if (g >= 0)
      beste_zijde(
          g, [&c, j](int i) -> const Punt& { return c.stukpunt(i, j); }, m, j, best, plaats);
  }
  return plaats;
}

} // namespace kurvel
