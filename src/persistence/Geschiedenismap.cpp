#include "persistence/Geschiedenismap.h"

#include <algorithm>

namespace kurvel {

std::string Geschiedenismap::undomap() const {
  return map_.empty() ? undomapNummer(1) : map_;
}

std::string Geschiedenismap::entryPad(int v) const {
  return undomap() + "/" + std::to_string(v) + ".kvl";
}

std::string Geschiedenismap::undomapNummer(int n) const {
  std::string map = fs_.toestandMap() + "/undoredo";
  return n <= 1 ? map : map + "-" + std::to_string(n);
}

bool Geschiedenismap::blijftStaan(const std::string& pad) const {
  return std::find(blijftStaan_.begin(), blijftStaan_.end(), pad) != blijftStaan_.end();
}

bool Geschiedenismap::nogDezelfde() const {
  if (map_.empty() || !slot_)
    return true;
  std::optional<Mapidentiteit> gehouden = slot_->identiteit();
  if (!gehouden)
    return true; // a platform that cannot tell; nothing to compare
  return fs_.mapIdentiteit(map_) == gehouden;
}

void Geschiedenismap::markeer(int versie, int maxversie) {
  merkLopend();
  werkBij(versie, maxversie);
}

void Geschiedenismap::werkBij(int versie, int maxversie) {
  if (!lopend_ || map_.empty())
    return;
  // Opened for each change and closed again: a file kept open for writing
  // would stop the file system from being remounted read-only. Not synced:
  // it must survive a crash of the editor, which the page cache does.
  // Never through a link at its name: a link planted there leads nowhere
  // the editor writes.
  if (std::unique_ptr<Recordbestand> r = fs_.openEigenRecordbestand(map_ + "/" + Lopend)) {
    r->schrijf(1, versie);
    r->schrijf(2, maxversie);
  }
}

bool Geschiedenismap::neem(const std::string& pad, bool zonderSlot) {
  std::unique_ptr<Vergrendeling> slot = fs_.vergrendel(pad);
  if (!slot && !zonderSlot)
    return false;
  slot_ = std::move(slot);
  map_ = pad;
  geenGeschiedenis_ = false;
  return true;
}

void Geschiedenismap::laatLos() {
  slot_.reset();
  map_.clear();
  lopend_ = false;
}

void Geschiedenismap::geenGeschiedenis(const std::string& reden) {
  laatLos();
  if (!geenGeschiedenis_)
    omgeving_.bericht(reden + " Ongedaan maken en opnieuw doen werken niet tot het programma afsluit.");
  geenGeschiedenis_ = true;
}

void Geschiedenismap::kies() {
  // The old lock goes first: its directory is gone or no longer ours.
  laatLos();
  std::string basis = fs_.toestandMap();
  if (basis.empty()) {
    geenGeschiedenis(omgeving_.mapmelding(fs_.mapFout()));
    return;
  }
  for (int n = 1; n <= MaxUndomappen; ++n) {
    std::string pad = n <= 1 ? basis + "/undoredo" : basis + "/undoredo-" + std::to_string(n);
    if (blijftStaan(pad))
      continue;
    if (!fs_.naamBestaat(pad))
      fs_.maakMap(pad);
    // A link, another user's directory or one others may write to is not
    // the editor's: passed over, and the user told once, since what it
    // holds (an interrupted run's history too) is left alone.
    const Mapfout vreemd = fs_.controleerEigenMap(pad);
    if (vreemd.soort == Mapfout::Soort::Koppeling || vreemd.soort == Mapfout::Soort::VanAnder ||
        vreemd.soort == Mapfout::Soort::OokVoorAnderen) {
      if (!vreemdeMapGemeld_)
        omgeving_.bericht(omgeving_.mapmelding(vreemd));
      vreemdeMapGemeld_ = true;
      continue;
    }
    // A lock that cannot be had for any reason counts as held: sharing a
    // directory mixes two editors' histories.
    if (neem(pad, false))
      return;
  }
  geenGeschiedenis("Geen geschiedenismap in " + basis + " is alleen voor deze editor te vergrendelen.");
}

void Geschiedenismap::afsluiten() {
  if (!lopend_)
    return;
  lopend_ = false;
  if (!map_.empty())
    fs_.verwijder(map_ + "/" + Lopend);
}

} // namespace kurvel
