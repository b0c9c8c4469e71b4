#include "engine/Doektekening.h"

#include "engine/Casteljau.h"
#include "engine/Tekenomgeving.h"
#include "geometry/Afronding.h"

namespace kurvel {

namespace {

// Fill and outline of a point marker. FillStyle and FillColor are left as
// set: the split marker drawn later relies on them.
void teken_schijf(Oppervlak& doek, const Punt& p, std::int32_t straal, Kleur kleur) {
  doek.setFillStyle(Oppervlak::FillSolid);
  doek.setFillColor(kleur);
  doek.Circle(p.X, p.Y, static_cast<float>(straal), kleur);
}

// The engine's surroundings for one picture: the model, the style and the
// surface, with nothing to report and no command states to set.
class Beeldomgeving : public Tekenomgeving {
public:
  Beeldomgeving(Oppervlak& doek, Coord& c, bool stukken, const Tekenstijl& stijl, Doeklagen* lagen)
      : doek_(doek), c_(c), stukken_(stukken), stijl_(stijl), lagen_(lagen) {}

  Coord& model() override { return c_; }
  bool segmenteert() const override { return stukken_; }
  bool beideSlepen() const override { return false; }
  std::int32_t straal() const override { return stijl_.straal; }
  void bericht(const std::string& /*tekst*/) override {}
  Kleur kleurKromme() const override { return stijl_.krommekleur; }
  Kleur kleurSpline() const override { return stijl_.splinekleur; }
  Kleur kleurLijn() const override { return stijl_.lijnkleur; }
  void wisDoek() override { doek_.Cls(); }
  void teken_gekleurdpunt(int i, bool data) override {
    kurvel::teken_gekleurdpunt(doek_, stijl_, *c_.Punten(i), i, data);
  }
  void teken_splinepunt(int i, int j, bool data) override {
    const Getoondstuk stuk = c_.getoond(j);
    kurvel::teken_splinepunt(doek_, stijl_, stuk.punt(i), stuk.gemarkeerd(), data);
  }
  void teken_lijn(const Punt& P1, const Punt& P2, Kleur kleur, std::int32_t dikte) override {
    kurvel::teken_lijn(doek_, P1, P2, kleur, dikte);
  }
  void teken_reeks_lijnen(const float* x, const float* y, std::size_t n, const Punt& vorige, Kleur kleur,
                          std::int32_t dikte) override {
    kurvel::teken_reeks_lijnen(doek_, x, y, n, vorige, kleur, dikte);
  }
  void krommestanden() override {
    if (lagen_)
      lagen_->naKromme(doek_);
  }
  void stukstanden() override {
    if (lagen_)
      lagen_->naStukken(doek_);
  }

private:
  Oppervlak& doek_;
  Coord& c_;
  bool stukken_;
  const Tekenstijl& stijl_;
  Doeklagen* lagen_;
};

} // namespace

void teken_gekleurdpunt(Oppervlak& doek, const Tekenstijl& stijl, const Punt& p, int i, bool data) {
  Kleur kleur = stijl.controlkleur;
  if (data)
    kleur = stijl.datakleur;
  else if (stijl.mengkleuren)
    // i is never negative, so the remainder lies in 0..7.
    kleur = stijl.kleuren[static_cast<std::size_t>(i % 8)];
  teken_schijf(doek, p, stijl.straal, kleur);
}

void teken_splinepunt(Oppervlak& doek, const Tekenstijl& stijl, const Punt& p, bool gemarkeerd, bool data) {
  Kleur kleur = stijl.splinekleur;
  if (gemarkeerd)
    kleur = data ? stijl.datakleur : stijl.controlkleur;
  teken_schijf(doek, p, stijl.straal, kleur);
}

void teken_lijn(Oppervlak& doek, const Punt& P1, const Punt& P2, Kleur kleur, std::int32_t dikte) {
  // A factor below 1 would lose the pen width on the way back.
  const std::int32_t factor = dikte < 1 ? 1 : dikte;
  const int breedte = doek.DrawWidth();
  const std::int64_t breed = static_cast<std::int64_t>(breedte) * factor;
  if (breed <= 32767) {
    // Not clamped: dividing back and rounding gives exactly the width from
    // before, so it is set again without the division (once per segment).
    if (factor != 1)
      doek.setDrawWidth(static_cast<int>(breed));
    doek.Line(P1.X, P1.Y, P2.X, P2.Y, kleur);
    if (factor != 1)
      doek.setDrawWidth(breedte);
    return;
  }
  doek.setDrawWidth(static_cast<int>(breed > 32767 ? 32767 : breed));
  doek.Line(P1.X, P1.Y, P2.X, P2.Y, kleur);
  // Divided back and rounded: for a whole factor this is the width from before.
  doek.setDrawWidth(static_cast<int>(naarLong(static_cast<double>(doek.DrawWidth()) / factor)));
}

void teken_reeks_lijnen(Oppervlak& doek, const float* x, const float* y, std::size_t n, const Punt& vorige, Kleur kleur,
                        std::int32_t dikte) {
  const std::int32_t factor = dikte < 1 ? 1 : dikte;
  const int breedte = doek.DrawWidth();
  if (static_cast<std::int64_t>(breedte) * factor > 32767) {
    // A clamped width comes back changed after every segment: one by one.
    Punt voor = vorige;
    for (std::size_t k = 0; k < n; ++k) {
      const Punt p(x[k], y[k]);
      teken_lijn(doek, p, voor, kleur, dikte);
      voor = p;
    }
    return;
  }
  // Unclamped, teken_lijn leaves the width as it found it: it is set once
  // for the whole run.
  doek.setDrawWidth(breedte * factor);
  doek.Lines(x, y, n, vorige.X, vorige.Y, kleur);
  doek.setDrawWidth(breedte);
}

void teken_doekbeeld(Oppervlak& doek, Coord& c, bool stukken, const Tekenstijl& stijl, Doeklagen* lagen) {
  Beeldomgeving omgeving(doek, c, stukken, stijl, lagen);
  Casteljau cast(omgeving);
  cast.STAP = stijl.stap;
  if (stukken)
    cast.Splinerefresh();
  else
    cast.Drefresh();
}

} // namespace kurvel
