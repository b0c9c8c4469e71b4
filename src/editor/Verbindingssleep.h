#pragma once
#include "geometry/Punt.h"
#include "model/Coord.h"

#include <vector>

namespace kurvel {

// What a drag of a piece point moves besides the point and its coincident
// partner, so that the smooth and symmetric joints beside it keep their
// kind: dragging a joint moves the points on both sides of it along with it,
// dragging the point beside a joint places the point on the other side.
// Everything is computed from the positions at the press, so each stored
// point is rounded once, however many moves the drag has.
class Verbindingssleep {
public:
  // At the press: point i of piece s is dragged, and point i2 of piece s2
  // (s2 -1: none) moves with it because it coincides.
  Verbindingssleep(const Coord& c, int s, int i, int s2, int i2);

  // Nothing to keep: every joint beside the point is a corner.
  bool leeg() const { return mee_.empty() && partners_.empty(); }
  // After the dragged point was stored: the points that follow it.
  void pasToe(Coord& c) const;

private:
  struct Meeschuiver {
    int stuk, index;
    Punt begin;
  };
  struct Partner {
    int stuk, index;
    Punt begin;
    int verbindingStuk, verbindingIndex; // the joint
    int graadGesleept, graadPartner;
    Verbindingssoort soort;
  };
  int stuk_, index_;
  Punt beginGesleept_;
  std::vector<Meeschuiver> mee_;
  std::vector<Partner> partners_;
};

} // namespace kurvel
