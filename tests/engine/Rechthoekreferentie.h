#pragma once
// The rectangle crossing search read plainly, through the public operations
// of the engine: one Horner sample at a time and the whole coefficient table
// rebuilt after every split. The tests compare the engine's search with it.
#include "editor/Kurvel.h"
#include "engine/Berns.h"
#include "engine/Casteljau.h"
#include "model/Coord.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace kurvel::test {

inline bool tussenRand(float q, float a, float b) {
  return (a <= q && q <= b) || (b <= q && q <= a);
}

struct Referentie {
  // Refuse the splits whose right part would be the piece itself; without
  // it the search is read word for word and may never end.
  bool voortgangsregel = true;
  // The most splits made before giving up; then afgebroken is set.
  int maxSplitsen = 1 << 30;
  bool afgebroken = false;
  int splitsen = 0;
  // Splits made whose right part equals the piece (only without the rule).
  int zonderVoortgangGemaakt = 0;

  bool zoek(Kurvel& k, const Punt& Bron, const Punt& doel) {
    Coord& c = *k.c;
    Casteljau& cast = *k.cast;
    Berns& b = *cast.b;
    bool gesplitst = false;
    struct Doorgang {
      bool doelAftrekken, xPolynoom;
    };
    for (const Doorgang d :
         {Doorgang{true, true}, Doorgang{true, false}, Doorgang{false, false}, Doorgang{false, true}}) {
      const Punt& P = d.doelAftrekken ? doel : Bron;
      b.maak_coefficienten();
      b.verschuif_coefficienten(P);
      for (int s = 0; s <= c.ord(); ++s) {
        float prev = 0;
        for (double t = 0; t <= 1; t = t + b.zoekstap) {
          const float v = static_cast<float>(d.xPolynoom ? b.x_op_spline(t, s) : b.y_op_spline(t, s));
          if ((v < 0 && prev > 0) || (v > 0 && prev < 0)) {
            const Punt Q = cast.punt_op_spline(t, s);
            const bool binnen = d.xPolynoom ? tussenRand(Q.Y, Bron.Y, doel.Y) : tussenRand(Q.X, Bron.X, doel.X);
            const bool stilstand = binnen && zonderVoortgang(k, t, s);
            if (binnen && !(voortgangsregel && stilstand)) {
              if (stilstand)
                ++zonderVoortgangGemaakt;
              if (splitsen == maxSplitsen) {
                afgebroken = true;
                return gesplitst;
              }
              ++splitsen;
              gesplitst = true;
              cast.splitsspline(t, s);
              s = s + 1;
              t = 0;
              b.maak_coefficienten();
              b.verschuif_coefficienten(P);
              prev = 0;
            } else {
              prev = v;
            }
          } else {
            prev = v;
          }
        }
      }
    }
    return gesplitst;
  }

  // Splits piece s at t on a copy of the model and compares the right part
  // with the piece.
  static bool zonderVoortgang(Kurvel& k, double t, int s) {
    Coord& c = *k.c;
    std::vector<Punt> voor;
    for (int i = 0; i <= c.SPGrd(s); ++i)
      voor.push_back(c.segmenten(i, s));
    std::vector<float> wx, wy;
    for (const Punt& p : voor)
      wx.push_back(p.X), wy.push_back(p.Y);
    const int g = c.SPGrd(s);
    std::vector<Punt> rechts(voor.size());
    rechts[static_cast<std::size_t>(g)] = voor.back();
    for (int r = g - 1; r >= 0; --r) {
      for (int j = 0; j <= r; ++j) {
        const double ax = wx[static_cast<std::size_t>(j)], bx = wx[static_cast<std::size_t>(j + 1)];
        const double ay = wy[static_cast<std::size_t>(j)], by = wy[static_cast<std::size_t>(j + 1)];
        wx[static_cast<std::size_t>(j)] = static_cast<float>(std::nearbyint(ax - (ax - bx) * t)) + 0.0f;
        wy[static_cast<std::size_t>(j)] = static_cast<float>(std::nearbyint(ay - (ay - by) * t)) + 0.0f;
      }
      rechts[static_cast<std::size_t>(r)] = Punt(wx[static_cast<std::size_t>(r)], wy[static_cast<std::size_t>(r)]);
    }
    return rechts == voor;
  }
};

// The piece table as bits: degree, mark, then every coordinate.
inline std::vector<std::uint32_t> tabelbits(const Coord& c) {
  std::vector<std::uint32_t> r;
  for (int s = 0; s <= c.ord(); ++s) {
    r.push_back(static_cast<std::uint32_t>(c.SPGrd(s)));
    r.push_back(c.inrecht(s) ? 1u : 0u);
    for (int i = 0; i <= c.SPGrd(s); ++i) {
      r.push_back(std::bit_cast<std::uint32_t>(c.stukpunt(i, s).X));
      r.push_back(std::bit_cast<std::uint32_t>(c.stukpunt(i, s).Y));
    }
  }
  return r;
}

} // namespace kurvel::test
