#pragma once
#include "geometry/Vlakvector.h"
#include "model/Coord.h"
#include "platform/Kleur.h"
#include "platform/Oppervlak.h"

#include <optional>
#include <vector>

namespace kurvel {

// A joint's measured continuity: the angle between its two tangents and,
// where both sides have a curvature, whether they agree (G2).
struct Verbindingsmaat {
  double hoek = 0;                     // degrees, 0 on a smooth joint
  std::optional<bool> gelijkeKromming; // empty: a side without curvature
};

// The joint at the end of piece a, with the piece that follows it; werk is
// working storage, kept by the caller so that a redraw allocates nothing.
std::optional<Verbindingsmaat> meet_verbinding(const Coord& c, int a, std::vector<Vlakvector>& werk);

// The kinds drawn on the joints: a square round a smooth joint, a diamond
// round a symmetric one (a corner keeps its plain disc); with the comb on,
// a ring round every smooth and symmetric joint, green where the curvature
// is continuous too and red where it jumps.
class Verbindingsbeeld {
public:
  void teken(Oppervlak& doek, const Coord& c, float straal, Kleur kleur, bool kam);

private:
  void figuur(Oppervlak& doek, const Punt& m, float r, int hoeken, double draai, Kleur kleur);
  std::vector<float> x_, y_;
  std::vector<Vlakvector> werk_;
};

} // namespace kurvel
