#include "editor/Decimaaltekst.h"
#include "editor/Klikmodi.h"
#include "editor/Kurvel.h"

#include "engine/Berns.h"

#include <string>

namespace kurvel {

namespace {

constexpr int Links = 1;
constexpr int Rechts = 2;
constexpr int ShiftToets = 1; // in the shift state
constexpr int Ctrl = 2;
constexpr int Alt = 4;
constexpr int Midden = 4; // the middle button
// The marker of a split click.
constexpr Kleur Markeerkleur = rgb(225, 0, 0);
// The step of a drag drawn coarsely.
constexpr double GroveStap = 0.25;

// Before the first cut the engine's searches must see the whole curve, which
// is what the canvas shows; they tell the modes apart by the segment flag.
class AlsOngesplitst {
public:
  explicit AlsOngesplitst(bool& segment) : segment_(segment), oud_(segment) { segment_ = false; }
  ~AlsOngesplitst() { segment_ = oud_; }
  AlsOngesplitst(const AlsOngesplitst&) = delete;
  AlsOngesplitst& operator=(const AlsOngesplitst&) = delete;

private:
  bool& segment_;
  bool oud_;
};

} // namespace

bool Kurvel::opStukken() const {
  return !alsGeheleKromme(segment, *c);
}

void Kurvel::MouseDown(int Button, int Shift, float X, float Y) {
  const Nawerk nawerk(*this);
  meld([](Functie& f) { f.vergeetKlik(); });
  muispositie_ = Punt(X, Y);
  // The middle button (or Space and the left one) pans in every mode.
  if (Button == Midden) {
    aanzicht.beginSchuiven(X, Y);
    return;
  }
  // Escape's rest lasts while the curve is in pieces.
  if (klikrust.actief() && !(segment && opStukken()))
    klikrust.wis();
  // The point commands come first: with Ctrl, or armed from the menu.
  if ((Shift & Ctrl) && (Button == Links || Button == Rechts)) {
    for (const auto& f : functies_)
      if (f->ctrlKlik(Button, X, Y))
        return;
    return;
  }
  if (Button == Links && eenmalig_) {
    // An armed one-shot click is used up by this click.
    Klikmodus* modus = eenmalig_;
    eenmalig_ = nullptr;
    modus->klik(X, Y, Shift);
    toonModus();
    return;
  }
  if (Button == Links) {
    klikmodus().klik(X, Y, Shift);
    return;
  }

  if (Button == Rechts) {
    // A second press before a release must not lose the saved step.
    if (!slependetail && !stapVerlaagd_) {
      oudestap = cast->STAP;
      cast->STAP = GroveStap;
      stapVerlaagd_ = true;
    }
    puntGedrukt_ = true;
    sleepOpStukken_ = opStukken();
    if (sleepOpStukken_) {
      cast->circkel_zoeken_voor_spline(X, Y);
      puntGekozen_ = true;
      // The joints beside the point and the t cursor follow the piece dragged.
      meld([this](Functie& f) { f.stukGegrepen(cast->beweegorde); });
    } else {
      // Without control points there is nothing to select or to move.
      puntGekozen_ = c->grd() >= 0;
      if (puntGekozen_) {
        AlsOngesplitst ongesplitst(segment);
        cast->circkel_zoeken(X, Y);
      }
    }
  }
}

Klikmodi::Klikmodi(Kurvel& k)
    : punten(k, "", false, &Kurvel::klikPunt),
      rechthoek(k, gewapendeHint("Rechthoek: sleep met de linkerknop een rechthoek over de kromme"), true,
                &Kurvel::klikRechthoek),
      graad(k, gewapendeHint("VerhoogGraad: klik bij de spline waarvan de graad omhoog moet"), true,
            &Kurvel::klikGraad),
      splitsen(k, gewapendeHint("Splitsen: klik op de kromme waar ze gesplitst moet worden"), true,
               &Kurvel::klikSplits),
      rust(k, "Punten zetten op de stukken: een klik voegt een punt in de controlepolygoon in", false,
           &Kurvel::klikRust) {}

void Kurvelmodus::klik(float X, float Y, int Shift) {
  (k_.*klik_)(X, Y, Shift);
}

void Kurvel::klikRechthoek(float X, float Y, int /*Shift*/) {
  // Nothing is drawn until the mouse moves.
  beginpunt = Punt(X, Y);
  eindpunt = Punt(X, Y);
  rechthoekGedrukt_ = true;
}

void Kurvel::klikRust(float X, float Y, int /*Shift*/) {
  // A point inserted into the control polygon, as Ctrl + left click does.
  for (const auto& f : functies_)
    if (f->ctrlKlik(Links, X, Y))
      return;
}

void Kurvel::klikPunt(float X, float Y, int Shift) {
  meld([X, Y](Functie& f) { f.voorKlik(X, Y); });
  const Punt p = landing(X, Y, Shift, true);
  c->voeg_toe(nieuwPunt(p.X, p.Y));
  herteken();
  meng.Refresh();
}

void Kurvel::klikGraad(float X, float Y, int /*Shift*/) {
  meld([X, Y](Functie& f) { f.voorKlik(X, Y); });
  if (opStukken()) {
    cast->zoek_punten(X, Y);
    c->spline_toevoegen(cast->beweegorde);
  } else if (c->grd() >= 0) {
    // Not cut yet: the one piece is the whole curve.
    c->toevoegen();
  }
  naStukklik(X, Y);
}

void Kurvel::klikSplits(float X, float Y, int /*Shift*/) {
  meld([X, Y](Functie& f) { f.voorKlik(X, Y); });
  if (opStukken() || c->grd() >= 0) {
    // The marker uses the fill the last drawn point left on the canvas.
    Doek.Circle(X, Y, static_cast<float>(Straal), Markeerkleur);
    // The search appends the new piece's slot; a refused split takes the
    // model back to what it was before.
    const Kurvelbestand voor = ops->beschrijving();
    const bool segmentVoor = segment;
    double t = cast->zoek_juiste_t0(X, Y);
    const char dec = venster.decimaalteken();
    if (printt)
      bericht("De waarde van t is " + decimaaltekst(t, dec, 15, "0"));
    if (!(t >= 0.0 && t <= 1.0)) {
      // Outside the piece's range the halves would extend it beyond its
      // ends: the curve would change shape, which a split never does.
      ops->pasToe(voor);
      segment = segmentVoor;
      bericht("De gevonden waarde van t is " + decimaaltekst(t, dec, 15, "0") +
              "; die ligt buiten 0 tot 1, dus de kromme wordt daar niet gesplitst.");
      cast->Splinerefresh();
      return;
    }
    cast->splits(t, X, Y);
  }
  naStukklik(X, Y);
}

void Kurvel::naStukklik(float X, float Y) {
  // The t cursor follows the piece clicked.
  meld([X, Y](Functie& f) { f.stukGeklikt(X, Y); });
  // Recorded also when the model refused with a message of its own. The
  // piece view also before the first cut (it then shows the whole curve),
  // so that an armed degree-raise mode stays armed for the next click.
  ops->save();
  herteken();
}

Klikmodus& Kurvel::klikmodus() {
  if (eenmalig_)
    return *eenmalig_;
  if (Rechthoek)
    return klikmodi_->rechthoek;
  if (segment && VerhoogGraad)
    return klikmodi_->graad;
  if (segment)
    return klikrust.actief() ? static_cast<Klikmodus&>(klikmodi_->rust) : klikmodi_->splitsen;
  return klikmodi_->punten;
}

Punt Kurvel::landing(float X, float Y, int Shift, bool nieuw) {
  const Punt muis(X, Y);
  Uitlijnbron bron(*c);
  bron.straal = static_cast<float>(Straal);
  if (nieuw) {
    if (c->grd() >= 0)
      bron.buur = *c->Punten(c->grd());
  } else if (sleepOpStukken_) {
    // A history step during the drag may have taken the point away.
    if (cast->beweegorde < 0 || cast->beweegorde > c->ord() || cast->index < 0 ||
        cast->index > c->SPGrd(cast->beweegorde))
      return muis;
    bron.stukken = true;
    bron.stuk = cast->beweegorde;
    bron.index = cast->index;
    bron.stuk2 = cast->orde2;
    bron.index2 = cast->index2;
    const int g = c->SPGrd(bron.stuk);
    if (bron.index > 0)
      bron.buur = c->stukpunt(bron.index - 1, bron.stuk);
    else if (g >= 1)
      bron.buur = c->stukpunt(1, bron.stuk);
  } else {
    if (cast->index < 0 || cast->index > c->grd())
      return muis;
    bron.index = cast->index;
    if (bron.index > 0)
      bron.buur = *c->Punten(bron.index - 1);
    else if (c->grd() >= 1)
      bron.buur = *c->Punten(1);
  }
  for (const auto& f : functies_)
    if (const std::optional<Punt> p = f->landing(muis, bron, (Shift & ShiftToets) != 0, (Shift & Alt) != 0))
      return *p;
  return muis;
}

void Kurvel::MouseMove(int Button, int Shift, float X, float Y) {
  muispositie_ = Punt(X, Y);
  // Every move of a drag redraws the whole picture; nothing is allocated here.
  if ((Button & Midden) && aanzicht.schuift()) {
    Doek.Cls();
    aanzicht.schuif(X, Y);
    Doek.Refresh();
    // The mouse is over the grabbed point again.
    muisOver(aanzicht.greep()->X, aanzicht.greep()->Y);
    return;
  }
  muisOver(X, Y);
  if (Button == 0) {
    toonAanwijzer(X, Y);
  } else if (Button == Links) {
    if (Rechthoek && rechthoekGedrukt_)
      rubberband(X, Y);
  } else if (Button == Rechts) {
    // A drag whose curve changed form meanwhile has nothing left to move.
    if (!puntGekozen_ || sleepOpStukken_ != opStukken())
      return;
    const Punt p = landing(X, Y, Shift, false);
    if (sleepOpStukken_) {
      cast->verplaats_spline(p.X, p.Y);
      meld([](Functie& f) { f.stukpuntVerplaatst(); });
      cast->Splinerefresh();
    } else {
      cast->beweeg(p.X, p.Y);
    }
  }
}

void Kurvel::rubberband(float X, float Y) {
  if (!beginpunt || !eindpunt)
    return;
  // Invert mode: drawing the old outline again wipes it.
  Doek.setFillStyle(Oppervlak::FillTransparent);
  Doek.setDrawMode(Oppervlak::DrawModeInvert);
  Doek.Line(beginpunt->X, beginpunt->Y, eindpunt->X, eindpunt->Y, krommekleur, true);
  eindpunt->vulpunt(X, Y);
  Doek.Line(beginpunt->X, beginpunt->Y, eindpunt->X, eindpunt->Y, krommekleur, true);
}

void Kurvel::MouseUp(int Button, int Shift, float X, float Y) {
  const Nawerk nawerk(*this);
  if (Button == Midden) {
    aanzicht.eindeSchuiven();
    return;
  }
  if (Button == Links) {
    if (!rechthoekGedrukt_ || !beginpunt || !eindpunt)
      return;
    rechthoekGedrukt_ = false;
    if (!Rechthoek) {
      // The mode was switched off during the drag: only end the rubber band,
      // so that later drawing is not left in invert mode.
      Doek.setDrawMode(Oppervlak::DrawModeCopy);
      herteken();
      return;
    }
    rubberband(X, Y); // the last outline stays drawn
    Doek.setDrawMode(Oppervlak::DrawModeCopy);
    // Before the first cut the whole curve becomes the one piece to search.
    if (!opStukken())
      c->maak_segmententelsel();
    knop.MengFuncties.setValue(0);
    // An empty curve has nothing to cross.
    bool ok = c->grd() >= 0 && cast->b->teken_alle_segmenten(*beginpunt, *eindpunt);
    if (ok) {
      segment = true;
      cast->kleursegmenten(*beginpunt, *eindpunt);
      herteken();
      knop.MengFuncties.setVisible(false);
      knop.SplineRechthoek.setValue(0);
      Rechthoek = false;
    } else {
      // Rectangle mode stays for another try. Spline mode chosen before the
      // first cut redraws as pieces too, as every other gesture in it does.
      herteken();
    }
    if (tekenvierkant) {
      // Stays on the canvas until the next redraw.
      Doek.setFillStyle(Oppervlak::FillTransparent);
      Doek.Line(beginpunt->X, beginpunt->Y, eindpunt->X, eindpunt->Y, Datakleur, true);
    }
    ops->save();
    toonModus(); // a rectangle that cut ends the rectangle mode
    return;
  }

  if (Button == Rechts) {
    // A release without a press on the canvas has no drag to end.
    if (!puntGedrukt_)
      return;
    puntGedrukt_ = false;
    if (stapVerlaagd_) {
      cast->STAP = oudestap;
      stapVerlaagd_ = false;
    }
    bool gekozen = puntGekozen_;
    puntGekozen_ = false;
    if (sleepOpStukken_ != opStukken()) {
      // A history step from the keyboard turned the curve into pieces or
      // back during the drag: the selection belongs to the earlier curve, so
      // nothing is stored; the release shows the curve as it is now.
      cast->index2 = -1;
      cast->orde2 = -1;
      herteken();
    } else if (!sleepOpStukken_) {
      if (gekozen && cast->index >= 0 && cast->index <= c->grd()) {
        const Punt p = landing(X, Y, Shift, false);
        c->Punten(cast->index)->vulpunt(p.X, p.Y);
      }
      herteken();
    } else {
      const Punt p = landing(X, Y, Shift, false);
      c->bewaar_spline(p, cast->index, cast->beweegorde);
      if (cast->index2 > -1) {
        c->bewaar_spline(p, cast->index2, cast->orde2);
        cast->index2 = -1;
        cast->orde2 = -1;
      }
      // An end point is snapped twice, any other point once.
      if (cast->index == 0 || cast->index == c->SPGrd(cast->beweegorde))
        cast->zoek_datapunt();
      cast->zoek_datapunt();
      // The joints beside it, also after the end point snapped.
      meld([](Functie& f) { f.stukpuntVerplaatst(); });
      herteken();
      beideslp = true;
      item.Slepen2Punten.setChecked(true);
    }
    meld([](Functie& f) { f.sleepLosgelaten(); });
    ops->save();
    muisOver(X, Y);
  }
}

void Kurvel::DblClick(int Button, int Shift, float X, float Y) {
  // Anything but a plain left double click whose first press a feature
  // kept is a press as before.
  Functie* neemt = nullptr;
  if (Button == Links && Shift == 0 && !eenmalig_ && !Rechthoek)
    for (const auto& f : functies_)
      if (f->neemtDubbelklik()) {
        neemt = f.get();
        break;
      }
  if (!neemt) {
    MouseDown(Button, Shift, X, Y);
    return;
  }
  const Nawerk nawerk(*this);
  neemt->dubbelklik(X, Y);
  toonModus();
}

} // namespace kurvel
