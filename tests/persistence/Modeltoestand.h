/*
 * Copies a Kurvel's state into vectors, so that snapshots taken by van before and after an
 * operation can be compared with ==. Points are recorded twice, as reference and as value: the
 * references show an object that was replaced, the values one that was changed in place. PrintTo
 * gives googletest a short summary for a failed comparison.
 */
#pragma once
// The whole observable state of the model and the segment flag, point
// objects included, so a test can show that an operation changed nothing.
#include "editor/Kurvel.h"

#include <gtest/gtest.h>

#include <vector>

namespace kurvel::test {

struct Modeltoestand {
  bool segment = false;
  int grd = 0, ord = 0;
  std::vector<PuntRef> punten;
  std::vector<Punt> puntwaarden;
  std::vector<int> graden;
  std::vector<bool> merken;
  int tabelgrootte = -1;
  std::vector<std::vector<PuntRef>> stukken;
  std::vector<std::vector<Punt>> stukwaarden;

  static Modeltoestand van(const Kurvel& k) {
    const Coord& c = *k.c;
    Modeltoestand t;
    t.segment = k.segment;
    t.grd = c.grd();
    t.ord = c.ord();
    for (int i = 0; i <= c.puntenBovengrens(); ++i) {
      t.punten.push_back(c.Punten(i));
      // An empty slot gets a filler value, so that both lists keep the same indices.
      t.puntwaarden.push_back(c.Punten(i) ? *c.Punten(i) : Punt(-999, -999));
    }
    for (int i = 0; i <= c.SPGrdBovengrens(); ++i)
      t.graden.push_back(c.SPGrd(i));
    for (int i = 0; i <= c.inrechtBovengrens(); ++i)
      t.merken.push_back(c.inrecht(i));
    t.tabelgrootte = c.segmentenBovengrens1();
    for (int s = 0; s <= c.segmentenBovengrens2(); ++s) {
      t.stukken.emplace_back();
      t.stukwaarden.emplace_back();
      // Runs to the table's bound, not the piece's degree, so slots beyond the piece's last point
      // are compared too.
      for (int p = 0; p <= c.segmentenBovengrens1(); ++p) {
        const PuntRef& o = c.stukobject(p, s);
        t.stukken.back().push_back(o);
        t.stukwaarden.back().push_back(o ? *o : Punt(-999, -999));
      }
    }
    return t;
  }

  friend bool operator==(const Modeltoestand&, const Modeltoestand&) = default;
};

inline void PrintTo(const Modeltoestand& t, std::ostream* os) {
  *os << "segment " << t.segment << ", grd " << t.grd << ", ord " << t.ord << ", " << t.punten.size()
      << " point slots, " << t.stukken.size() << " pieces";
}

} // namespace kurvel::test
