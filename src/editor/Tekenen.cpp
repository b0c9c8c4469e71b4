#include "editor/Kurvel.h"
#include "geometry/Afronding.h"

#include <cstdint>

namespace kurvel {

namespace {

// Fill and outline of a point marker. FillStyle and FillColor are left as
// set: the split marker drawn later relies on them.
void teken_schijf(Oppervlak& doek, const Punt& p, std::int32_t straal, Kleur kleur) {
  doek.setFillStyle(Oppervlak::FillSolid);
  doek.setFillColor(kleur);
  doek.Circle(p.X, p.Y, static_cast<float>(straal), kleur);
}

} // namespace

void Kurvel::teken_gekleurdpunt(int i, bool data) {
  Kleur kleur = controlkleur;
  if (data)
    kleur = Datakleur;
  else if (mengstat)
    // i is never negative, so the remainder lies in 0..7.
    kleur = kleuren[static_cast<std::size_t>(i % 8)];
  teken_schijf(Doek, *c->Punten(i), Straal, kleur);
}

void Kurvel::teken_splinepunt(int i, int j, bool data) {
  const Getoondstuk stuk = c->getoond(j);
  Kleur kleur = splinekleur;
  if (stuk.gemarkeerd())
    kleur = data ? Datakleur : controlkleur;
  teken_schijf(Doek, stuk.punt(i), Straal, kleur);
}

void Kurvel::teken_lijn(const Punt& P1, const Punt& P2, Kleur kleur, std::int32_t dikte) {
  // A factor below 1 would lose the pen width on the way back.
  const std::int32_t factor = dikte < 1 ? 1 : dikte;
  const int breedte = Doek.DrawWidth();
  const std::int64_t breed = static_cast<std::int64_t>(breedte) * factor;
  if (breed <= 32767) {
    // Not clamped: dividing back and rounding gives exactly the width from
    // before, so it is set again without the division (once per segment).
    if (factor != 1)
      Doek.setDrawWidth(static_cast<int>(breed));
    Doek.Line(P1.X, P1.Y, P2.X, P2.Y, kleur);
    if (factor != 1)
      Doek.setDrawWidth(breedte);
    return;
  }
  Doek.setDrawWidth(static_cast<int>(breed > 32767 ? 32767 : breed));
  Doek.Line(P1.X, P1.Y, P2.X, P2.Y, kleur);
  // Divided back and rounded: for a whole factor this is the width from before.
  Doek.setDrawWidth(static_cast<int>(naarLong(static_cast<double>(Doek.DrawWidth()) / factor)));
}

void Kurvel::teken_reeks_lijnen(const float* x, const float* y, std::size_t n, const Punt& vorige, Kleur kleur,
                                std::int32_t dikte) {
  const std::int32_t factor = dikte < 1 ? 1 : dikte;
  const int breedte = Doek.DrawWidth();
  if (static_cast<std::int64_t>(breedte) * factor > 32767) {
    // A clamped width comes back changed after every segment: one by one.
    Punt voor = vorige;
    for (std::size_t k = 0; k < n; ++k) {
      const Punt p(x[k], y[k]);
      teken_lijn(p, voor, kleur, dikte);
      voor = p;
    }
    return;
  }
  // Unclamped, teken_lijn leaves the width as it found it: it is set once
  // for the whole run.
  Doek.setDrawWidth(breedte * factor);
  Doek.Lines(x, y, n, vorige.X, vorige.Y, kleur);
  Doek.setDrawWidth(breedte);
}

} // namespace kurvel
