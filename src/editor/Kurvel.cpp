#include "editor/Kurvel.h"

#include "editor/Kleurtjes.h"

#include <functional>
#include <map>

namespace kurvel {

Kurvel::Kurvel(Hoofdvenster& v, Instellingenvenster& instellingenvenster, Bestandssysteem& bestandssysteem)
    : venster(v), Doek(v.Doek()), meng(v.meng()), Tb(v.Tb()), menu(v.menu()), fs(bestandssysteem),
      instellingenvenster_(instellingenvenster), mengluisteraar_(*this) {
  venster.zetLuisteraar(this);
  Doek.zetLuisteraar(this);
  meng.zetLuisteraar(&mengluisteraar_);
}

Kurvel::~Kurvel() {
  venster.zetLuisteraar(nullptr);
  Doek.zetLuisteraar(nullptr);
  meng.zetLuisteraar(nullptr);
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

void Kurvel::menuKlik(const std::string& naam) {
  static const std::map<std::string, void (Kurvel::*)()> commandos = {
      {"mntBestandNieuw", &Kurvel::mntBestandNieuw_Click},
      {"mntBestandOpenen", &Kurvel::mntBestandOpenen_Click},
      {"mntBestandBewaren", &Kurvel::mntBestandBewaren_Click},
      {"mntBestandExit", &Kurvel::mntBestandExit_Click},
      {"mntBewerkenSplinePunt", &Kurvel::mntBewerkenSplinePunt_Click},
      {"mntBewerkenSplineRechthoek", &Kurvel::mntBewerkenSplineRechthoek_Click},
      {"mntBewerkenSplineHelft", &Kurvel::mntBewerkenSplineHelft_Click},
      {"mntBewerkenVerhoogGraad", &Kurvel::mntBewerkenVerhoogGraad_Click},
      {"mntBewerkenRedo", &Kurvel::mntBewerkenRedo_Click},
      {"mntBewerkenUndo", &Kurvel::mntBewerkenUndo_Click},
      {"mntBewerkenMengfuncties", &Kurvel::mntBewerkenMengfuncties_Click},
      {"mntBewerkenDelete", &Kurvel::mntBewerkenDelete_Click},
      {"mntBeeldInzoemen", &Kurvel::mntBeeldInzoemen_Click},
      {"mntBeeldUitzoemen", &Kurvel::mntBeeldUitzoemen_Click},
      {"mntBeeldNormaal", &Kurvel::mntBeeldNormaal_Click},
      {"mntOptiesDetailLow", &Kurvel::mntOptiesDetailLow_Click},
      {"mntOptiesDetailMedium", &Kurvel::mntOptiesDetailMedium_Click},
      {"mntOptiesDetailHigh", &Kurvel::mntOptiesDetailHigh_Click},
      {"mntOptiesSlepenDetail", &Kurvel::mntOptiesSlepenDetail_Click},
      {"mntOptiesSlepen2Punten", &Kurvel::mntOptiesSlepen2Punten_Click},
      {"mntOptiesKleuren", &Kurvel::mntOptiesKleuren_Click},
      {"mntOptiesPrint", &Kurvel::mntOptiesPrint_Click},
      {"mntOptiesTekenVierkant", &Kurvel::mntOptiesTekenVierkant_Click},
      {"mntHelpSneltoetsen", &Kurvel::mntHelpSneltoetsen_Click},
      {"mntHelpOver", &Kurvel::mntHelpOver_Click},
      {"mntOptiesGladdeLijnen", &Kurvel::mntOptiesGladdeLijnen_Click},
  };
  auto it = commandos.find(naam);
  if (it != commandos.end())
    (this->*(it->second))();
  toonModus();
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
  // Smooth drawing is on; its menu item carries the mark in the design.
  gladdelijnen = true;
  Doek.setGlad(true);
  meng.setGlad(true);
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
  // A run that ended without Exit left its history: its last state can be
  // taken up again, as entry 2.
  if (ops->biedHerstelAan()) {
    if (segment)
      cast->Splinerefresh();
    else
      cast->Drefresh();
  }
}

void Kurvel::Resize() {
  // The canvas keeps its logical extent, so the drawing stretches.
  Doek.Move(0, 0, venster.Width(), venster.Height());
  if (!cast)
    return;
  if (segment)
    cast->Splinerefresh();
  else
    cast->Drefresh();
}

void Kurvel::Paint() {
  // The window system may ask for a repaint before start-up has made the model.
  if (!c || !cast)
    return;
  // With at most one piece the table is not what the user sees: the curve is
  // drawn whole, with the blending panel when it is on.
  if (c->ord() == 0 || !segment) {
    cast->Drefresh();
    if (mengstat)
      teken_meng();
  } else {
    cast->Splinerefresh();
  }
}

void Kurvel::vul_kleuren() {
  kleuren = {rgb(225, 225, 225), rgb(0, 255, 0),     rgb(255, 0, 255), rgb(255, 255, 0),
             rgb(0, 255, 255),   rgb(128, 128, 128), rgb(0, 0, 255),   rgb(128, 0, 0)};
}

void Kurvel::lees_instellingen() {
  Kleurtjes& k = kleurtjes();
  // Colours are stored as the signed 32-bit pattern of 0x00BBGGRR.
  Datakleur = static_cast<Kleur>(k.leesRecord(1));
  controlkleur = static_cast<Kleur>(k.leesRecord(3));
  lijnkleur = static_cast<Kleur>(k.leesRecord(5));
  krommekleur = static_cast<Kleur>(k.leesRecord(2));
  doekkleur = static_cast<Kleur>(k.leesRecord(4));
  berngrootte = k.leesRecord(7);
  Straal = k.leesRecord(6);
  splinekleur = static_cast<Kleur>(k.leesRecord(8));
}

} // namespace kurvel
