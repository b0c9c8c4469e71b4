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

void Kurvel::bericht(const std::string& tekst) { venster.MsgBox(tekst, std::string(VensterTitel)); }
void Kurvel::berichtZonderTitel(const std::string& tekst) { venster.MsgBox(tekst, std::nullopt); }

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
  };
  auto it = commandos.find(naam);
  if (it != commandos.end())
    (this->*(it->second))();
}

// Skeleton: to be filled in.
void Kurvel::Initialize() {}
void Kurvel::Load() {}
void Kurvel::Resize() {}
void Kurvel::Paint() {}
void Kurvel::vul_kleuren() {}
void Kurvel::lees_instellingen() {}

} // namespace kurvel
