#include "editor/Kleurtjes.h"

#include "editor/Bestandsmeldingen.h"
#include "editor/Decimaaltekst.h"
#include "editor/Getalinvoer.h"
#include "editor/Kurvel.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kurvel {

namespace {

bool geldigRecord(int n) {
  return instellingVanRecord(n).has_value();
}

} // namespace

Kleurtjes::Kleurtjes(Kurvel& kurvel, Instellingenvenster& venster, Bestandssysteem& fs)
    : kurvel_(kurvel), venster_(venster) {
  venster_.zetLuisteraar(this);
  const std::string map = fs.instellingenMap();
  if (map.empty()) {
    // No directory of the user's own: nothing is written anywhere, and the
    // settings hold until the program ends.
    file_bestaat = false;
    kurvel_.berichtZonderTitel(mapmelding(fs.mapFout()) + " De instellingen gelden alleen tot het programma afsluit.");
    return;
  }
  bestand = map + "/" + Instellingsbestandsnaam;
  file_bestaat = fs.FileExists(bestand);
  if (!file_bestaat)
    kurvel_.berichtZonderTitel("File: " + bestand +
                               " wordt aangemaakt nu. Vergeet het instellingen formulier niet te initialiseren...");
  fd = fs.openRecordbestand(bestand);
  // Without a file the editor still runs: every record reads 0 and changes
  // hold until the program ends. The user is told, since the message above
  // promised a file.
  if (!fd)
    kurvel_.berichtZonderTitel("File: " + bestand +
                               " kan niet geopend of aangemaakt worden. De instellingen gelden alleen tot het "
                               "programma afsluit.");
}

Kleurtjes::~Kleurtjes() {
  venster_.zetLuisteraar(nullptr);
}

std::int32_t Kleurtjes::leesRecord(int n) {
  if (!geldigRecord(n))
    return 0;
  if (ongeschreven_[static_cast<std::size_t>(n)])
    return *ongeschreven_[static_cast<std::size_t>(n)];
  if (!fd)
    return 0;
  return fd->lees(n);
}

void Kleurtjes::schrijfRecord(int n, std::int32_t waarde) {
  if (!geldigRecord(n))
    return;
  auto& onthouden = ongeschreven_[static_cast<std::size_t>(n)];
  if (fd && fd->schrijf(n, waarde))
    onthouden.reset();
  else
    onthouden = waarde;
}

void Kleurtjes::toonModaal() {
  venster_.toonModaal();
}
void Kleurtjes::toon() {
  venster_.toon();
}
void Kleurtjes::Unload() {
  venster_.sluit();
}

namespace {

// The main window's field of each setting: a colour or a whole number, in
// the order start-up reads them.
struct Veld {
  Instelling instelling;
  Kleur Kurvel::*kleur;
  std::int32_t Kurvel::*getal;
};
constexpr Veld Velden[] = {
    {Instelling::Datakleur, &Kurvel::Datakleur, nullptr}, {Instelling::Controlkleur, &Kurvel::controlkleur, nullptr},
    {Instelling::Lijnkleur, &Kurvel::lijnkleur, nullptr}, {Instelling::Krommekleur, &Kurvel::krommekleur, nullptr},
    {Instelling::Doekkleur, &Kurvel::doekkleur, nullptr}, {Instelling::Berngrootte, nullptr, &Kurvel::berngrootte},
    {Instelling::Straal, nullptr, &Kurvel::Straal},       {Instelling::Splinekleur, &Kurvel::splinekleur, nullptr},
};

const Veld& veldVan(Instelling i) {
  for (const Veld& v : Velden)
    if (v.instelling == i)
      return v;
  return Velden[0]; // unreachable: every setting has its field
}

} // namespace

Kleurtjes::Kleurknop Kleurtjes::kleurknop(const std::string& naam) {
  const std::optional<Instelling> i = instellingVanKnop(naam);
  if (!i)
    return {nullptr, Instelling::Datakleur};
  return {&(kurvel_.*veldVan(*i).kleur), *i};
}

