/*
 * Keeps the kind of joint at the end of each piece and moves points so that a joint obeys its
 * kind. Which pieces meet is not stored: it is found anew from exactly equal end points.
 * houd_verbinding combines the kind with that neighbour and stores one point;
 * alle_verbindingen_glad sets the kinds and calls it along each chain.
 */
#include "model/Verbindingen.h"

#include "model/Coord.h"

#include "geometry/Verbindingsvoorwaarde.h"

namespace kurvel {

void Verbindingen::zet(int stuk, Verbindingssoort s) {
  versie_.nieuw();
  if (stuk < 0)
    return;
  const auto i = static_cast<std::size_t>(stuk);
  if (i >= soorten_.size()) {
    // A piece past the end of the list already reads as a corner, so the list need not grow for
    // one.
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
  // Read before anything is overwritten: with s = 1 smooth and n = 4, piece 4 becomes smooth and
  // piece 1 a corner.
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
  // One joint that is not a corner keeps the whole list, corners included, so that index and piece
  // number still agree.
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

bool houd_verbinding(Coord& c, int a) {
  const Verbindingssoort soort = c.verbindingen.soort(a);
  if (soort == Verbindingssoort::Hoek)
    return false;
  const std::optional<int> b = volgend_stuk(c, a);
  if (!b)
    return false;
  const int n = c.SPGrd(a), m = c.SPGrd(*b);
  if (n < 2 || m < 2)
    return false;
  const Punt& J = c.stukpunt(n, a);
  const Punt& A = c.stukpunt(n - 1, a);
  const Punt B =
      soort == Verbindingssoort::Glad ? glad_partner(J, A, c.stukpunt(1, *b)) : symmetrisch_partner(J, A, n, m);
  c.bewaar_spline(B, 1, *b);
  return true;
}

void alle_verbindingen_glad(Coord& c) {
  const int laatste = c.ord();
  std::vector<bool> gedaan(static_cast<std::size_t>(laatste + 1), false);
  auto volg = [&](int s) {
    // The mark ends the walk on a closed chain, which would otherwise go round for ever.
    while (!gedaan[static_cast<std::size_t>(s)]) {
      gedaan[static_cast<std::size_t>(s)] = true;
      const std::optional<int> b = volgend_stuk(c, s);
      if (!b)
        return;
      c.verbindingen.zet(s, Verbindingssoort::Glad);
      houd_verbinding(c, s);
      s = *b;
    }
  };
  // The open chains from their first piece, then what is left: closed ones.
  for (int s = 0; s <= laatste; ++s)
    if (!vorig_stuk(c, s))
      volg(s);
  // Pieces of the open chains are marked by now, so volg returns at once for them.
  for (int s = 0; s <= laatste; ++s)
    volg(s);
}

} // namespace kurvel
