#include "engine/Berns.h"

#include "engine/Casteljau.h"
#include "engine/Evaluatie.h"
#include "engine/Tekenomgeving.h"
#include "geometry/Vectorcode.h"
#include "model/Coord.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kurvel {

namespace {

const Punt geenCoefficient{};

// The range test of a crossing: inclusive, the corners in either order.
bool tussen(float q, float a, float b) {
  return (a <= q && q <= b) || (b <= q && q <= a);
}

// One of the four passes: the point subtracted, the coordinate whose sign is
// watched, and the coordinate that must lie within the rectangle's span.
struct Doorgang {
  bool doelAftrekken;
  bool xPolynoom;
};

} // namespace

Berns::Berns(Tekenomgeving& omgeving, Casteljau& cast) : omgeving_(omgeving), cast_(cast) {}

float Berns::bereken_coefficient(float j, float m, float k) const {
  // Formed in this order in Single: the coefficients of high-degree pieces
  // depend on the order of the roundings.
  const float teken = static_cast<float>(mat_.macht(-1.0f, j + k));
  const float product = teken * mat_.binom(j, m) * mat_.binom(k, m - j);
  return product * static_cast<float>(mat_.macht(-1.0f, m));
}

void Berns::maak_coefficienten() {
  const Coord& c = omgeving_.model();
  const int ord = c.ord();
  // The storage is kept between rebuilds; every entry is reset, so nothing
  // of the old contents survives.
  coefficienten_.resize(static_cast<std::size_t>(ord < 0 ? 0 : ord + 1));
  for (int s = 0; s <= ord; ++s)
    maak_stukcoefficienten(s);
}

void Berns::maak_stukcoefficienten(int s) {
  const Coord& c = omgeving_.model();
  const int m = c.SPGrd(s);
  auto& kolom = coefficienten_[static_cast<std::size_t>(s)];
  // Only the entries up to the degree are held: a file of many one-point
  // pieces in the largest table must not cost a full column each.
  const int boven = std::max(m, 0);
  kolom.assign(static_cast<std::size_t>(boven + 1), Punt{});
  if (m < 0)
    return;
  const std::vector<float>& binom = binomiaal(m);
  for (int j = 0; j <= m; ++j) {
    Punt& entry = kolom[static_cast<std::size_t>(j)];
    for (int k = 0; k <= m - j; ++k) {
      const float coef = binom[static_cast<std::size_t>((m + 1) * j + k)];
      const Punt& P = c.stukpunt(k, s);
      // Single arithmetic: entry = control point * coefficient + entry.
      entry.X = P.X * coef + entry.X;
      entry.Y = P.Y * coef + entry.Y;
    }
  }
}

void Berns::verschuif_stukcoefficienten(int s, const Punt& P) {
  const int m = omgeving_.model().SPGrd(s);
  if (m < 0)
    return;
  Punt& constant = coefficienten_[static_cast<std::size_t>(s)][static_cast<std::size_t>(m)];
  constant.X = constant.X - P.X;
  constant.Y = constant.Y - P.Y;
}

void Berns::na_splitsing(int s, const Punt& P, bool eersteSnede) {
  const Coord& c = omgeving_.model();
  if (eersteSnede) {
    // The first cut makes the table anew from the control points: all of it.
    maak_coefficienten();
    verschuif_coefficienten(P);
    return;
  }
  // A split rewrites piece s and appends the new last piece; every other
  // piece keeps its points, so its coefficients, built and shifted the same
  // way, are already what a full rebuild would give, bit for bit.
  coefficienten_.resize(static_cast<std::size_t>(c.ord() + 1));
  for (int j : {s, c.ord()}) {
    maak_stukcoefficienten(j);
    verschuif_stukcoefficienten(j, P);
  }
}

const std::vector<float>& Berns::binomiaal(int m) {
  const std::size_t i = static_cast<std::size_t>(m);
  if (binomialen_.size() <= i)
    binomialen_.resize(i + 1);
  std::vector<float>& tabel = binomialen_[i];
  if (tabel.empty()) {
    tabel.assign(static_cast<std::size_t>((m + 1) * (m + 1)), 0.0f);
    for (int j = 0; j <= m; ++j)
      for (int k = 0; k <= m - j; ++k)
        tabel[static_cast<std::size_t>((m + 1) * j + k)] =
            bereken_coefficient(static_cast<float>(j), static_cast<float>(m), static_cast<float>(k));
  }
  return tabel;
}