void Kleurtjes::leesIn() {
  for (const Veld& v : Velden) {
    const std::int32_t waarde = lees(v.instelling);
    if (v.kleur)
      kurvel_.*v.kleur = static_cast<Kleur>(waarde);
    else
      kurvel_.*v.getal = waarde;
  }
}

void Kleurtjes::toonStalen() {
  for (const Instellingsrecord& r : Instellingsrecords)
    if (r.knop)
      venster_.toonKleur(r.knop, *kleurknop(r.knop).veld);
}

void Kleurtjes::Load() {
  venster_.setText(Tekstvak::Straal, std::to_string(kurvel_.Straal));
  venster_.setText(Tekstvak::bern, std::to_string(kurvel_.berngrootte));
  toonStalen();
}

void Kleurtjes::knopKlik(const std::string& naam) {
  if (naam == "Exit") {
    // Applies what the boxes hold; a box's own Validate writes its record.
    kurvel_.Straal = getalIn(Tekstvak::Straal);
    kurvel_.berngrootte = getalIn(Tekstvak::bern);
    Unload();
    return;
  }
  if (naam == "Standaardwaarden") {
    kiesStandaardwaarden();
    return;
  }
  kiesKleur(naam);
}

void Kleurtjes::pasKleurToe(const std::string& naam, Kleur kleur) {
  const Kleurknop knop = kleurknop(naam);
  *knop.veld = kleur;
  venster_.toonKleur(naam, kleur);
  if (knop.instelling == Instelling::Doekkleur) {
    kurvel_.Doek.setBackColor(kleur);
    kurvel_.meng.setBackColor(kleur);
    kurvel_.venster.Refresh();
  } else {
    kurvel_.Doek.Refresh();
    // The panel shows data points and the curve colour as well.
    if (knop.instelling == Instelling::Datakleur || knop.instelling == Instelling::Krommekleur)
      kurvel_.meng.Refresh();
  }
  schrijfRecord(recordnummer(knop.instelling), static_cast<std::int32_t>(kleur));
}

void Kleurtjes::kiesKleur(const std::string& naam) {
  const Kleurknop knop = kleurknop(naam);
  if (!knop.veld)
    return;
  // The dialog opens at the colour the button stands for.
  std::optional<Kleur> gekozen = venster_.ShowColor(*knop.veld);
  if (!gekozen)
    return; // cancelled: nothing changes, nothing is written
  pasKleurToe(naam, *gekozen);
}

void Kleurtjes::kiesStandaardwaarden() {
  // As if the user chose each value in turn: every colour with its repaint
  // and record, then both boxes as when the focus leaves them.
  for (const auto& [naam, kleur] : Standaardkleuren)
    pasKleurToe(naam, kleur);
  venster_.setText(Tekstvak::Straal, std::to_string(StandaardStraal));
  Validate(Tekstvak::Straal);
  venster_.setText(Tekstvak::bern, std::to_string(StandaardBerngrootte));
  Validate(Tekstvak::bern);
}

std::int32_t Kleurtjes::getalIn(Tekstvak vak) const {
  return naarGetal(metDecimaalpunt(venster_.Text(vak)));
}

void Kleurtjes::pasStraalToe() {
  kurvel_.Straal = getalIn(Tekstvak::Straal);
  kurvel_.Doek.Refresh();
}

void Kleurtjes::pasBerngrootteToe() {
  kurvel_.berngrootte = getalIn(Tekstvak::bern);
  // A panel on the canvas has the old size: take it off; switched on again
  // it takes the new one.
  if (kurvel_.mengstat) {
    kurvel_.mengstat = false;
    kurvel_.teken_meng();
  }
}

void Kleurtjes::KeyPress(Tekstvak vak, int toets) {
  if (toets != 13)
    return; // other keys belong to the text box
  if (vak == Tekstvak::Straal)
    pasStraalToe();
  else
    pasBerngrootteToe();
}

void Kleurtjes::Validate(Tekstvak vak) {
  if (vak == Tekstvak::Straal) {
    pasStraalToe();
    schrijfRecord(recordnummer(Instelling::Straal), kurvel_.Straal);
  } else {
    pasBerngrootteToe();
    schrijfRecord(recordnummer(Instelling::Berngrootte), kurvel_.berngrootte);
  }
}

} // namespace kurvel
