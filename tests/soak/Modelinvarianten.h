#pragma once
#include "editor/Kurvel.h"
#include "persistence/Kurvelbestand.h"

#include <cmath>
#include <string>

namespace kurvel::test {

// What must hold of the editor's model between any two user actions. Returns
// the first violation in words, or an empty string. metGeschiedenis also
// checks the history counters (once the first entry is recorded). Free of any test
// framework, so the fuzz targets use it as well.
inline std::string modelfout(const Kurvel& k, bool metGeschiedenis = true) {
  auto eindig = [](const Punt& p) { return std::isfinite(p.X) && std::isfinite(p.Y); };
  if (!k.c)
    return "no model";
  const Coord& c = *k.c;
  const int grd = c.grd();
  const bool stukken = k.segment && c.ord() > 0;
  // A curve read from a file may have any degree; only an unsplit curve
  // needs grd >= -1, a split one a table of at least one row (grd + rest >= 0).
  if (grd < (stukken ? -c.rest : -1))
    return "grd " + std::to_string(grd) + " out of range";
  // A split curve need not hold its own points any more (a split file does
  // not store them); an unsplit one must hold every one.
  if (c.puntenBovengrens() < 10)
    return "point list bound " + std::to_string(c.puntenBovengrens());
  if (!stukken) {
    if (c.puntenBovengrens() < grd)
      return "point list bound " + std::to_string(c.puntenBovengrens()) + " for grd " + std::to_string(grd);
    for (int i = 0; i <= grd; ++i) {
      if (!c.Punten(i))
        return "control point " + std::to_string(i) + " missing";
      if (!eindig(*c.Punten(i)))
        return "control point " + std::to_string(i) + " not finite";
    }
  }
  if (!k.segment && c.ord() != 0)
    return "ord " + std::to_string(c.ord()) + " while not split";
  if (stukken) {
    const int m = c.ord();
    if (c.SPGrdBovengrens() != m || c.inrechtBovengrens() != m || c.segmentenBovengrens2() != m)
      return "piece arrays " + std::to_string(c.SPGrdBovengrens()) + "/" + std::to_string(c.inrechtBovengrens()) + "/" +
             std::to_string(c.segmentenBovengrens2()) + " for ord " + std::to_string(m);
    if (c.segmentenBovengrens1() != grd + c.rest)
      return "table size " + std::to_string(c.segmentenBovengrens1()) + " for grd + rest " +
             std::to_string(grd + c.rest);
    for (int s = 0; s <= m; ++s) {
      const int g = c.SPGrd(s);
      if (g < 0 || g > grd + c.rest)
        return "piece " + std::to_string(s) + " degree " + std::to_string(g);
      for (int p = 0; p <= g; ++p) {
        if (!c.stukobject(p, s))
          return "point " + std::to_string(p) + " of piece " + std::to_string(s) + " missing";
        if (!eindig(*c.stukobject(p, s)))
          return "point " + std::to_string(p) + " of piece " + std::to_string(s) + " not finite";
      }
    }
  }
  if (metGeschiedenis && k.ops && (k.ops->versie < 1 || k.ops->versie > k.ops->maxversie))
    return "versie " + std::to_string(k.ops->versie) + " maxversie " + std::to_string(k.ops->maxversie);
  return {};
}

} // namespace kurvel::test