namespace {

// Horner's rule over the coefficients k[0..m] (k[0] the leading one) at the
// parameters ts[0..n-1], each sample its own chain of the same
// multiplications and additions in double, converted to Single. In the
// widest vectors the processor has, chosen at run time: the operations are
// the same lane by lane (nothing to contract), so every route gives the
// same bits.
__attribute__((always_inline)) inline void hornerLus(const double* k, int m, const double* ts, std::size_t n,
                                                     float* uit) {
  constexpr std::size_t Blok = 64;
  for (std::size_t b = 0; b < n; b += Blok) {
    const std::size_t l = std::min(Blok, n - b);
    double v[Blok];
    for (std::size_t i = 0; i < l; ++i)
      v[i] = k[0];
    for (int g = 1; g <= m; ++g) {
      const double cg = k[g];
      for (std::size_t i = 0; i < l; ++i)
        v[i] = v[i] * ts[b + i] + cg;
    }
    for (std::size_t i = 0; i < l; ++i)
      uit[b + i] = static_cast<float>(v[i]);
  }
}

// True when some v[i], van <= i < tot, has the strictly opposite sign of
// v[i - 1]; a sample of 0 has neither. Without an early exit, so that the
// test runs in vectors.
__attribute__((always_inline)) inline bool tekenwisselLus(const float* v, std::size_t van, std::size_t tot) {
  int ergens = 0;
  for (std::size_t i = van; i < tot; ++i)
    ergens |= ((v[i] < 0) & (v[i - 1] > 0)) | ((v[i] > 0) & (v[i - 1] < 0));
  return ergens != 0;
}

} // namespace

void Berns::polynoomReeks(bool x, int s, const double* ts, std::size_t n, float* uit) {
  // Horner's rule as in x_op_spline, for many parameters at once: the lanes
  // give the same values and the processor overlaps the chains instead of
  // waiting on one. The coefficients are read once.
  const int m = omgeving_.model().SPGrd(s);
  koef_.resize(static_cast<std::size_t>(std::max(m, 0) + 1));
  for (int g = 0; g <= std::max(m, 0); ++g)
    koef_[static_cast<std::size_t>(g)] = static_cast<double>(x ? coefficient(g, s).X : coefficient(g, s).Y);
  gebouwd<hornerLus>(koef_.data(), m, ts, n, uit);
}

const std::vector<double>& Berns::bernsteinfactoren(int m) {
  const std::size_t i = static_cast<std::size_t>(m);
  if (factoren_.size() <= i)
    factoren_.resize(i + 1);
  std::vector<double>& tabel = factoren_[i];
  if (tabel.empty()) {
    // C(i, r) / C(m, r) at (m + 1) * i + r, the binomials exact in double.
    std::vector<double> Cm(i + 1, 1.0);
    for (int r = 1; r <= m; ++r)
      Cm[static_cast<std::size_t>(r)] =
          Cm[static_cast<std::size_t>(r - 1)] * static_cast<double>(m - r + 1) / static_cast<double>(r);
    tabel.assign((i + 1) * (i + 1), 0.0);
    for (int k = 0; k <= m; ++k) {
      double Ci = 1;
      for (int r = 0; r <= k; ++r) {
        if (r > 0)
          Ci = Ci * static_cast<double>(k - r + 1) / static_cast<double>(r);
        tabel[static_cast<std::size_t>((m + 1) * k + r)] = Ci / Cm[static_cast<std::size_t>(r)];
      }
    }
  }
  return tabel;
}

