#include "editor/Kurvel.h"
#include "engine/Doektekening.h"

namespace kurvel {

namespace {

// The style of the canvas as the editor's fields hold it now.
Tekenstijl stijlVan(const Kurvel& k) {
  Tekenstijl s;
  s.datakleur = k.Datakleur;
  s.controlkleur = k.controlkleur;
  s.lijnkleur = k.lijnkleur;
  s.krommekleur = k.krommekleur;
  s.splinekleur = k.splinekleur;
  s.straal = k.Straal;
  s.mengkleuren = k.mengstat;
  s.kleuren = k.kleuren;
  return s;
}

} // namespace

// The canvas primitives are the picture's own (engine/Doektekening), so that
// a picture drawn without the editor has the same calls.
void Kurvel::teken_gekleurdpunt(int i, bool data) {
  kurvel::teken_gekleurdpunt(Doek, stijlVan(*this), *c->Punten(i), i, data);
}

void Kurvel::teken_splinepunt(int i, int j, bool data) {
  const Getoondstuk stuk = c->getoond(j);
  kurvel::teken_splinepunt(Doek, stijlVan(*this), stuk.punt(i), stuk.gemarkeerd(), data);
}

void Kurvel::teken_lijn(const Punt& P1, const Punt& P2, Kleur kleur, std::int32_t dikte) {
  kurvel::teken_lijn(Doek, P1, P2, kleur, dikte);
}

void Kurvel::teken_reeks_lijnen(const float* x, const float* y, std::size_t n, const Punt& vorige, Kleur kleur,
                                std::int32_t dikte) {
  kurvel::teken_reeks_lijnen(Doek, x, y, n, vorige, kleur, dikte);
}

} // namespace kurvel
