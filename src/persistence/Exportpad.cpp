#include "persistence/Exportpad.h"

#include <algorithm>
#include <cmath>

namespace kurvel {

std::vector<std::vector<Punt>> stukken_van(const Kurvelbestand& k) {
  if (!k.gesplitst) {
    // Passing the empty list on as a piece would make krommeinfo count one piece of degree -1.
    if (k.punten.empty())
      return {};
    return {k.punten};
  }
  return k.stukken;
}

namespace {

Hornerkromme alsKromme(const std::vector<Punt>& stuk) {
  std::vector<double> x, y;
  for (const Punt& p : stuk) {
    x.push_back(p.X);
    y.push_back(p.Y);
  }
  return {std::move(x), std::move(y)};
}

void neem(Rechthoek& r, bool& leeg, const Rechthoek& d) {
  // The first box replaces r outright, so r's starting value never widens the extent.
  if (leeg) {
    r = d;
    leeg = false;
    return;
  }
  r.xmin = std::min(r.xmin, d.xmin);
  r.ymin = std::min(r.ymin, d.ymin);
  r.xmax = std::max(r.xmax, d.xmax);
  r.ymax = std::max(r.ymax, d.ymax);
}

// x on the decimal grid of step 10^exponent, as the Double that the text of
// that decimal reads back to: m / 10^-e is one correctly rounded division
// (10^22 and below are exact doubles), so the shortest text of the result is
// the short decimal itself.
double opRaster(double x, int exponent) {
  if (exponent >= 0) {
    const double stap = std::pow(10.0, exponent);
    return std::nearbyint(x / stap) * stap;
  }
  const double schaal = std::pow(10.0, -exponent);
  const double m = std::nearbyint(x * schaal);
  return m / schaal;
}

// The points of an approximation rounded to the coarsest decimal grid that
// keeps the chain within the tolerance, so that the file holds as few digits
// as that allows. Moving every control point of a piece by at most d moves
// every point of the piece by at most d (its points are convex combinations
// of them), so the deviation grows by at most the largest move, which is
// added to it. Shared end points are rounded alike, so the chain stays
// joined; its two ends stay the curve's own. Nothing is rounded where the fit leaves no room, or where the grid
// would be finer than the numbers can say (then they are written in full).
double rondAf(Kubischebenadering& b, double tolerantie) {
  const double ruimte = tolerantie - b.afwijking;
  double grootste = 0;
  for (const Benaderstuk& st : b.stukken)
    for (const Vlakvector& p : st.punten)
      grootste = std::max({grootste, std::fabs(p.x), std::fabs(p.y)});
  if (!(ruimte > 0) || !(grootste < 1e15))
    return b.afwijking;
  // Half a step in each coordinate moves a point by at most 0.71 steps:
  // a step of at most 0.7 of the room keeps half of it.
  const int exponent = static_cast<int>(std::floor(std::log10(0.7 * ruimte)));
  if (exponent < -22 || grootste * std::pow(10.0, -exponent) >= 9e15)
    return b.afwijking;
  double verschuiving = 0;
  for (std::size_t i = 0; i < b.stukken.size(); ++i)
    for (std::size_t j = 0; j < b.stukken[i].punten.size(); ++j) {
      // The chain's own ends are the curve's end points, kept as stored.
      if ((i == 0 && j == 0) || (i + 1 == b.stukken.size() && j + 1 == b.stukken[i].punten.size()))
        continue;
      Vlakvector& p = b.stukken[i].punten[j];
      const Vlakvector r{opRaster(p.x, exponent), opRaster(p.y, exponent)};
      verschuiving = std::max(verschuiving, std::hypot(r.x - p.x, r.y - p.y));
      p = r;
    }
  return b.afwijking + verschuiving;
}

} // namespace

Exportpad maak_exportpad(const std::vector<std::vector<Punt>>& stukken, const Exportopties& opties) {
  Exportpad pad;
  pad.stukken = stukken;
  bool leeg = true;
  Vlakvector eind{};
  bool heeftEind = false;
  for (const std::vector<Punt>& stuk : stukken) {
    if (stuk.empty())
      continue;
    const Hornerkromme k = alsKromme(stuk);
    neem(pad.omvang, leeg, omsluitende_rechthoek(k));
    if (opties.metControlepunten)
      for (const Punt& p : stuk)
        neem(pad.omvang, leeg, {p.X, p.Y, p.X, p.Y});
    const Vlakvector begin{stuk.front().X, stuk.front().Y};
    const bool aansluitend = heeftEind && begin == eind;
    if (stuk.size() <= 4) {
      Padsegment s;
      for (const Punt& p : stuk)
        s.punten.push_back({p.X, p.Y});
      s.nieuwBegin = !aansluitend;
      pad.segmenten.push_back(std::move(s));
    } else {
      Kubischebenadering b = benader_kubisch(k, opties.tolerantie);
      ++pad.benaderdeStukken;
      pad.kubischeStukken += b.stukken.size();
      pad.afwijking = std::max(pad.afwijking, rondAf(b, opties.tolerantie));
      pad.tolerantie = std::max(pad.tolerantie, b.tolerantie);
      for (std::size_t i = 0; i < b.stukken.size(); ++i) {
        Padsegment s;
        s.punten = b.stukken[i].punten;
        s.exact = false;
        s.nieuwBegin = i == 0 && !aansluitend;
        pad.segmenten.push_back(std::move(s));
      }
    }
    eind = {stuk.back().X, stuk.back().Y};
    heeftEind = true;
  }
  const double marge = opties.lijndikte + (opties.metControlepunten ? opties.straal : 0);
  pad.omvang.xmin -= marge;
  pad.omvang.ymin -= marge;
  pad.omvang.xmax += marge;
  pad.omvang.ymax += marge;
  return pad;
}

} // namespace kurvel
