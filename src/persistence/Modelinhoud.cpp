#include "persistence/Modelinhoud.h"

namespace kurvel {

namespace {

// The model as the source of a curve file's records. A window that is split
// with nothing cut yet (ord 0) still shows the control points; the split
// form with 0 in record 1 would read back as control points, so such a
// state is stored in the unsplit form.
class Modelbron {
public:
  Modelbron(const Coord& c, bool segment) : c_(c), gesplitst_(!alsGeheleKromme(segment, c)) {}
  bool gesplitst() const { return gesplitst_; }
  int grd() const { return c_.grd(); }
  Punt punt(int i) const { return *c_.Punten(i); }
  int ord() const { return c_.ord(); }
  int tabelgrootte() const { return c_.rest + c_.grd(); }
  int graad(int s) const { return c_.SPGrd(s); }
  bool merk(int s) const { return c_.inrecht(s); }
  Punt stukpunt(int s, int p) const { return c_.segmenten(p, s); }
  // The tail is written only when some joint is not a corner.
  bool heeftVerbindingen() const {
    for (int s = 0; s <= c_.ord(); ++s)
      if (verbinding(s) != Verbindingssoort::Hoek)
        return true;
    return false;
  }
  Verbindingssoort verbinding(int s) const { return c_.verbindingen.soort(s); }

private:
  const Coord& c_;
  bool gesplitst_;
};

} // namespace

Inhoudsafdruk Modelinhoud::afdruk() const {
  Inhoudsafdruk a;
  schrijfRecords(Modelbron(omgeving_.model(), omgeving_.segmenteert()), a);
  return a;
}

Kurvelbestand Modelinhoud::beschrijving() const {
  return kurvelbestandVan(Modelbron(omgeving_.model(), omgeving_.segmenteert()));
}

void Modelinhoud::pasToe(const Kurvelbestand& k) {
  Coord& c = omgeving_.model();
  if (!k.gesplitst) {
    // The piece arrays stay as they were, to be re-created by the next cut.
    c.zet_orde(0);
    c.verbindingen.wis();
    c.zet_graad(k.grd);
    c.dimensioneer_punten();
    omgeving_.zetSegmenteren(false);
    for (int i = 0; i <= k.grd; ++i)
      c.zet_punt(k.punten[static_cast<std::size_t>(i)], i);
    return;
  }
  // The control-point list stays as it was: the split form does not hold it.
  int m = k.ord();
  c.zet_orde(m);
  omgeving_.zetSegmenteren(true);
  c.zet_graad(k.tabelgrootte - c.rest);
  c.dimensioneer_segmenten(k.tabelgrootte);
  for (int s = 0; s <= m; ++s)
    c.zet_SPGraad(s, k.graden[static_cast<std::size_t>(s)]);
  for (int s = 0; s <= m; ++s)
    c.zetrecht(s, k.merken[static_cast<std::size_t>(s)]);
  for (int s = 0; s <= m; ++s)
    for (int p = 0; p <= k.graden[static_cast<std::size_t>(s)]; ++p)
      c.zet_spline(p, s, k.stukken[static_cast<std::size_t>(s)][static_cast<std::size_t>(p)]);
  c.verbindingen.zetLijst(k.verbindingen);
}

} // namespace kurvel
