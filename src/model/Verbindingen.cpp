#include "model/Verbindingen.h"

#include "model/Coord.h"

namespace kurvel {

void Verbindingen::zet(int stuk, Verbindingssoort s) {
  if (stuk < 0)
    return;
  const auto i = static_cast<std::size_t>(stuk);
  if (i >= soorten_.size()) {
    if (s == Verbindingssoort::Hoek)
      return;
    soorten_.resize(i + 1, Verbindingssoort::Hoek);
  }
  soorten_[i] = s;
}

bool Verbindingen::alleHoek() const {
  for (Verbindingssoort s : soorten_)
    if (s != Verbindingssoort::Hoek)
      return false;
  return true;
}

void Verbindingen::gesplitst(int s, int n) {
  const Verbindingssoort oud = soort(s);
  zet(n, oud);
  zet(s, Verbindingssoort::Hoek);
}

std::vector<Verbindingssoort> Verbindingen::lijst(int laatste) const {
  std::vector<Verbindingssoort> l;
  bool iets = false;
  for (int s = 0; s <= laatste; ++s) {
    l.push_back(soort(s));
    iets = iets || l.back() != Verbindingssoort::Hoek;
  }
  if (!iets)
    l.clear();
  return l;
}

std::optional<int> volgend_stuk(const Coord& c, int s) {
  if (s < 0 || s > c.ord() || c.SPGrd(s) < 0)
    return std::nullopt;
  const Punt& eind = c.stukpunt(c.SPGrd(s), s);
  for (int k = 0; k <= c.ord(); ++k)
    if (k != s && c.SPGrd(k) >= 0 && c.stukpunt(0, k) == eind)
      return k;
  return std::nullopt;
}

std::optional<int> vorig_stuk(const Coord& c, int s) {
  if (s < 0 || s > c.ord() || c.SPGrd(s) < 0)
    return std::nullopt;
  const Punt& begin = c.stukpunt(0, s);
  for (int k = 0; k <= c.ord(); ++k)
    if (k != s && c.SPGrd(k) >= 0 && c.stukpunt(c.SPGrd(k), k) == begin)
      return k;
  return std::nullopt;
}

} // namespace kurvel