bool Berns::houdtTeken(bool x, int s) {
  // The polynomial the scan samples is that of the stored Single
  // coefficients. Written in Bernstein form over [0, 1] it lies between its
  // least and greatest Bernstein coefficient; when all of them lie on one
  // side of zero by more than any rounding of this conversion and of the
  // scan's Horner sums in double could move them (both far below 10^-12 of
  // the coefficients' total size up to degree 40), every sample has that
  // sign or is 0 after the conversion to Single, and no strict change of
  // sign can occur: the scan would find nothing, so it is not run.
  constexpr int Hoogste = 40; // binomials up to here are exact doubles
  const int m = omgeving_.model().SPGrd(s);
  if (m < 0 || m > Hoogste)
    return false;
  // a[r]: the coefficient of t^r.
  double a[Hoogste + 1];
  double som = 0;
  for (int r = 0; r <= m; ++r) {
    const Punt& e = coefficient(m - r, s);
    a[r] = static_cast<double>(x ? e.X : e.Y);
    som += std::fabs(a[r]);
  }
  if (!std::isfinite(som))
    return false;
  const double marge = 1e-12 * som;
  // b_i = sum over r <= i of C(i, r) / C(m, r) * a_r.
  const std::vector<double>& q = bernsteinfactoren(m);
  bool positief = true, negatief = true;
  for (int i = 0; i <= m && (positief || negatief); ++i) {
    const double* const qi = q.data() + static_cast<std::size_t>((m + 1) * i);
    double b = 0;
    for (int r = 0; r <= i; ++r)
      b += qi[r] * a[r];
    positief = positief && b > marge;
    negatief = negatief && b < -marge;
  }
  return som == 0 || positief || negatief;
}

double Berns::x_op_spline(double t, int spline) const {
  const int m = omgeving_.model().SPGrd(spline);
  double v = static_cast<double>(coefficient(0, spline).X);
  for (int g = 1; g <= m; ++g)
    v = v * t + static_cast<double>(coefficient(g, spline).X);
  return v;
}

double Berns::y_op_spline(double t, int spline) const {
  const int m = omgeving_.model().SPGrd(spline);
  double v = static_cast<double>(coefficient(0, spline).Y);
  for (int g = 1; g <= m; ++g)
    v = v * t + static_cast<double>(coefficient(g, spline).Y);
  return v;
}

void Berns::verschuif_coefficienten(const Punt& P) {
  const int ord = omgeving_.model().ord();
  for (int s = 0; s <= ord && s < static_cast<int>(coefficienten_.size()); ++s)
    verschuif_stukcoefficienten(s, P);
}

bool Berns::rechterdeelIsStuk(double t, int s) {
  const Coord& c = omgeving_.model();
  const int g = c.SPGrd(s);
  // Point 0 of the right part is the split point, rounded; unless it is the
  // piece's own first point the parts differ.
  const std::size_t n = static_cast<std::size_t>(g + 1);
  if (werkX_.size() < n) {
    werkX_.resize(n);
    werkY_.resize(n);
  }
  for (int i = 0; i <= g; ++i) {
    werkX_[static_cast<std::size_t>(i)] = c.stukpunt(i, s).X;
    werkY_[static_cast<std::size_t>(i)] = c.stukpunt(i, s).Y;
  }
  // The right part as the split makes it: point r is the last point of
  // de Casteljau level g - r, point g the piece's own last point.
  for (int r = g - 1; r >= 0; --r) {
    casteljauNiveau(werkX_.data(), werkY_.data(), r, t);
    if (!(Punt(werkX_[static_cast<std::size_t>(r)], werkY_[static_cast<std::size_t>(r)]) == c.stukpunt(r, s)))
      return false;
  }
  return true;
}

