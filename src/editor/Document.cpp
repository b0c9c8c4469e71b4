/*
 * Decides whether the shown curve still equals the one begin last recorded, and derives the title
 * and the question before loss from that. begin and gewijzigd both go through afdruk, which reuses
 * its last fingerprint while the stamp is equal, so updating the title often stays cheap. Until
 * begin has run, nothing counts as changed.
 */
#include "editor/Document.h"

#include "model/Coord.h"

#include <filesystem>

namespace kurvel {

namespace {

// A bare "a.kvl" has no parent and gives an empty text; gebruikt then keeps the directory it had.
std::string mapVan(const std::string& pad) {
  return std::filesystem::path(pad).parent_path().string();
}

} // namespace

Documentstempel documentstempel(const Coord& c) {
  Documentstempel s;
  s.model = c.versie();
  s.verbindingen = c.verbindingen.versie();
  s.rest = c.rest;
  // Without pieces ord() is negative and there is no piece 0 to read; eersteStuk then stays empty.
  if (c.ord() >= 0)
    s.eersteStuk = c.stuk(0).punten;
  return s;
}

Inhoudsafdruk Document::afdruk() const {
  std::optional<Documentstempel> stempel = omgeving_.documentstempel();
  if (stempel && gevormd_ && gevormd_->stempel == *stempel)
    return gevormd_->afdruk;
  const Inhoudsafdruk a = omgeving_.documentafdruk();
  if (stempel)
    gevormd_ = Gevormd{std::move(*stempel), a};
  else
    gevormd_.reset();
  return a;
}

void Document::begin(const std::string& pad) {
  pad_ = pad;
  begin_ = afdruk();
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
  return begonnen_ && !(afdruk() == begin_);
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
  // The case numbers are positions in the button list, so reordering the buttons means renumbering
  // the cases.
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
