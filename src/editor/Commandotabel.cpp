#include "editor/Commandotabel.h"

#include <array>
#include <stdexcept>

namespace kurvel {

namespace {

constexpr std::array menu = {
    Commando{"mntBestandNieuw", &Kurvel::mntBestandNieuw_Click},
    Commando{"mntBestandOpenen", &Kurvel::mntBestandOpenen_Click},
    Commando{"mntBestandBewaren", &Kurvel::mntBestandBewaren_Click},
    Commando{"mntBestandExit", &Kurvel::mntBestandExit_Click},
    Commando{"mntBewerkenSplinePunt", &Kurvel::mntBewerkenSplinePunt_Click},
    Commando{"mntBewerkenSplineRechthoek", &Kurvel::mntBewerkenSplineRechthoek_Click},
    Commando{"mntBewerkenSplineHelft", &Kurvel::mntBewerkenSplineHelft_Click},
    Commando{"mntBewerkenVerhoogGraad", &Kurvel::mntBewerkenVerhoogGraad_Click},
    Commando{"mntBewerkenRedo", &Kurvel::mntBewerkenRedo_Click},
    Commando{"mntBewerkenUndo", &Kurvel::mntBewerkenUndo_Click},
    Commando{"mntBewerkenMengfuncties", &Kurvel::mntBewerkenMengfuncties_Click},
    Commando{"mntBewerkenDelete", &Kurvel::mntBewerkenDelete_Click},
    Commando{"mntBewerkenTerug", &Kurvel::mntBewerkenTerug_Click},
    Commando{"mntBeeldInzoemen", &Kurvel::mntBeeldInzoemen_Click},
    Commando{"mntBeeldUitzoemen", &Kurvel::mntBeeldUitzoemen_Click},
    Commando{"mntBeeldNormaal", &Kurvel::mntBeeldNormaal_Click},
    Commando{"mntBeeldPassend", &Kurvel::mntBeeldPassend_Click},
    Commando{"mntBeeldGelijkeSchaal", &Kurvel::mntBeeldGelijkeSchaal_Click},
    Commando{"mntBeeldSchuifLinks", &Kurvel::mntBeeldSchuifLinks_Click},
    Commando{"mntBeeldSchuifRechts", &Kurvel::mntBeeldSchuifRechts_Click},
    Commando{"mntBeeldSchuifOmhoog", &Kurvel::mntBeeldSchuifOmhoog_Click},
    Commando{"mntBeeldSchuifOmlaag", &Kurvel::mntBeeldSchuifOmlaag_Click},
    Commando{"mntOptiesDetailLow", &Kurvel::mntOptiesDetailLow_Click},
    Commando{"mntOptiesDetailMedium", &Kurvel::mntOptiesDetailMedium_Click},
    Commando{"mntOptiesDetailHigh", &Kurvel::mntOptiesDetailHigh_Click},
    Commando{"mntOptiesSlepenDetail", &Kurvel::mntOptiesSlepenDetail_Click},
    Commando{"mntOptiesSlepen2Punten", &Kurvel::mntOptiesSlepen2Punten_Click},
    Commando{"mntOptiesKleuren", &Kurvel::mntOptiesKleuren_Click},
    Commando{"mntOptiesPrint", &Kurvel::mntOptiesPrint_Click},
    Commando{"mntOptiesTekenVierkant", &Kurvel::mntOptiesTekenVierkant_Click},
    Commando{"mntOptiesGladdeLijnen", &Kurvel::mntOptiesGladdeLijnen_Click},
    Commando{"mntOptiesUitlijnenRaster", &Kurvel::mntOptiesUitlijnenRaster_Click},
    Commando{"mntOptiesUitlijnenHoeken", &Kurvel::mntOptiesUitlijnenHoeken_Click},
    Commando{"mntOptiesUitlijnenPunten", &Kurvel::mntOptiesUitlijnenPunten_Click},
    Commando{"mntOptiesUitlijnenKromme", &Kurvel::mntOptiesUitlijnenKromme_Click},
    Commando{"mntOptiesUitlijnenStap150", &Kurvel::mntOptiesUitlijnenStap150_Click},
    Commando{"mntOptiesUitlijnenStap300", &Kurvel::mntOptiesUitlijnenStap300_Click},
    Commando{"mntOptiesUitlijnenStap600", &Kurvel::mntOptiesUitlijnenStap600_Click},
    Commando{"mntOptiesUitlijnenStap1200", &Kurvel::mntOptiesUitlijnenStap1200_Click},
};

// Most buttons only run their menu command; the four of the split modes and
// the blending panel first set the toolbar's own state.
constexpr std::array knoppen = {
    Commando{"Nieuw", &Kurvel::mntBestandNieuw_Click},       Commando{"Openen", &Kurvel::mntBestandOpenen_Click},
    Commando{"Save", &Kurvel::mntBestandBewaren_Click},      Commando{"Exit", &Kurvel::mntBestandExit_Click},
    Commando{"undo", &Kurvel::mntBewerkenUndo_Click},        Commando{"redo", &Kurvel::mntBewerkenRedo_Click},
    Commando{"MengFuncties", &Kurvel::knopMengFuncties},     Commando{"Graad", &Kurvel::mntBewerkenVerhoogGraad_Click},
    Commando{"SplinePunt", &Kurvel::knopSplinePunt},         Commando{"SplineRechthoek", &Kurvel::knopSplineRechthoek},
    Commando{"SplineHelft", &Kurvel::knopSplineHelft},       Commando{"Inzoemen", &Kurvel::mntBeeldInzoemen_Click},
    Commando{"Uitzoemen", &Kurvel::mntBeeldUitzoemen_Click}, Commando{"Normaal", &Kurvel::mntBeeldNormaal_Click},
};

const Commando* zoek(std::span<const Commando> tabel, std::string_view naam) {
  for (const Commando& c : tabel)
    if (c.naam == naam)
      return &c;
  return nullptr;
}

} // namespace

std::span<const Commando> menucommandos() {
  return menu;
}

std::span<const Commando> knopcommandos() {
  return knoppen;
}

void (Kurvel::*commandoVan(std::span<const Commando> tabel, std::string_view naam))() {
  if (const Commando* c = zoek(tabel, naam))
    return c->uitvoeren;
  throw std::logic_error("geen commando " + std::string(naam));
}

// After every command the pointer and the hint line show the mode it left.
// Every command disarms an armed point click first; a point command arms
// its own again.
void Kurvel::menuKlik(const std::string& naam) {
  const Nawerk nawerk(*this);
  // Looked up first, so that an unknown name changes nothing.
  const Commando* eigen = zoek(menucommandos(), naam);
  const std::function<void()>* functie = nullptr;
  if (!eigen)
    for (const auto& [n, f] : commandos_)
      if (n == naam)
        functie = &f;
  if (!eigen && !functie)
    throw std::logic_error("geen commando " + naam);
  eenmalig_ = nullptr;
  meld([](Functie& f) { f.vergeetKlik(); });
  if (eigen)
    (this->*(eigen->uitvoeren))();
  else
    (*functie)();
  toonModus();
}

void Kurvel::registreerCommando(std::string naam, std::function<void()> uitvoeren) {
  if (heeftCommando(naam))
    throw std::logic_error("twee commando's " + naam);
  commandos_.emplace_back(std::move(naam), std::move(uitvoeren));
}

bool Kurvel::heeftCommando(std::string_view naam) const {
  if (zoek(menucommandos(), naam))
    return true;
  for (const auto& c : commandos_)
    if (c.first == naam)
      return true;
  return false;
}

std::vector<std::string> Kurvel::menucommandonamen() const {
  std::vector<std::string> namen;
  for (const Commando& c : menucommandos())
    namen.emplace_back(c.naam);
  for (const auto& c : commandos_)
    namen.push_back(c.first);
  return namen;
}

void Kurvel::knopKlik(const std::string& key) {
  const Nawerk nawerk(*this);
  eenmalig_ = nullptr;
  meld([](Functie& f) { f.vergeetKlik(); });
  (this->*commandoVan(knopcommandos(), key))();
  toonModus();
}

void Kurvel::Tb_ButtonClick(const std::string& Key) {
  // The separators and any other key do nothing.
  if (const Commando* c = zoek(knopcommandos(), Key))
    (this->*(c->uitvoeren))();
}

} // namespace kurvel
