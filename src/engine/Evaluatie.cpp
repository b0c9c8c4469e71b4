#include "engine/Evaluatie.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>

#include "geometry/Vectorcode.h"

#ifdef KURVEL_AVX
#include <immintrin.h>
#endif

namespace kurvel {

Punt casteljauInPlaats(float* wx, float* wy, int g, double t) {
  if (g < 0)
    return {};
  // Level by level in place: after the pass for r, entry j holds point j of
  // level g - r, every coordinate rounded to whole units.
  for (int r = g - 1; r >= 0; --r)
    casteljauNiveau(wx, wy, r, t);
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
// A group of at most half the lanes (the end of a polyline, a drag's five
// samples) runs on half-width kernels instead of idle lanes.
constexpr std::size_t Half = L / 2;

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

bool parametersPassen(const double* t, std::size_t n) {
  for (std::size_t l = 0; l < n; ++l)
    if (!(t[l] >= 0.0 && t[l] <= 1.0))
      return false;
  return true;
}

// The lanes round with rondHeelMetTeken: the value rondHeel gives, without
// its branch, but a zero keeps its sign.
//
// The levels may hold -0 where the one-sample run holds +0, and only the
// last level is made +0 (see banenAlgemeen). That gives the same points:
// a zero's sign never changes a non-zero result of a - (a - b) * t. If a
// or b is a zero, a - b is exactly -b or a (a zero if both are); a zero
// times t is a zero; a - p with a zero operand is exactly the other one,
// negated for a. So by induction over the levels every entry is the same
// number on both routes, a zero possibly of the other sign, and rounding
// keeps that. Leaving the + 0.0 out of the inner levels saves one of the
// five operations of a step.

// One pass over the levels for N parameters t[0..N-1], degree g >= 1. The
// working storage holds entry j of all lanes at w[j * N .. j * N + N - 1].
// The first level reads the control points directly.
template <std::size_t N>
void banenAlgemeen(const float* xs, const float* ys, int g, const double* t, double* wx, double* wy, float* uitX,
                   float* uitY) {
  for (int j = 0; j < g; ++j) {
    const double ax = xs[j], dx = ax - static_cast<double>(xs[j + 1]);
    const double ay = ys[j], dy = ay - static_cast<double>(ys[j + 1]);
    double* px = wx + static_cast<std::size_t>(j) * N;
    double* py = wy + static_cast<std::size_t>(j) * N;
    for (std::size_t l = 0; l < N; ++l) {
      px[l] = rondHeelMetTeken(ax - dx * t[l]);
      py[l] = rondHeelMetTeken(ay - dy * t[l]);
    }
  }
  for (int r = g - 2; r >= 0; --r) {
    for (int j = 0; j <= r; ++j) {
      double* px = wx + static_cast<std::size_t>(j) * N;
      double* py = wy + static_cast<std::size_t>(j) * N;
      for (std::size_t l = 0; l < N; ++l) {
        px[l] = rondHeelMetTeken(px[l] - (px[l] - px[l + N]) * t[l]);
        py[l] = rondHeelMetTeken(py[l] - (py[l] - py[l + N]) * t[l]);
      }
    }
  }
  // + 0.0 turns a -0 of the last level into +0, as rondHeel does.
  for (std::size_t l = 0; l < N; ++l) {
    uitX[l] = static_cast<float>(wx[l] + 0.0);
    uitY[l] = static_cast<float>(wy[l] + 0.0);
  }
}

#ifdef KURVEL_AVX
// The same pass with 256-bit vectors, N / 4 per coordinate. The rounding
// instruction in mode "nearest, ties to even" gives exactly what
// std::nearbyint gives under the default rounding mode; as in rondHeelMetTeken a
// zero keeps its sign until the last level, where adding +0 turns a -0
// into +0. Multiply and subtract stay separate instructions: this target
// has no fused multiply-add to contract them into.
// Rounded to a whole number, ties to even.
__attribute__((target("avx"))) inline __m256d rondAvx(__m256d v) {
  return _mm256_round_pd(v, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
}

template <std::size_t N>
__attribute__((target("avx"))) void banenAvx(const float* xs, const float* ys, int g, const double* t, double* wx,
                                             double* wy, float* uitX, float* uitY) {
  constexpr std::size_t V = N / 4;
  __m256d tv[V];
  for (std::size_t v = 0; v < V; ++v)
    tv[v] = _mm256_loadu_pd(t + 4 * v);
  for (int j = 0; j < g; ++j) {
    const double ax = xs[j], dx = ax - static_cast<double>(xs[j + 1]);
    const double ay = ys[j], dy = ay - static_cast<double>(ys[j + 1]);
    const __m256d vax = _mm256_set1_pd(ax), vdx = _mm256_set1_pd(dx);
    const __m256d vay = _mm256_set1_pd(ay), vdy = _mm256_set1_pd(dy);
    double* px = wx + static_cast<std::size_t>(j) * N;
    double* py = wy + static_cast<std::size_t>(j) * N;
    for (std::size_t v = 0; v < V; ++v) {
      _mm256_storeu_pd(px + 4 * v, rondAvx(_mm256_sub_pd(vax, _mm256_mul_pd(vdx, tv[v]))));
      _mm256_storeu_pd(py + 4 * v, rondAvx(_mm256_sub_pd(vay, _mm256_mul_pd(vdy, tv[v]))));
    }
  }
  for (int r = g - 2; r >= 0; --r) {
    double* px = wx;
    double* py = wy;
    // Entry j + 1 of this level is entry j of the next step: carried along.
    __m256d x[V], y[V];
    for (std::size_t v = 0; v < V; ++v) {
      x[v] = _mm256_loadu_pd(px + 4 * v);
      y[v] = _mm256_loadu_pd(py + 4 * v);
    }
    for (int j = 0; j <= r; ++j, px += N, py += N) {
      for (std::size_t v = 0; v < V; ++v) {
        const __m256d nx = _mm256_loadu_pd(px + N + 4 * v), ny = _mm256_loadu_pd(py + N + 4 * v);
        _mm256_storeu_pd(px + 4 * v, rondAvx(_mm256_sub_pd(x[v], _mm256_mul_pd(_mm256_sub_pd(x[v], nx), tv[v]))));
        _mm256_storeu_pd(py + 4 * v, rondAvx(_mm256_sub_pd(y[v], _mm256_mul_pd(_mm256_sub_pd(y[v], ny), tv[v]))));
        x[v] = nx;
        y[v] = ny;
      }
    }
  }
  const __m256d nul = _mm256_setzero_pd();
  for (std::size_t v = 0; v < V; ++v) {
    _mm_storeu_ps(uitX + 4 * v, _mm256_cvtpd_ps(_mm256_add_pd(_mm256_loadu_pd(wx + 4 * v), nul)));
    _mm_storeu_ps(uitY + 4 * v, _mm256_cvtpd_ps(_mm256_add_pd(_mm256_loadu_pd(wy + 4 * v), nul)));
  }
}
#endif

using Banen = void (*)(const float*, const float*, int, const double*, double*, double*, float*, float*);

struct Kernels {
  Banen vol, half;
};

constexpr Kernels Algemeen{banenAlgemeen<L>, banenAlgemeen<Half>};

Kernels kiesKernels() {
#ifdef KURVEL_AVX
  if (metAvx())
    return {banenAvx<L>, banenAvx<Half>};
#endif
  return Algemeen;
}

} // namespace

// Doubles of room beyond the working storage, to start it on a 64-byte
// boundary: the vector allocation is aligned to 16 bytes only, and a
// 32-byte load or store that straddles two cache lines costs the kernel
// about a quarter of its speed.
constexpr std::size_t Uitlijning = 64 / sizeof(double);

// From this much work on (samples times degree squared, about 50 us on one
// core) a second thread takes groups too, and one more for every further
// such share of the work; below it waking a thread costs more than it saves.
constexpr std::size_t Deelgrens = 400000;

// The most helper threads: the processors beyond the calling thread's, at
// most seven (a curve of degree 1,000 at High detail is some 10^8
// interpolations, 16 ms on one core).
std::size_t helpersMax() {
  const unsigned kernen = std::thread::hardware_concurrency();
  return kernen > 1 ? std::min<std::size_t>(kernen - 1, 7) : 0;
}

void Reeksevaluatie::Werkruimte::reserveer(int g) {
  const std::size_t nodig = static_cast<std::size_t>(std::max(g + 1, 1));
  if (werk.size() < 2 * nodig * L + Uitlijning)
    werk.resize(2 * nodig * L + Uitlijning);
  if (enkelX.size() < nodig) {
    enkelX.resize(nodig);
    enkelY.resize(nodig);
  }
}

// One evaluation as both threads see it: the groups go to whichever thread
// asks first, so a helper that wakes late simply takes fewer of them.
struct Reeksevaluatie::Opdracht {
  const float* xs;
  const float* ys;
  int g;
  const double* ts;
  std::size_t n;
  float* uitX;
  float* uitY;
  Banen vol, half;
  bool passen;
  std::atomic<std::size_t> volgende{0}; // first sample of the next group nobody took
};

void Reeksevaluatie::groepen(Werkruimte& w, Opdracht& o) {
  // X from the first 64-byte boundary, Y behind it: the room for one
  // coordinate is a multiple of 16 doubles, so Y starts on one too.
  const std::size_t voor =
      (Uitlijning - reinterpret_cast<std::uintptr_t>(w.werk.data()) / sizeof(double) % Uitlijning) % Uitlijning;
  double* const werkX = w.werk.data() + voor;
  double* const werkY = werkX + (w.werk.size() - Uitlijning) / 2;
  for (std::size_t k = o.volgende.fetch_add(L); k < o.n; k = o.volgende.fetch_add(L)) {
    const std::size_t m = std::min(L, o.n - k);
    const std::size_t breed = m <= Half ? Half : L;
    // A short last group repeats its first parameter in the idle lanes.
    double t[L];
    for (std::size_t l = 0; l < breed; ++l)
      t[l] = o.ts[k + (l < m ? l : 0)];
    if (o.passen && parametersPassen(t, breed)) {
      float bx[L], by[L];
      (breed == L ? o.vol : o.half)(o.xs, o.ys, o.g, t, werkX, werkY, bx, by);
      std::copy(bx, bx + m, o.uitX + k);
      std::copy(by, by + m, o.uitY + k);
    } else {
      for (std::size_t l = 0; l < m; ++l) {
        const Punt p = casteljau(o.xs, o.ys, o.g, o.ts[k + l], w.enkelX.data(), w.enkelY.data());
        o.uitX[k + l] = p.X;
        o.uitY[k + l] = p.Y;
      }
    }
  }
}

// The second thread: asleep until an evaluation offers it work. The offer
// is taken back when the calling thread has finished before the helper
// woke, so the caller never waits for a thread that was not scheduled; it
// waits only for a group the helper is computing.
class Reeksevaluatie::Helper {
public:
  explicit Helper(Reeksevaluatie& ev) : ev_(ev), draad_([this] { draai(); }) {}
  ~Helper() {
    stop_.store(true);
    signaal_.fetch_add(1, std::memory_order_release);
    signaal_.notify_one();
    draad_.join();
  }

  Werkruimte ruimte;

  void bied(Opdracht& o) {
    opdracht_ = &o;
    toestand_.store(Aangeboden, std::memory_order_release);
    signaal_.fetch_add(1, std::memory_order_release);
    signaal_.notify_one();
  }

  // After the caller's own groups: the offer withdrawn, or the helper's
  // groups finished.
  void klaar() {
    int verwacht = Aangeboden;
    if (toestand_.compare_exchange_strong(verwacht, Vrij, std::memory_order_acq_rel))
      return;
    for (int t = toestand_.load(std::memory_order_acquire); t != Vrij; t = toestand_.load(std::memory_order_acquire))
      toestand_.wait(t, std::memory_order_acquire);
  }

private:
  enum : int { Vrij, Aangeboden, Bezig };

  void draai() {
    unsigned gezien = 0;
    for (;;) {
      signaal_.wait(gezien, std::memory_order_acquire);
      gezien = signaal_.load(std::memory_order_acquire);
      if (stop_.load())
        return;
      int verwacht = Aangeboden;
      if (!toestand_.compare_exchange_strong(verwacht, Bezig, std::memory_order_acq_rel))
        continue; // taken back before this thread woke
      ev_.groepen(ruimte, *opdracht_);
      toestand_.store(Vrij, std::memory_order_release);
      toestand_.notify_one();
    }
  }

  Reeksevaluatie& ev_;
  Opdracht* opdracht_ = nullptr;
  std::atomic<int> toestand_{Vrij};
  std::atomic<unsigned> signaal_{0};
  std::atomic<bool> stop_{false};
  std::thread draad_; // last: it starts once everything above is set
};

Reeksevaluatie::Reeksevaluatie(Route route) : route_(route) {}

Reeksevaluatie::~Reeksevaluatie() = default;

void Reeksevaluatie::reserveer(int g) {
  eigen_.reserveer(g);
  for (const auto& h : helpers_)
    h->ruimte.reserveer(g);
}

void Reeksevaluatie::evalueer(const float* xs, const float* ys, int g, const double* ts, std::size_t n, float* uitX,
                              float* uitY) {
  if (g <= 0) {
    const float x = g == 0 ? xs[0] : 0.0f, y = g == 0 ? ys[0] : 0.0f;
    std::fill(uitX, uitX + n, x);
    std::fill(uitY, uitY + n, y);
    return;
  }
  static const Kernels snelst = kiesKernels();
  const Kernels& kernels = route_ == Route::Snelst ? snelst : Algemeen;
  const std::size_t gg = static_cast<std::size_t>(g);
  // A group at least for every thread, and enough work for each to pay for
  // its wake-up.
  static const std::size_t maxHelpers = helpersMax();
  const std::size_t werk = n * gg * gg;
  const std::size_t delen = std::min({maxHelpers, werk / Deelgrens, (n + L - 1) / L - 1});
  while (helpers_.size() < delen)
    helpers_.push_back(std::make_unique<Helper>(*this));
  reserveer(g);
  Opdracht o{xs,   ys,   g,           ts,           n,
             uitX, uitY, kernels.vol, kernels.half, coordinatenPassen(xs, g) && coordinatenPassen(ys, g)};
  for (std::size_t h = 0; h < delen; ++h)
    helpers_[h]->bied(o);
  groepen(eigen_, o);
  for (std::size_t h = 0; h < delen; ++h)
    helpers_[h]->klaar();
}

} // namespace kurvel
