#include "engine/Casteljau.h"

#include "engine/Berns.h"
#include "engine/Evaluatie.h"
#include "geometry/Mat.h"

#include <algorithm>
#include <limits>

namespace kurvel {

namespace {

// Samples evaluated per group while drawing: enough for the finest step in
// one go, and a bound on the storage whatever the step.
constexpr std::size_t ReeksBlok = 256;

std::size_t z(int i) {
  return static_cast<std::size_t>(i);
}

// Distances as the piece searches compare them: the Double distance
// converted to Single.
float enkeleAfstand(const Punt& a, const Punt& b) {
  return static_cast<float>(bereken_afstand(a, b));
}

} // namespace

Casteljau::Casteljau(Tekenomgeving& omgeving)
    : b(std::make_unique<Berns>(omgeving, *this)), omgeving_(omgeving), huidige_graad_(omgeving.model().grd()),
      reeksT_(ReeksBlok), reeksX_(ReeksBlok), reeksY_(ReeksBlok) {}

Casteljau::~Casteljau() = default;

// --- evaluation ---

void Casteljau::werkruimte(int g) {
  // Grows only when a higher degree comes along, so drawing the same curve
  // again allocates nothing.
  const std::size_t nodig = z(std::max(g + 1, 1));
  if (werkX_.size() < nodig) {
    werkX_.resize(nodig);
    werkY_.resize(nodig);
  }
}

void Casteljau::kopieer_punten(int g) {
  const Coord& c = omgeving_.model();
  kopieer(g, [&c](int i) -> const Punt& { return *c.Punten(i); });
}

void Casteljau::kopieer_stukpunten(int g, int spline) {
  const Coord& c = omgeving_.model();
  kopieer(g, [&c, spline](int i) -> const Punt& { return c.stukpunt(i, spline); });
}

void Casteljau::kopieer_getoond(int g, const Getoondstuk& stuk) {
  kopieer(g, [&stuk](int i) -> const Punt& { return stuk.punt(i); });
}

Punt Casteljau::punt_op_kromme(double t) {
  const int g = huidige_graad_;
  if (g < 0)
    return {};
  kopieer_punten(g);
  return casteljauInPlaats(werkX_.data(), werkY_.data(), g, t);
}

Punt Casteljau::punt_op_spline(double t, int spline) {
  huidige_graad_ = omgeving_.model().SPGrd(spline);
  const int g = huidige_graad_;
  if (g < 0)
    return {};
  kopieer_stukpunten(g, spline);
  return casteljauInPlaats(werkX_.data(), werkY_.data(), g, t);
}

void Casteljau::bemonster_stuk(int spline) {
  // The parameters are k * s with s = 1/25 formed once, not k / 25: the two
  // can differ in the last bit.
  const double s = 1.0 / 25.0;
  double ts[26];
  for (float k = 0.0f; k <= 25.0f; k = k + 1.0f)
    ts[z(static_cast<int>(k))] = static_cast<double>(k) * s;
  // All 26 at once, each exactly as punt_op_spline(ts[k], spline) gives it.
  huidige_graad_ = omgeving_.model().SPGrd(spline);
  const int g = huidige_graad_;
  kopieer_stukpunten(g, spline);
  float xs[26], ys[26];
  reeks_.evalueer(werkX_.data(), werkY_.data(), g, ts, 26, xs, ys);
  for (std::size_t k = 0; k < 26; ++k)
    monsterpunten_[k] = Punt(xs[k], ys[k]);
}

Punt Casteljau::teken_reeks(int g, Punt vorige, Kleur kleur) {
  // The step is read once and t grows by addition: the accumulated rounding
  // of the double sum fixes how many samples are drawn (100 at 0.01). The
  // parameters of a group are collected first, then evaluated together.
  const double stap = STAP;
  double t = 0;
  while (t <= 1) {
    std::size_t n = 0;
    while (n < ReeksBlok && t <= 1) {
      reeksT_[n++] = t;
      t = t + stap;
    }
    reeks_.evalueer(werkX_.data(), werkY_.data(), g, reeksT_.data(), n, reeksX_.data(), reeksY_.data());
    omgeving_.teken_reeks_lijnen(reeksX_.data(), reeksY_.data(), n, vorige, kleur, 3);
    vorige = Punt(reeksX_[n - 1], reeksY_[n - 1]);
  }
  return vorige;
}

// --- hit testing and dragging ---

void Casteljau::zoek_punten(float x, float y) {
  const Punt m(x, y);
  index = 0;
  beweegorde = 0;
  index2 = -1;
  orde2 = -1;
  const Coord& c = omgeving_.model();

  if (alsGeheleKromme(omgeving_.segmenteert(), c)) {
    // The whole curve; also while segmenting has been chosen but nothing is
    // cut yet, when the control points are still the only curve there is.
    // The bound never exceeds the points the model holds.
    const int g = omgeving_.segmenteert() ? c.grd() : std::min(huidige_graad_, c.grd());
    for (int i = 0; i <= g; ++i)
      if (bereken_afstand(*c.Punten(i), m) < bereken_afstand(*c.Punten(index), m))
        index = i;
    return;
  }

  // Strictly smaller: a shared end point is found in the lower piece.
  dichtste_stukpunt(m, enkeleAfstand(c.segmenten(0, 0), m), -1, -1);
}

void Casteljau::dichtste_stukpunt(const Punt& m, float best, int uitgezonderd, int voorkeur) {
  const Coord& c = omgeving_.model();
  const int ord = c.ord();
  for (int j = 0; j <= ord; ++j) {
    if (j == uitgezonderd)
      continue; // the empty slot waiting for the second half of a split
    huidige_graad_ = c.SPGrd(j);
    const int g = huidige_graad_;
    for (int i = 0; i <= g; ++i) {
      const float d = enkeleAfstand(c.segmenten(i, j), m);
      // The Single distances can tie where the parameter search, comparing
      // Doubles, saw its piece strictly nearer: that piece wins the tie.
      if (best > d || (d == best && j == voorkeur && beweegorde != voorkeur)) {
        index = i;
        beweegorde = j;
        best = d;
      }
    }
  }
  partner_zoeken(m, best, uitgezonderd);
}

void Casteljau::partner_zoeken(const Punt& m, float best, int uitgezonderd) {
  const Coord& c = omgeving_.model();
  const int g = c.SPGrd(beweegorde);
  const int ord = c.ord();
  if (!((index == 0 || index == g) && omgeving_.beideSlepen() && beweegorde < ord))
    return;
  for (int k = beweegorde + 1; k <= ord; ++k) {
    if (k == uitgezonderd)
      continue;
    // Coincidence is equal Single distance from the mouse; a later match
    // replaces an earlier one.
    if (index == g) {
      if (enkeleAfstand(c.segmenten(0, k), m) == best) {
        index2 = 0;
        orde2 = k;
      }
    } else {
      const int gk = c.SPGrd(k);
      if (enkeleAfstand(c.segmenten(gk, k), m) == best) {
        index2 = gk;
        orde2 = k;
      }
    }
  }
}

void Casteljau::zoek_punten_voor_splits(float x, float y, int uitgezonderd, int voorkeur) {
  index = 0;
  beweegorde = 0;
  index2 = -1;
  orde2 = -1;
  dichtste_stukpunt(Punt(x, y), std::numeric_limits<float>::infinity(), uitgezonderd, voorkeur);
}

void Casteljau::circkel_zoeken(float x, float y) {
  zoek_punten(x, y);
}

void Casteljau::circkel_zoeken_voor_spline(float x, float y) {
  zoek_punten(x, y);
}

void Casteljau::beweeg(float x, float y) {
  Coord& c = omgeving_.model();
  // Without control points nothing is selected and nothing moves.
  if (index >= 0 && index <= c.grd() && c.Punten(index))
    c.Punten(index)->vulpunt(x, y);
  Drefresh();
}

void Casteljau::beweeg_spline(float x, float y) {
  verplaats_spline(x, y);
  Splinerefresh();
}

void Casteljau::verplaats_spline(float x, float y) {
  Coord& c = omgeving_.model();
  if (c.ord() == 0) {
    // Segmenting chosen, nothing cut yet: the drag moves a control point.
    if (index >= 0 && index <= c.grd() && c.Punten(index))
      c.Punten(index)->vulpunt(x, y);
    return;
  }
  const Punt p(x, y);
  c.bewaar_spline(p, index, beweegorde);
  if (index2 > -1)
    c.bewaar_spline(p, index2, orde2);
}

void Casteljau::zoek_datapunt() {
  Coord& c = omgeving_.model();
  if (c.ord() == 0)
    return; // no piece end points to snap onto before the first cut
  const float r = static_cast<float>(omgeving_.straal());
  const bool laatste = index == c.SPGrd(beweegorde);
  // The number of pieces is read again before every pass.
  for (int k = 0; k <= c.ord(); ++k) {
    const Punt q = laatste ? c.segmenten(0, k) : c.segmenten(c.SPGrd(k), k);
    const float d = enkeleAfstand(q, c.segmenten(index, beweegorde));
    if (d < r) {
      c.bewaar_spline(q, index, beweegorde);
      return;
    }
  }
}

// --- parameter search ---

int Casteljau::zoek_juiste_spline(const Punt& m) {
  const Coord& c = omgeving_.model();
  laatste_stuk_ = c.ord();
  if (laatste_stuk_ <= 0)
    return 0;
  int stuk = 0;
  double best = bereken_afstand(c.segmenten(0, 0), m);
  for (int j = 0; j <= laatste_stuk_; ++j) {
    const int g = c.SPGrd(j);
    for (int i = 0; i <= g; ++i) {
      const double d = bereken_afstand(c.segmenten(i, j), m);
      if (d < best) {
        best = d;
        stuk = j;
      }
    }
  }
  return stuk;
}

double Casteljau::zoek_juiste_t0(float x, float y) {
  const Punt m(x, y);
  const int stuk = zoek_juiste_spline(m);
  omgeving_.model().Verhoog_orde(stuk);
  gekozen_stuk_ = stuk;
  bemonster_stuk(stuk);

  const auto& mp = monsterpunten_;
  int best = 0;
  for (int k = 0; k <= 25; ++k)
    if (bereken_afstand(mp[z(k)], m) < bereken_afstand(mp[z(best)], m))
      best = k;

  int a, b;
  if (best == 25) {
    a = 24;
    b = 25;
  } else if (best == 0) {
    a = 0;
    b = 1;
  } else if (bereken_afstand(mp[z(best - 1)], m) > bereken_afstand(mp[z(best + 1)], m)) {
    a = best;
    b = best + 1;
  } else {
    a = best - 1;
    b = best;
  }
  const Punt& A = mp[z(a)];
  const Punt& B = mp[z(b)];

  // A click farther from B than A is: the upper sample's parameter.
  if (bereken_afstand(A, B) < bereken_afstand(m, B))
    return b / 25.0;

  // Signed differences, rounded to Single, choose the axis.
  const float dx = m.X - A.X;
  const float dy = m.Y - A.Y;
  double teller, noemer;
  if (dy < dx) {
    teller = static_cast<double>(m.X) - static_cast<double>(A.X);
    noemer = static_cast<double>(B.X) - static_cast<double>(A.X);
  } else {
    teller = static_cast<double>(m.Y) - static_cast<double>(A.Y);
    noemer = static_cast<double>(B.Y) - static_cast<double>(A.Y);
  }
  // The two samples level along the chosen axis give no ratio; the upper
  // sample's parameter is as good as the distant click's.
  if (noemer == 0.0)
    return b / 25.0;
  const double f = teller / noemer;
  return (a + f) / 25.0;
}

// --- subdivision ---

void Casteljau::splits_stuk(double t, int s, int n, bool merk) {
  Coord& c = omgeving_.model();
  const int g = c.SPGrd(s);
  huidige_graad_ = g;
  kopieer_stukpunten(g, s);
  c.zetrecht(n, merk);
  // The part after the cut ends where the piece ended, with its joint.
  c.verbindingen.gesplitst(s, n);
  if (g < 0)
    return;
  // The working entries become the second half, the first half goes to its
  // own storage; the first half's point 0 is the old piece's and stays.
  if (linksX_.size() < werkX_.size()) {
    linksX_.resize(werkX_.size());
    linksY_.resize(werkY_.size());
  }
  verdeel(werkX_.data(), werkY_.data(), g, t, linksX_.data(), linksY_.data());
  for (int i = 1; i <= g; ++i)
    c.bewaar_spline(Punt(linksX_[z(i)], linksY_[z(i)]), i, s);
  for (int i = 0; i <= g; ++i)
    c.bewaar_spline(Punt(werkX_[z(i)], werkY_[z(i)]), i, n);
}

void Casteljau::splits(double t, float x, float y) {
  Coord& c = omgeving_.model();
  laatste_stuk_ = c.ord();
  if (laatste_stuk_ <= 0)
    return; // no slot has been appended for the second half
  const int voorkeur = gekozen_stuk_ >= 0 && gekozen_stuk_ < laatste_stuk_ ? gekozen_stuk_ : -1;
  zoek_punten_voor_splits(x, y, laatste_stuk_, voorkeur);
  const int stuk = beweegorde;
  gekozen_stuk_ = -1;
  splits_stuk(t, stuk, laatste_stuk_, c.inrecht(stuk));
}

void Casteljau::splitsspline(double t, int spline) {
  Coord& c = omgeving_.model();
  c.Verhoog_orde(spline);
  laatste_stuk_ = c.ord();
  splits_stuk(t, spline, laatste_stuk_, c.inrecht(spline));
}

} // namespace kurvel
