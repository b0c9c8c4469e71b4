#include "editor/Document.h"

#include <filesystem>

namespace kurvel {

namespace {

std::string mapVan(const std::string& pad) {
  return std::filesystem::path(pad).parent_path().string();
}

} // namespace

Document::Vingerafdruk Document::vingerafdruk(const std::vector<std::uint8_t>& inhoud) {
  Vingerafdruk v;
  v.lengte = inhoud.size();
  v.fnv = 14695981039346656037ull; // FNV-1a
  v.veelterm = 0;
  for (std::uint8_t b : inhoud) {
    v.fnv = (v.fnv ^ b) * 1099511628211ull;
    v.veelterm = v.veelterm * 0x9E3779B97F4A7C15ull + b + 1; // odd base, mod 2^64
  }
  return v;
}

void Document::begin(const std::string& pad) {
  pad_ = pad;
  begin_ = vingerafdruk(omgeving_.documentinhoud());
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
  return begonnen_ && !(vingerafdruk(omgeving_.documentinhoud()) == begin_);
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
