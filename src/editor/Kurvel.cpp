#include "editor/Kurvel.h"

#include "editor/Bestandsmeldingen.h"
#include "editor/Kleurtjes.h"
#include "editor/Klikmodi.h"

#include <algorithm>

namespace kurvel {

Werkbalkknoppen::Werkbalkknoppen(Werkbalk& tb)
    : undo(tb.Buttons("undo")), redo(tb.Buttons("redo")), MengFuncties(tb.Buttons("MengFuncties")),
      Graad(tb.Buttons("Graad")), SplinePunt(tb.Buttons("SplinePunt")), SplineRechthoek(tb.Buttons("SplineRechthoek")),
      SplineHelft(tb.Buttons("SplineHelft")) {}

Menuitems::Menuitems(Menubalk& menu)
    : Mengfuncties(menu.item("mntBewerkenMengfuncties")), Delete(menu.item("mntBewerkenDelete")),
      Undo(menu.item("mntBewerkenUndo")), Redo(menu.item("mntBewerkenRedo")),
      DetailLow(menu.item("mntOptiesDetailLow")), DetailMedium(menu.item("mntOptiesDetailMedium")),
      DetailHigh(menu.item("mntOptiesDetailHigh")), SlepenDetail(menu.item("mntOptiesSlepenDetail")),
      Slepen2Punten(menu.item("mntOptiesSlepen2Punten")), Print(menu.item("mntOptiesPrint")),
      TekenVierkant(menu.item("mntOptiesTekenVierkant")) {}

Kurvel::Kurvel(Hoofdvenster& v, Instellingenvenster& instellingenvenster, Bestandssysteem& bestandssysteem)
    : document(*this), venster(v), Doek(v.Doek()), meng(v.meng()), Tb(v.Tb()), menu(v.menu()), fs(bestandssysteem),
      knop(Tb), item(menu), klikmodi_(std::make_unique<Klikmodi>(*this)), instellingenvenster_(instellingenvenster),
      mengluisteraar_(*this) {
  venster.zetLuisteraar(this);
  Doek.zetLuisteraar(this);
  meng.zetLuisteraar(&mengluisteraar_);
}

Kurvel::~Kurvel() {
  venster.zetLuisteraar(nullptr);
  Doek.zetLuisteraar(nullptr);
  meng.zetLuisteraar(nullptr);
}

void Kurvel::neemFunctie(std::unique_ptr<Functie> functie) {
  functies_.push_back(std::move(functie));
}

void Kurvel::registreerOverlay(Overlayplek plek, Overlayplaats plaats, Overlay& overlay) {
  // Kept sorted by place, an overlay of the same place after those before it.
  auto na = std::find_if(overlays_.begin(), overlays_.end(), [&](const Geregistreerd& g) {
    return g.plek == plek && static_cast<int>(g.plaats) > static_cast<int>(plaats);
  });
  overlays_.insert(na, Geregistreerd{plek, plaats, &overlay});
}

void Kurvel::tekenOverlays(Overlayplek plek) {
  for (const Geregistreerd& g : overlays_)
    if (g.plek == plek)
      g.overlay->teken();
}

void Kurvel::MouseWheel(int dx, int dy, int Shift, float X, float Y) {
  for (const auto& f : functies_)
    if (f->wiel(dx, dy, Shift, X, Y))
      return;
}

void Kurvel::wisDoek() {
  Doek.Cls();
  tekenOverlays(Overlayplek::Ondergrond);
}

void Kurvel::tIngevoerd(const std::string& tekst) {
  for (const auto& f : functies_)
    if (f->tIngevoerd(tekst))
      return;
}

Kleurtjes& Kurvel::kleurtjes() {
  if (!kleurtjes_)
    kleurtjes_ = std::make_unique<Kleurtjes>(*this, instellingenvenster_, fs);
  return *kleurtjes_;
}

void Kurvel::bericht(const std::string& tekst) {
  venster.MsgBox(tekst, std::string(VensterTitel));
}
void Kurvel::berichtZonderTitel(const std::string& tekst) {
  venster.MsgBox(tekst, std::nullopt);
}
int Kurvel::vraag(const std::string& tekst, const std::vector<std::string>& knoppen) {
  return venster.MsgBoxKeuze(tekst, std::string(VensterTitel), knoppen);
}

void Kurvel::Initialize() {
  // The engine reads the model's degree when it is made, and the settings
  // dialog needs the history object, so the order matters.
  c = std::make_unique<Coord>(*this);
  cast = std::make_unique<Casteljau>(*this);
  ops = std::make_unique<Opslag>(*this, fs);
  graad = static_cast<float>(c->grd());
  if (!kleurtjes().file_bestaat)
    kleurtjes().toonModaal();
  lees_instellingen();
  vul_kleuren();
  segment = false;
  Doek.setBackColor(doekkleur);
  mntBeeldNormaal_Click();
  printt = false;
  meng.Move(0, 0, 0, 0);
  VerhoogGraad = false;
  Rechthoek = false;
  slependetail = true;
  beideslp = true;
  CD.DefaultExt = ".kvl";
  CD.Filter = BestandsFilter;
  // The menu item starts unchecked, so this switches the outline on.
  mntOptiesTekenVierkant_Click();
  Schaal = 2;
  toonModus();
}

void Kurvel::Load() {
  Doek.Move(0, 0, venster.Width(), venster.Height());
  maak_undomap();
  ops->save();
  // The document starts as the empty curve; a state taken up from an
  // interrupted run differs from it, so it counts as unsaved work.
  document.begin("");
  // A run that ended without Exit left its history: its last state can be
  // taken up again, as entry 2.
  if (ops->biedHerstelAan()) {
    if (segment)
      cast->Splinerefresh();
    else
      cast->Drefresh();
  }
  naGebeurtenis();
}

void Kurvel::Resize() {
  // The canvas keeps its logical extent, so the drawing stretches; with
  // equal scale it shows more or less of the plane instead.
  Doek.Move(0, 0, venster.Width(), venster.Height());
  aanzicht.naNieuweGrootte();
  herteken();
}

void Kurvel::Paint() {
  // The window system may ask for a repaint before start-up has made the model.
  if (!c || !cast)
    return;
  if (opStukken()) {
    herteken();
    return;
  }
  // A repaint shows the curve whole until the first cut, also once
  // splitting has been chosen, with the blending panel when it is on.
  cast->Drefresh();
  if (mengstat)
    teken_meng();
}

void Kurvel::herteken() {
  if (!c || !cast)
    return;
  // Chosen by the mode: while splitting has been chosen but nothing is cut
  // yet, the piece view shows the whole curve as its one piece and keeps
  // the split mode's command states (an armed degree raise stays armed).
  if (segment)
    cast->Splinerefresh();
  else
    cast->Drefresh();
}

std::string Kurvel::schrijfmelding(const Schrijfresultaat& r) const {
  return kurvel::schrijfmelding(r);
}

std::string Kurvel::mapmelding(const Mapfout& f) const {
  return kurvel::mapmelding(f);
}

void Kurvel::legVast() {
  if (ops)
    ops->save();
}

// Enabled exactly when the step would load another state, for the toolbar
// and the menu alike.
void Kurvel::historieknoppen() {
  const bool terug = ops->kanUndo(), vooruit = ops->kanRedo();
  knop.undo.setEnabled(terug);
  knop.redo.setEnabled(vooruit);
  item.Undo.setEnabled(terug);
  item.Redo.setEnabled(vooruit);
}

void Kurvel::naGebeurtenis() {
  if (!ops)
    return;
  // Only what differs is set, so that an event that changed nothing sets nothing.
  if (knop.undo.Enabled() != ops->kanUndo() || item.Undo.Enabled() != ops->kanUndo() ||
      knop.redo.Enabled() != ops->kanRedo() || item.Redo.Enabled() != ops->kanRedo())
    historieknoppen();
  document.werkTitelBij();
}

Inhoudsafdruk Kurvel::documentafdruk() const {
  return ops && c ? ops->afdruk() : Inhoudsafdruk{};
}

std::optional<Documentstempel> Kurvel::documentstempel() const {
  // A whole curve is its control points, which are changed in place and are
  // few: its fingerprint is formed every time. A chain's only when its
  // pieces changed.
  if (!ops || !c || alsGeheleKromme(segment, *c))
    return std::nullopt;
  return kurvel::documentstempel(*c);
}

bool Kurvel::sessieEinde(bool vragenMag) {
  // Without leave to ask, nothing is decided for the user: the run's
  // history stays, and the next start offers to take it up again.
  if (!vragenMag)
    return true;
  if (!document.vraagVoorVerlies())
    return false;
  sluitAf();
  return true;
}

void Kurvel::krommestanden() {
  tekenOverlays(Overlayplek::Kromme);
  item.Mengfuncties.setEnabled(true);
  item.Delete.setEnabled(true);
  historieknoppen();
  if (mengstat)
    teken_meng();
  else
    meng.Move(0, 0, 0, 0);
  knop.MengFuncties.setVisible(true);
  knop.SplinePunt.setValue(0);
  knop.SplinePunt.setEnabled(true);
  knop.SplineRechthoek.setEnabled(true);
  knop.SplineHelft.setEnabled(true);
  knop.Graad.setValue(0);
  VerhoogGraad = false;
}

void Kurvel::stukstanden() {
  tekenOverlays(Overlayplek::Stukken);
  if (mengstat)
    teken_meng();
  item.Mengfuncties.setEnabled(false);
  item.Delete.setEnabled(false);
  historieknoppen();
  // After Escape the split button is up and can be pressed again.
  const bool rust = klikrust.actief();
  knop.SplinePunt.setValue(VerhoogGraad || rust ? 0 : 1);
  knop.Graad.setValue(VerhoogGraad ? 1 : 0);
  knop.SplineHelft.setEnabled(!VerhoogGraad);
  knop.SplineRechthoek.setEnabled(!VerhoogGraad);
  knop.MengFuncties.setVisible(false);
  knop.SplinePunt.setEnabled(rust);
}

void Kurvel::vul_kleuren() {
  kleuren = {rgb(225, 225, 225), rgb(0, 255, 0),     rgb(255, 0, 255), rgb(255, 255, 0),
             rgb(0, 255, 255),   rgb(128, 128, 128), rgb(0, 0, 255),   rgb(128, 0, 0)};
}

void Kurvel::lees_instellingen() {
  kleurtjes().leesIn();
}

} // namespace kurvel
