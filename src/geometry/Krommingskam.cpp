/*
 * Turns curve parameters into curvature comb teeth, in groups of 64 so that the batch evaluation
 * can use a fixed stack buffer. Each tooth starts as a gap at its curve point and is completed
 * only after the speed and length tests pass.
 */
#include "geometry/Krommingskam.h"

#include "geometry/Krommewaarde.h"

#include <algorithm>
#include <cmath>

namespace kurvel {

void krommingskam(std::span<const Vlakvector> P, std::span<const double> ts, const Kaminstelling& instelling,
                  std::span<Kamtand> uit) {
  const double ondergrens = instelling.minimaleSnelheid * snelheidsgrens(P);
  constexpr std::size_t groep = 64;
  Krommewaarde waarden[groep];
  for (std::size_t begin = 0; begin < ts.size(); begin += groep) {
    const auto deel = ts.subspan(begin, std::min(groep, ts.size() - begin));
    krommewaarden(P, deel, waarden);
    for (std::size_t k = 0; k < deel.size(); ++k) {
      const Krommewaarde& w = waarden[k];
      Kamtand& tand = uit[begin + k];
      tand = Kamtand{deel[k], w.punt, w.punt, 0, false};
      const double v = lengte(w.snelheid);
      // Also refuses a zero bound (a polygon of coincident points).
      if (!(v > ondergrens) || !(v > 0))
        continue;
      const double kappa = uitproduct(w.snelheid, w.versnelling) / (v * v * v);
      const double lang = instelling.schaal * kappa;
      // The finiteness test is needed even with the default infinite langsteTand, since neither
      // NaN nor infinity compares greater than it.
      if (!std::isfinite(lang) || std::abs(lang) > instelling.langsteTand)
        continue;
      const Vlakvector normaal{-w.snelheid.y / v, w.snelheid.x / v};
      tand.kromming = kappa;
      // With schaal = 2 and kappa = 0.5 the top lies 1 to the right of the direction of travel.
      tand.top = w.punt - lang * normaal;
      tand.getekend = true;
    }
  }
}

} // namespace kurvel
