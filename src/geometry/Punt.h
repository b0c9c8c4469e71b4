#pragma once
#include <memory>

namespace kurvel {

// A mutable planar point with Single coordinates in canvas units. The model
// shares its stored points by reference (PuntRef); evaluation results are
// plain values owned by the caller.
struct Punt {
  float X = 0;
  float Y = 0;

  Punt() = default;
  Punt(float x, float y) : X(x), Y(y) {}

  void vulpunt(float Xco, float Yco) {
    X = Xco;
    Y = Yco;
  }

  friend bool operator==(const Punt& a, const Punt& b) { return a.X == b.X && a.Y == b.Y; }
};

using PuntRef = std::shared_ptr<Punt>;

inline PuntRef nieuwPunt(float x = 0, float y = 0) {
  return std::make_shared<Punt>(x, y);
}

} // namespace kurvel
