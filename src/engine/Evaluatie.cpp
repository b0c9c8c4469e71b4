#include "engine/Evaluatie.h"

#include <algorithm>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define KURVEL_AVX 1
#endif

namespace kurvel {

Punt casteljauInPlaats(float* wx, float* wy, int g, double t) {
  if (g < 0)
    return {};
  // Level by level in place: after the pass for r, entry j holds point j of
  // level g - r, every coordinate rounded to whole units.
  for (int r = g - 1; r >= 0; --r) {
    for (int j = 0; j <= r; ++j) {
      wx[j] = interpoleer(t, wx[j], wx[j + 1]);
      wy[j] = interpoleer(t, wy[j], wy[j + 1]);
    }
  }
  return {wx[0], wy[0]};
}

Punt casteljau(const float* xs, const float* ys, int g, double t, float* wx, float* wy) {
  if (g < 0)
    return {};
  std::copy(xs, xs + g + 1, wx);
  std::copy(ys, ys + g + 1, wy);
  return casteljauInPlaats(wx, wy, g, t);
}

namespace {

constexpr std::size_t L = Reeksevaluatie::Baan;

// The lanes keep the levels in double without storing them as Single in
// between. That is exact only while every rounded level is a whole number
// that a Single holds exactly, that is of magnitude at most 2^24: with t in
// 0 .. 1 each level lies between the rounded extremes of the control
// points, so control coordinates below 2^24 in magnitude guarantee it.
// Anything else (huge or non-finite coordinates, t outside 0 .. 1) takes
// the one-sample route.
constexpr double Enkelgrens = 16777216.0; // 2^24

bool coordinatenPassen(const float* v, int g) {
  for (int i = 0; i <= g; ++i)
    if (!(std::fabs(static_cast<double>(v[i])) < Enkelgrens))
      return false;
  return true;
}

bool parametersPassen(const double* t) {
  for (std::size_t l = 0; l < L; ++l)
    if (!(t[l] >= 0.0 && t[l] <= 1.0))
      return false;
  return true;
}

// Ties to even for magnitudes below 2^52, the sign of a zero kept: the same
// bits as rondHeel there, without its branch, so that the lanes vectorise.
inline double rondKlein(double x) {
  const double grens = 4503599627370496.0; // 2^52
  return std::copysign((std::fabs(x) + grens) - grens, x);
}

// One pass over the levels for L parameters t[0..L-1], degree g >= 1. The
// working storage holds entry j of all lanes at w[j * L .. j * L + L - 1].
// The first level reads the control points directly.
void banenAlgemeen(const float* xs, const float* ys, int g, const double* t, double* wx, double* wy, float* uitX,
                   float* uitY) {
  for (int j = 0; j < g; ++j) {
    const double ax = xs[j], dx = ax - static_cast<double>(xs[j + 1]);
    const double ay = ys[j], dy = ay - static_cast<double>(ys[j + 1]);
    double* px = wx + static_cast<std::size_t>(j) * L;
    double* py = wy + static_cast<std::size_t>(j) * L;
    for (std::size_t l = 0; l < L; ++l) {
      px[l] = rondKlein(ax - dx * t[l]);
      py[l] = rondKlein(ay - dy * t[l]);
    }
  }
  for (int r = g - 2; r >= 0; --r) {
    for (int j = 0; j <= r; ++j) {
      double* px = wx + static_cast<std::size_t>(j) * L;
      double* py = wy + static_cast<std::size_t>(j) * L;
      for (std::size_t l = 0; l < L; ++l) {
        px[l] = rondKlein(px[l] - (px[l] - px[l + L]) * t[l]);
        py[l] = rondKlein(py[l] - (py[l] - py[l + L]) * t[l]);
      }
    }
  }
  for (std::size_t l = 0; l < L; ++l) {
    uitX[l] = static_cast<float>(wx[l]);
    uitY[l] = static_cast<float>(wy[l]);
  }
}

#ifdef KURVEL_AVX
// The same pass with 256-bit vectors, two per coordinate. The rounding
// instruction in mode "nearest, ties to even" gives exactly what
// std::nearbyint gives under the default rounding mode, signed zeros
// included. Multiply and subtract stay separate instructions: this target
// has no fused multiply-add to contract them into.
__attribute__((target("avx"))) void banenAvx(const float* xs, const float* ys, int g, const double* t, double* wx,
                                             double* wy, float* uitX, float* uitY) {
  constexpr int Rond = _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC;
  const __m256d t0 = _mm256_loadu_pd(t), t1 = _mm256_loadu_pd(t + 4);
  for (int j = 0; j < g; ++j) {
    const double ax = xs[j], dx = ax - static_cast<double>(xs[j + 1]);
    const double ay = ys[j], dy = ay - static_cast<double>(ys[j + 1]);
    const __m256d vax = _mm256_set1_pd(ax), vdx = _mm256_set1_pd(dx);
    const __m256d vay = _mm256_set1_pd(ay), vdy = _mm256_set1_pd(dy);
    double* px = wx + static_cast<std::size_t>(j) * L;
    double* py = wy + static_cast<std::size_t>(j) * L;
    _mm256_storeu_pd(px, _mm256_round_pd(_mm256_sub_pd(vax, _mm256_mul_pd(vdx, t0)), Rond));
    _mm256_storeu_pd(px + 4, _mm256_round_pd(_mm256_sub_pd(vax, _mm256_mul_pd(vdx, t1)), Rond));
    _mm256_storeu_pd(py, _mm256_round_pd(_mm256_sub_pd(vay, _mm256_mul_pd(vdy, t0)), Rond));
    _mm256_storeu_pd(py + 4, _mm256_round_pd(_mm256_sub_pd(vay, _mm256_mul_pd(vdy, t1)), Rond));
  }
  for (int r = g - 2; r >= 0; --r) {
    double* px = wx;
    double* py = wy;
    // Entry j + 1 of this level is entry j of the next step: carried along.
    __m256d x0 = _mm256_loadu_pd(px), x1 = _mm256_loadu_pd(px + 4);
    __m256d y0 = _mm256_loadu_pd(py), y1 = _mm256_loadu_pd(py + 4);
    for (int j = 0; j <= r; ++j, px += L, py += L) {
      const __m256d nx0 = _mm256_loadu_pd(px + L), nx1 = _mm256_loadu_pd(px + L + 4);
      const __m256d ny0 = _mm256_loadu_pd(py + L), ny1 = _mm256_loadu_pd(py + L + 4);
      _mm256_storeu_pd(px, _mm256_round_pd(_mm256_sub_pd(x0, _mm256_mul_pd(_mm256_sub_pd(x0, nx0), t0)), Rond));
      _mm256_storeu_pd(px + 4, _mm256_round_pd(_mm256_sub_pd(x1, _mm256_mul_pd(_mm256_sub_pd(x1, nx1), t1)), Rond));
      _mm256_storeu_pd(py, _mm256_round_pd(_mm256_sub_pd(y0, _mm256_mul_pd(_mm256_sub_pd(y0, ny0), t0)), Rond));
      _mm256_storeu_pd(py + 4, _mm256_round_pd(_mm256_sub_pd(y1, _mm256_mul_pd(_mm256_sub_pd(y1, ny1), t1)), Rond));
      x0 = nx0;
      x1 = nx1;
      y0 = ny0;
      y1 = ny1;
    }
  }
  _mm_storeu_ps(uitX, _mm256_cvtpd_ps(_mm256_loadu_pd(wx)));
  _mm_storeu_ps(uitX + 4, _mm256_cvtpd_ps(_mm256_loadu_pd(wx + 4)));
  _mm_storeu_ps(uitY, _mm256_cvtpd_ps(_mm256_loadu_pd(wy)));
  _mm_storeu_ps(uitY + 4, _mm256_cvtpd_ps(_mm256_loadu_pd(wy + 4)));
}
#endif

using Banen = void (*)(const float*, const float*, int, const double*, double*, double*, float*, float*);

Banen kiesBanen() {
#ifdef KURVEL_AVX
  // The processor (and the operating system's saving of the wide registers)
  // decides once at run time.
  if (__builtin_cpu_supports("avx"))
    return banenAvx;
#endif
  return banenAlgemeen;
}

} // namespace

void Reeksevaluatie::reserveer(int g) {
  const std::size_t nodig = static_cast<std::size_t>(std::max(g + 1, 1));
  if (werkX_.size() < nodig * L) {
    werkX_.resize(nodig * L);
    werkY_.resize(nodig * L);
  }
  if (enkelX_.size() < nodig) {
    enkelX_.resize(nodig);
    enkelY_.resize(nodig);
  }
}

void Reeksevaluatie::evalueer(const float* xs, const float* ys, int g, const double* ts, std::size_t n, float* uitX,
                              float* uitY) {
  if (g <= 0) {
    const float x = g == 0 ? xs[0] : 0.0f, y = g == 0 ? ys[0] : 0.0f;
    std::fill(uitX, uitX + n, x);
    std::fill(uitY, uitY + n, y);
    return;
  }
  static const Banen snelst = kiesBanen();
  const Banen banen = route_ == Route::Snelst ? snelst : banenAlgemeen;
  reserveer(g);
  const bool passen = coordinatenPassen(xs, g) && coordinatenPassen(ys, g);
  for (std::size_t k = 0; k < n; k += L) {
    const std::size_t m = std::min(L, n - k);
    // A short last group repeats its first parameter in the idle lanes.
    double t[L];
    for (std::size_t l = 0; l < L; ++l)
      t[l] = ts[k + (l < m ? l : 0)];
    if (passen && parametersPassen(t)) {
      float bx[L], by[L];
      banen(xs, ys, g, t, werkX_.data(), werkY_.data(), bx, by);
      std::copy(bx, bx + m, uitX + k);
      std::copy(by, by + m, uitY + k);
    } else {
      for (std::size_t l = 0; l < m; ++l) {
        const Punt p = casteljau(xs, ys, g, ts[k + l], enkelX_.data(), enkelY_.data());
        uitX[k + l] = p.X;
        uitY[k + l] = p.Y;
      }
    }
  }
}

} // namespace kurvel
