#pragma once
#include "geometry/Afronding.h"
#include "geometry/Punt.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

namespace kurvel {

// The rounded de Casteljau evaluation as free functions over plain float
// arrays, shared by the engine, the drawing and the benchmarks.
//
// Every interpolated coordinate is a - (a - b) * t, computed in double
// precision from the Single values and rounded to a whole number (an exact
// half going to the even neighbour) before it is stored as a Single. Keep
// that form: (1 - t) * a + t * b, a fused multiply-add or skipping the
// rounding of the intermediate levels all change the points the editor
// draws, stores and splits at.

// One rounded de Casteljau step of one coordinate.
inline float interpoleer(double t, float a, float b) {
  return static_cast<float>(rondeStap(static_cast<double>(a), static_cast<double>(b), t));
}

// One rounded de Casteljau step from A towards B.
inline Punt interpoleer(double t, const Punt& A, const Punt& B) {
  return {interpoleer(t, A.X, B.X), interpoleer(t, A.Y, B.Y)};
}

// One level of the de Casteljau scheme in place: entry j becomes the rounded
// step from entry j towards j + 1, for j = 0 .. r. Applied for r = g - 1 down
// to 0, entry j holds point j of level g - r after the pass for r.
inline void casteljauNiveau(float* wx, float* wy, int r, double t) {
  for (int j = 0; j <= r; ++j) {
    wx[j] = interpoleer(t, wx[j], wx[j + 1]);
    wy[j] = interpoleer(t, wy[j], wy[j + 1]);
  }
}

// Subdivision at t of the curve of degree g >= 0 whose control points
// rx[0..g], ry[0..g] hold: afterwards lx[0..g], ly[0..g] hold the part from
// t = 0 to t and rx, ry the part from t to 1. Point k of the first part is
// the first point of level k, point k of the second the last of level
// g - k; both parts keep the old end points unrounded, and they meet in
// the same rounded point.
inline void verdeel(float* rx, float* ry, int g, double t, float* lx, float* ly) {
  if (g < 0)
    return;
  lx[0] = rx[0];
  ly[0] = ry[0];
  // The last entry of each level stays in place: later levels only
  // overwrite the entries below it.
  for (int r = g - 1; r >= 0; --r) {
    casteljauNiveau(rx, ry, r, t);
    lx[g - r] = rx[0];
    ly[g - r] = ry[0];
  }
}

// The point at t of the curve of degree g whose control points wx[0..g],
// wy[0..g] hold; the arrays serve as working storage and are overwritten.
// Degree 0 returns the single point unrounded; g < 0 gives (0, 0).
Punt casteljauInPlaats(float* wx, float* wy, int g, double t);

// The same for control points xs[0..g], ys[0..g], which stay unchanged;
// wx and wy (g + 1 entries each) are the working storage.
Punt casteljau(const float* xs, const float* ys, int g, double t, float* wx, float* wy);

// The points of one curve at many parameters, several parameters at once in
// the lanes of the processor's vector registers. Each sample is an
// independent de Casteljau run with every level rounded; the lanes only
// share the instructions, so every point equals, bit for bit, what
// casteljau gives for its t alone. Keeps its working storage between calls,
// so a redraw that evaluates the same degree again allocates nothing.
class Reeksevaluatie {
public:
  // Samples handled together by one pass over the levels.
  static constexpr std::size_t Baan = 16;

  // Which lanes: the widest the processor has, or the portable loop (which
  // the compiler vectorises as far as the base instruction set allows).
  enum class Route { Snelst, Algemeen };
  explicit Reeksevaluatie(Route route = Route::Snelst);
  ~Reeksevaluatie();
  Reeksevaluatie(const Reeksevaluatie&) = delete;
  Reeksevaluatie& operator=(const Reeksevaluatie&) = delete;

  // For k = 0 .. n - 1 the point at ts[k] of the curve of degree g over
  // xs[0..g], ys[0..g] into uitX[k], uitY[k]. The control points stay
  // unchanged; degree 0 gives the single point unrounded, g < 0 gives (0, 0).
  // A long run (a curve of high degree at fine detail) is shared with up to
  // seven more threads, as its length asks, each started at the first such
  // run and asleep in between;
  // each point is computed by one thread alone, so the results do not
  // depend on how the groups fell.
  void evalueer(const float* xs, const float* ys, int g, const double* ts, std::size_t n, float* uitX, float* uitY);

  // Room for degree g without allocating during evaluation.
  void reserveer(int g);

private:
  // One thread's working storage: the levels of both coordinates, X in the
  // first half, Y in the second, with a little room to start on a 64-byte
  // boundary, and the one-sample route's.
  struct Werkruimte {
    std::vector<double> werk;
    std::vector<float> enkelX, enkelY;
    void reserveer(int g);
  };
  struct Opdracht;
  class Helper;
  // Takes groups of the run until none is left.
  void groepen(Werkruimte& w, Opdracht& o);

  Route route_;
  Werkruimte eigen_;
  std::vector<std::unique_ptr<Helper>> helpers_;
};

} // namespace kurvel
