/*
 * Turns the outcome of a failed write, or of a directory that could not be used, into one finished
 * Dutch sentence for the user. schrijfmelding puts the path in front of the clause reden picks for
 * the kind of fault; mapmelding has a whole sentence per kind. Neither switch has a default, so a
 * kind without a case runs on to the return below the switch.
 */
#include "editor/Bestandsmeldingen.h"

namespace kurvel {

namespace {

std::string reden(const Schrijfresultaat& r) {
  switch (r.soort) {
  case Schrijffout::SchijfVol:
    return "de schijf is vol.";
  case Schrijffout::TeGroot:
    return "het bestand wordt te groot.";
  case Schrijffout::AlleenLezen:
    return "de map is alleen-lezen.";
  case Schrijffout::MapOntbreekt:
    return "de map bestaat niet.";
  case Schrijffout::IsMap:
    return "er staat een map met die naam.";
  case Schrijffout::Invoerfout:
    return "de schijf meldt een schrijffout.";
  case Schrijffout::NaamTeLang:
    return "de naam is te lang.";
  case Schrijffout::TeVeelOpen:
    return "er zijn te veel bestanden open.";
  case Schrijffout::MapIsBestand:
    return r.map + " is een bestand en geen map.";
  case Schrijffout::Geen:
  case Schrijffout::Anders:
    break;
  }
  // Geen and Anders both end here, so a fault without wording of its own still shows its number:
  // foutnummer 5 gives "onverwachte fout (foutnummer 5).".
  return "onverwachte fout (foutnummer " + std::to_string(r.foutnummer) + ").";
}

} // namespace

// Call this only for a write that failed: a result of soort Geen would still read as "kan niet
// geschreven worden".
std::string schrijfmelding(const Schrijfresultaat& r) {
  return "Het bestand " + r.pad + " kan niet geschreven worden: " + reden(r);
}

std::string mapmelding(const Mapfout& f) {
  switch (f.soort) {
  case Mapfout::Soort::Geen:
    break;
  case Mapfout::Soort::Ontbreekt:
    return "De map " + f.pad + " bestaat niet en kan niet gemaakt worden.";
  case Mapfout::Soort::NietTeMaken:
    return "De map " + f.pad + " kan niet gemaakt worden; de editor bewaart daar niets.";
  case Mapfout::Soort::VreemdeKoppeling:
    return f.pad + " is een koppeling van een andere gebruiker; de editor bewaart daar niets.";
  case Mapfout::Soort::GeenMap:
    return f.pad + " is geen map; de editor bewaart daar niets.";
  case Mapfout::Soort::OokVoorAnderen:
    return "De map " + f.pad + " is ook voor anderen beschrijfbaar; de editor bewaart daar niets.";
  case Mapfout::Soort::VanAnder:
    return "De map " + f.pad + " is van een andere gebruiker; de editor bewaart daar niets.";
  case Mapfout::Soort::Koppeling:
    return f.pad + " is een koppeling en geen map; de editor volgt die niet en bewaart daar niets.";
  case Mapfout::Soort::GeenThuismap:
    return "Er is geen thuismap (HOME is niet gezet) en " + f.variabele + " is niet gezet; de editor bewaart niets.";
  }
  // Soort::Geen gives an empty text, which a caller can take as nothing to report.
  return {};
}

} // namespace kurvel
