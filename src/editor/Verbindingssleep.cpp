#include "editor/Verbindingssleep.h"

#include "geometry/Verbindingsvoorwaarde.h"

namespace kurvel {

Verbindingssleep::Verbindingssleep(const Coord& c, int s, int i, int s2, int i2)
    : stuk_(s), index_(i), beginGesleept_(c.stukpunt(i, s)) {
  const int g = c.SPGrd(s);
  // The joint itself, when its point on the other side moves with it: the
  // joint at the end of s, or the one at its start.
  if (s2 >= 0 && (i == 0 || i == g)) {
    const int g2 = c.SPGrd(s2);
    Verbindingssoort soort = Verbindingssoort::Hoek;
    if (i == g && i2 == 0)
      soort = c.verbindingen.soort(s);
    else if (i == 0 && i2 == g2)
      soort = c.verbindingen.soort(s2);
    if (soort != Verbindingssoort::Hoek && g >= 2 && g2 >= 2) {
      const int buur = i == g ? g - 1 : 1;
      const int buur2 = i2 == 0 ? 1 : g2 - 1;
      mee_.push_back({s, buur, c.stukpunt(buur, s)});
      mee_.push_back({s2, buur2, c.stukpunt(buur2, s2)});
    }
  }
  if (g < 2)
    return;
  // The point beside a joint: the point on the other side follows.
  auto partner = [&](int p, int pi, int js, int ji, Verbindingssoort soort) {
    if (soort == Verbindingssoort::Hoek || (p == s && pi == i))
      return;
    partners_.push_back({p, pi, c.stukpunt(pi, p), js, ji, g, c.SPGrd(p), soort});
  };
  if (i == 1)
    if (const std::optional<int> a = vorig_stuk(c, s); a && c.SPGrd(*a) >= 2)
      partner(*a, c.SPGrd(*a) - 1, s, 0, c.verbindingen.soort(*a));
  if (i == g - 1)
    if (const std::optional<int> b = volgend_stuk(c, s); b && c.SPGrd(*b) >= 2)
      partner(*b, 1, s, g, c.verbindingen.soort(s));
}

namespace {
// A history step from the keyboard may have replaced the pieces during the
// drag: only points the table still holds are read or moved.
bool bestaat(const Coord& c, int s, int i) {
  return s >= 0 && s <= c.ord() && i >= 0 && i <= c.SPGrd(s);
}
} // namespace

void Verbindingssleep::pasToe(Coord& c) const {
  if (!bestaat(c, stuk_, index_))
    return;
  for (const Meeschuiver& m : mee_)
    if (!bestaat(c, m.stuk, m.index))
      return;
  for (const Partner& p : partners_)
    if (!bestaat(c, p.stuk, p.index) || !bestaat(c, p.verbindingStuk, p.verbindingIndex))
      return;
  const Punt gesleept = c.stukpunt(index_, stuk_);
  for (const Meeschuiver& m : mee_)
    c.bewaar_spline(meegeschoven(m.begin, beginGesleept_, gesleept), m.index, m.stuk);
  for (const Partner& p : partners_) {
    const Punt J = c.stukpunt(p.verbindingIndex, p.verbindingStuk);
    const Punt B = p.soort == Verbindingssoort::Glad
                       ? glad_partner(J, gesleept, p.begin)
                       : symmetrisch_partner(J, gesleept, p.graadGesleept, p.graadPartner);
    c.bewaar_spline(B, p.index, p.stuk);
  }
}

} // namespace kurvel
