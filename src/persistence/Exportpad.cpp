#include "persistence/Exportpad.h"

#include <algorithm>
#include <cmath>

namespace kurvel {

std::vector<std::vector<Punt>> stukken_van(const Kurvelbestand& k) {
  if (!k.gesplitst) {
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

} // namespace

Exportpad maak_exportpad(const std::vector<std::vector<Punt>>& stukken, const Exportopties& opties) {
  Exportpad pad;
  pad.stukken = stukken;
  bool leeg = true;
  Dpunt eind{};
  bool heeftEind = false;
  for (const std::vector<Punt>& stuk : stukken) {
    if (stuk.empty())
      continue;
    const Hornerkromme k = alsKromme(stuk);
    neem(pad.omvang, leeg, omsluitende_rechthoek(k));
    if (opties.metControlepunten)
      for (const Punt& p : stuk)
        neem(pad.omvang, leeg, {p.X, p.Y, p.X, p.Y});
    const Dpunt begin{stuk.front().X, stuk.front().Y};
    const bool aansluitend = heeftEind && begin == eind;
    if (stuk.size() <= 4) {
      Padsegment s;
      for (const Punt& p : stuk)
        s.punten.push_back({p.X, p.Y});
      s.nieuwBegin = !aansluitend;
      pad.segmenten.push_back(std::move(s));
    } else {
      const Kubischebenadering b = benader_kubisch(k, opties.tolerantie);
      ++pad.benaderdeStukken;
      pad.kubischeStukken += b.stukken.size();
      pad.afwijking = std::max(pad.afwijking, b.afwijking);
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
