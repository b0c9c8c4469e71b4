#include "persistence/Opslag.h"

#include <new>

namespace kurvel {

namespace {
const char* const NietsMeer = "Er is niets anders meer opgeslagen...";
const char* const NietEindig =
    "De bewerking levert een punt op dat niet eindig is (oneindig of geen getal); de kromme blijft zoals ze was.";
} // namespace

Opslag::Opslag(Opslagomgeving& omgeving, Bestandssysteem& fs)
    : omgeving_(omgeving), inhoud_(omgeving), bestanden_(omgeving, fs), map_(omgeving, fs),
      herstel_(omgeving, fs, map_) {}

Opslag::~Opslag() {
  afsluiten();
}

std::string Opslag::laad(const std::string& file, bool eigen) {
  Kurvelbestand k;
  if (std::string fout = bestanden_.lees(file, k, eigen); !fout.empty())
    return fout;
  if (!vervangModel(k))
    return Bestandsopslag::teWeinigGeheugen(file);
  return {};
}

bool Opslag::vervangModel(const Kurvelbestand& k) {
  try {
    pasToe(k);
    return true;
  } catch (const std::bad_alloc&) {
    // The arrays half built for k are let go first (the control points for
    // an unsplit k, the piece table for a split one), so that the state
    // before fits again.
    Coord& c = omgeving_.model();
    if (k.gesplitst) {
      c.zet_orde(0);
      c.verbindingen.wis();
      c.dimensioneer_segmenten(0);
    } else {
      c.zet_graad(-1);
      c.dimensioneer_punten();
    }
    zetTerug();
    return false;
  }
}

bool Opslag::openen(const std::string& file) {
  std::string fout = laad(file);
  if (!fout.empty()) {
    omgeving_.bericht(fout);
    return false;
  }
  return true;
}

bool Opslag::opslaan(const std::string& file) {
  return bestanden_.opslaan(file, beschrijving());
}

void Opslag::onthoud() {
  vastgelegd_ = Vastlegging{beschrijving(), omgeving_.segmenteert()};
}

void Opslag::zetTerug() {
  if (!vastgelegd_)
    return;
  pasToe(vastgelegd_->inhoud);
  omgeving_.zetSegmenteren(vastgelegd_->segment);
}

void Opslag::save() {
  Kurvelbestand k = beschrijving();
  std::vector<std::uint8_t> bytes = codeer(k);
  if (!Bestandsopslag::leesbaar(bytes)) {
    // Model, history and files stay as they were before the change.
    zetTerug();
    omgeving_.bericht(NietEindig);
    return;
  }
  std::optional<Vastlegging> vorige = std::move(vastgelegd_);
  vastgelegd_ = Vastlegging{std::move(k), omgeving_.segmenteert()};
  if (map_.zonderGeschiedenis()) {
    versie = 1;
    maxversie = 1;
    return;
  }

  if (!map_.nogDezelfde()) {
    // Removed or replaced while the editor ran: the entries there are not
    // ours. A fresh directory of our own, locked, goes on with the state
    // before this change as entry 1, so one undo still leads back.
    kiesUndomap();
    if (map_.zonderGeschiedenis()) {
      versie = maxversie = 1;
      return;
    }
    versie = maxversie = 0;
    if (vorige && bestanden_.schrijf(entryPad(1), codeer(vorige->inhoud), false, false, nullptr, true))
      versie = maxversie = 1;
    map_.merkLopend();
  }

  // A history entry need not survive a power cut, so the directory is not
  // synced: that keeps every click cheap.
  int v = versie + 1;
  std::string fout;
  bool gelukt = bestanden_.schrijf(entryPad(v), bytes, false, false, &fout, true);
  if (!gelukt && !map_.bestaat()) {
    // Gone without the check above seeing it (a platform that cannot tell
    // directories apart): a directory of our own again.
    map_.kies();
    if (!map_.zonderGeschiedenis()) {
      map_.merkLopend();
      gelukt = bestanden_.schrijf(entryPad(v), bytes, false, false, &fout, true);
    }
  }
  if (!gelukt) {
    // The counters stay on the last entry that was written, so undo and redo
    // never load a file that does not hold what they expect. The state now
    // shown is not recorded: undo goes back to that last entry, and redo no
    // longer leads away from it.
    maxversie = versie;
    nietVastgelegd_ = true;
    if (!geschiedenisFoutGemeld_) {
      geschiedenisFoutGemeld_ = true;
      omgeving_.bericht(fout + " Ongedaan maken gaat terug naar de laatste toestand die wel bewaard is.");
    }
    werkLopendBij();
    return;
  }
  geschiedenisFoutGemeld_ = false;
  nietVastgelegd_ = false;
  versie = v;
  maxversie = v;
  werkLopendBij();
}

void Opslag::stap(int richting) {
  std::string overgeslagen;
  for (int v = versie + richting; v >= 1 && v <= maxversie; v += richting) {
    std::string fout = laad(entryPad(v), true);
    if (fout.empty()) {
      versie = v;
      onthoud();
      werkLopendBij();
      if (!overgeslagen.empty())
        omgeving_.bericht(overgeslagen + "Die stap is overgeslagen.");
      return;
    }
    overgeslagen += fout + " ";
  }
  // Nothing readable that way: the model still shows this entry.
  omgeving_.bericht(overgeslagen + "Er is in die richting geen leesbare stap meer.");
}

void Opslag::undo() {
  if (nietVastgelegd_ && versie >= 1) {
    // The change shown was never recorded: step back to the last entry.
    std::string fout = laad(entryPad(versie), true);
    if (fout.empty()) {
      nietVastgelegd_ = false;
      onthoud();
    } else if (versie > 1) {
      omgeving_.bericht(fout + " Die stap is overgeslagen.");
      nietVastgelegd_ = false;
      stap(-1);
    } else {
      omgeving_.bericht(fout);
    }
  } else if (versie > 1) {
    stap(-1);
  } else {
    omgeving_.berichtZonderTitel(NietsMeer);
  }
}

void Opslag::redo() {
  if (versie < maxversie)
    stap(+1);
  else
    omgeving_.berichtZonderTitel(NietsMeer);
}

void Opslag::ruimOpBijStart() {
  if (herstel_.ruimOpBijStart())
    map_.markeer(versie, maxversie);
}

void Opslag::neemTerugNaar(int v) {
  versie = v;
  maxversie = v;
  nietVastgelegd_ = false;
  onthoud();
  werkLopendBij();
}

bool Opslag::biedHerstelAan() {
  std::optional<Kurvelbestand> staat = herstel_.vraagHerstel();
  if (!staat)
    return false;
  pasToe(*staat);
  save();
  return true;
}

void Opslag::afsluiten() {
  map_.afsluiten();
}

} // namespace kurvel