bool Berns::teken_alle_segmenten(const Punt& Bron, const Punt& doel) {
  Coord& c = omgeving_.model();
  Casteljau& cast = cast_;
  // Without a piece table there is nothing to split; without a positive
  // step the parameters would never pass 1.
  if (c.segmentenBovengrens2() < c.ord() || c.inrechtBovengrens() < c.ord() || !(zoekstap > 0))
    return false;

  // The parameters of every scan: t = 0, then zoekstap added while t <= 1,
  // so the last one lies just below 1. The sum is the same for every piece
  // and is formed once; after a split the scan resumes at its second entry,
  // 0 + zoekstap.
  parameters_.clear();
  for (double t = 0; t <= 1; t = t + zoekstap)
    parameters_.push_back(t);

  bool gesplitst = false;
  bool vol = false; // the piece table reached its capacity
  static constexpr Doorgang doorgangen[] = {
      {true, true},   // x = doel.X, Q.Y within the span
      {true, false},  // y = doel.Y, Q.X within the span
      {false, false}, // y = Bron.Y, Q.X within the span
      {false, true},  // x = Bron.X, Q.Y within the span
  };
  const Doorgang* vorige = nullptr;
  for (const Doorgang& d : doorgangen) {
    if (vol)
      break;
    const Punt& P = d.doelAftrekken ? doel : Bron;
    // A pass leaves the table as a rebuild shifted by its point would (the
    // split pieces are rebuilt as they change), so a pass with the same
    // point as the one before finds it ready: only the two points differ.
    if (!vorige || vorige->doelAftrekken != d.doelAftrekken) {
      maak_coefficienten();
      verschuif_coefficienten(P);
    }
    vorige = &d;

    // One sample v of piece s at t; true when it split the piece, after
    // which the scan goes on with the next piece.
    auto monster = [&](int& s, double t, float v, float& prev) {
      // A strict change of sign; a sample of exactly 0 counts as neither.
      if (!((v < 0 && prev > 0) || (v > 0 && prev < 0))) {
        prev = v;
        return false;
      }
      const Punt Q = cast.punt_op_spline(t, s);
      const bool binnen = d.xPolynoom ? tussen(Q.Y, Bron.Y, doel.Y) : tussen(Q.X, Bron.X, doel.X);
      // The split point is rounded to whole units and can fall back on the
      // near side of the line, onto the piece's first point. The right part,
      // scanned later in this pass, would then be the piece itself and be
      // split the same way without end: such a split makes no progress and
      // is not made. Every other split is.
      if (!binnen || (Q == c.stukpunt(0, s) && rechterdeelIsStuk(t, s))) {
        prev = v;
        return false;
      }
      if (c.ord() + 1 >= c.maxstukken) {
        vol = true;
        return false;
      }
      gesplitst = true;
      const bool eersteSnede = c.ord() == 0;
      cast.splitsspline(t, s);
      // Only the two parts have new coefficients.
      na_splitsing(s, P, eersteSnede);
      // The right part, appended at the end, is scanned from its start later.
      s = s + 1;
      prev = 0;
      return true;
    };

    // ord is read again before every piece: pieces appended by a split in
    // this pass are scanned too.
    const std::size_t aantal = parameters_.size();
    waarden_.resize(aantal);
    // The first sample compared with the one before it: 1 for a fresh
    // piece (its first sample meets prev = 0), 2 right after a split, when
    // the scan of the next piece starts at its second parameter with prev 0.
    std::size_t eerste = 1;
    for (int s = 0; s <= c.ord() && !vol; ++s) {
      const std::size_t van = eerste;
      eerste = 1;
      if (houdtTeken(d.xPolynoom, s))
        continue;
      // The samples in groups, each group's changes of sign looked at before
      // the next is evaluated: a split ends the piece's scan. A split
      // changes only this piece and the appended one.
      constexpr std::size_t Groep = 128;
      float* const v = waarden_.data();
      bool klaar = false;
      for (std::size_t b = 0; b < aantal && !klaar && !vol; b += Groep) {
        const std::size_t e = std::min(aantal, b + Groep);
        polynoomReeks(d.xPolynoom, s, parameters_.data() + b, e - b, v + b);
        // prev is the sample before whatever happened to it, unless a split
        // was made; so a change of sign is one between neighbours.
        if (!gebouwd<tekenwisselLus>(v, std::max(van, b), e))
          continue;
        for (std::size_t i = std::max(van, b); i < e && !vol; ++i) {
          if (!((v[i] < 0 && v[i - 1] > 0) || (v[i] > 0 && v[i - 1] < 0)))
            continue;
          float prev = v[i - 1];
          int stuk = s;
          if (monster(stuk, parameters_[i], v[i], prev)) {
            eerste = 2;
            klaar = true;
            break;
          }
        }
      }
    }
  }
  if (vol)
    omgeving_.bericht("Het maximaal aantal splines is: " + std::to_string(c.maxstukken));
  return gesplitst;
}

const Punt& Berns::coefficient(int j, int s) const {
  if (s < 0 || static_cast<std::size_t>(s) >= coefficienten_.size())
    return geenCoefficient;
  const auto& kolom = coefficienten_[static_cast<std::size_t>(s)];
  if (j < 0 || static_cast<std::size_t>(j) >= kolom.size())
    return geenCoefficient;
  return kolom[static_cast<std::size_t>(j)];
}

} // namespace kurvel
