#include "editor/Document.h"

#include <filesystem>

namespace kurvel {

namespace {

std::string mapVan(const std::string& pad) {
  return std::filesystem::path(pad).parent_path().string();
}

} // namespace

void Document::begin(const std::string& pad) {
  pad_ = pad;
  begin_ = omgeving_.documentafdruk();
  begonnen_ = true;
  if (!pad.empty())
    gebruikt(pad);
  werkTitelBij();
}

void Document::vergeetBestand() {
  pad_.clear();
  werkTitelBij();
}

bool Document::gewijzigd() const {
  return begonnen_ && !(omgeving_.documentafdruk() == begin_);
}

std::string Document::titel() const {
  const bool anders = gewijzigd();
  if (pad_.empty() && !anders)
    return "Kurvel";
  const std::string naam = pad_.empty() ? "naamloos" : std::filesystem::path(pad_).filename().string();
  return "Kurvel \u2013 " + naam + (anders ? " *" : "");
}

void Document::werkTitelBij() {
  std::string t = titel();
  if (t == getoond_)
    return;
  getoond_ = std::move(t);
  omgeving_.toonTitel(getoond_);
}

bool Document::vraagVoorVerlies() {
  if (!gewijzigd())
    return true;
  switch (omgeving_.vraag(Vraag, {Bewaren, NietBewaren, Annuleren})) {
  case 0:
    return omgeving_.bewaarDocument();
  case 1:
    return true;
  default:
    return false;
  }
}

std::string Document::startmap() const {
  return pad_.empty() ? laatsteMap_ : mapVan(pad_);
}

void Document::gebruikt(const std::string& pad) {
  if (const std::string map = mapVan(pad); !map.empty())
    laatsteMap_ = map;
}

} // namespace kurvel
