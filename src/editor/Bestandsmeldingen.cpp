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
  return "onverwachte fout (foutnummer " + std::to_string(r.foutnummer) + ").";
}

} // namespace

std::string schrijfmelding(const Schrijfresultaat& r) {
  return "Het bestand " + r.pad + " kan niet geschreven worden: " + reden(r);
}

} // namespace kurvel
