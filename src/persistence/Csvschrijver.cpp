#include "persistence/Csvschrijver.h"

#include "persistence/Getaltekst.h"

#include <algorithm>
#include <cmath>

namespace kurvel {

namespace {

// De Casteljau's algorithm in double precision, without rounding between
// the levels: the exact curve as far as double precision goes. A sample
// file is written once, so the O(n^2) per point costs nothing that matters.
double casteljau(const std::vector<double>& b, double t) {
  std::vector<double> w = b;
  for (std::size_t r = 1; r < w.size(); ++r)
    for (std::size_t i = 0; i + r < w.size(); ++i)
      w[i] = w[i] - (w[i] - w[i + 1]) * t;
  return w[0];
}

} // namespace

std::string schrijf_csv(const std::vector<std::vector<Punt>>& stukken, double stap) {
  std::string uit = "stuk,index,X,Y\n";
  for (std::size_t s = 0; s < stukken.size(); ++s)
    for (std::size_t i = 0; i < stukken[s].size(); ++i)
      uit += std::to_string(s) + "," + std::to_string(i) + "," + tekst_single(stukken[s][i].X) + "," +
             tekst_single(stukken[s][i].Y) + "\n";
  if (!(stap > 0 && stap <= 1))
    return uit;
  stap = std::max(stap, 1e-6);
  uit += "\nstuk,t,X,Y\n";
  for (std::size_t s = 0; s < stukken.size(); ++s) {
    std::vector<double> x, y;
    for (const Punt& p : stukken[s]) {
      x.push_back(p.X);
      y.push_back(p.Y);
    }
    if (x.empty())
      continue;
    // t as a multiple of the step, not a running sum, so that no drift
    // adds a sample or loses one; t = 1 always closes the piece.
    for (long long n = 0;; ++n) {
      const double t = std::min(1.0, static_cast<double>(n) * stap);
      uit += std::to_string(s) + "," + tekst_double(t) + "," + tekst_getal(casteljau(x, t)) + "," +
             tekst_getal(casteljau(y, t)) + "\n";
      if (t >= 1)
        break;
    }
  }
  return uit;
}

} // namespace kurvel
