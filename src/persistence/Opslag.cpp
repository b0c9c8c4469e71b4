#include "persistence/Opslag.h"

#include "editor/Kurvel.h"

namespace kurvel {

namespace {
const char* const NietsMeer = "Er is niets anders meer opgeslagen...";
}

Opslag::Opslag(Kurvel& kurvel, Bestandssysteem& fs) : kurvel_(kurvel), fs_(fs) {}

Kurvelbestand Opslag::beschrijving() const {
  const Coord& c = *kurvel_.c;
  Kurvelbestand k;
  // A window that is split with nothing cut yet (ord 0) still shows the
  // control points; the split form with 0 in record 1 would read back as
  // control points, so such a state is stored in the unsplit form.
  if (!kurvel_.segment || c.ord() == 0) {
    k.gesplitst = false;
    k.grd = c.grd();
    k.punten.reserve(static_cast<std::size_t>(k.grd + 1));
    for (int i = 0; i <= k.grd; ++i)
      k.punten.push_back(*c.Punten(i));
    return k;
  }
  k.gesplitst = true;
  k.tabelgrootte = c.rest + c.grd();
  int m = c.ord();
  k.graden.reserve(static_cast<std::size_t>(m + 1));
  k.merken.reserve(static_cast<std::size_t>(m + 1));
  k.stukken.resize(static_cast<std::size_t>(m + 1));
  for (int s = 0; s <= m; ++s) {
    int g = c.SPGrd(s);
    k.graden.push_back(g);
    k.merken.push_back(c.inrecht(s));
    auto& stuk = k.stukken[static_cast<std::size_t>(s)];
    stuk.reserve(static_cast<std::size_t>(g + 1));
    for (int p = 0; p <= g; ++p)
      stuk.push_back(c.segmenten(p, s));
  }
  return k;
}

void Opslag::pasToe(const Kurvelbestand& k) {
  Coord& c = *kurvel_.c;
  if (!k.gesplitst) {
    // The piece arrays stay as they were, to be re-created by the next cut.
    c.zet_orde(0);
    c.zet_graad(k.grd);
    c.dimensioneer_punten();
    kurvel_.segment = false;
    for (int i = 0; i <= k.grd; ++i)
      c.zet_punt(k.punten[static_cast<std::size_t>(i)], i);
    return;
  }
  // The control-point list stays as it was: the split form does not hold it.
  int m = k.ord();
  c.zet_orde(m);
  kurvel_.segment = true;
  c.zet_graad(k.tabelgrootte - c.rest);
  c.dimensioneer_segmenten(k.tabelgrootte);
  for (int s = 0; s <= m; ++s)
    c.zet_SPGraad(s, k.graden[static_cast<std::size_t>(s)]);
  for (int s = 0; s <= m; ++s)
    c.zetrecht(s, k.merken[static_cast<std::size_t>(s)]);
  for (int s = 0; s <= m; ++s)
    for (int p = 0; p <= k.graden[static_cast<std::size_t>(s)]; ++p)
      c.zet_spline(p, s, k.stukken[static_cast<std::size_t>(s)][static_cast<std::size_t>(p)]);
}

bool Opslag::openen(const std::string& file) {
  Leesresultaat r = fs_.leesBestand(file, maxBestandsgrootte);
  switch (r.status) {
  case Leesresultaat::Status::Ok:
    break;
  case Leesresultaat::Status::TeGroot:
    kurvel_.bericht("Het bestand " + file + " is geen geldig kurvelbestand.");
    return false;
  case Leesresultaat::Status::Ontbreekt:
  case Leesresultaat::Status::Onleesbaar:
  case Leesresultaat::Status::IsMap:
    kurvel_.bericht("Het bestand " + file + " kan niet gelezen worden.");
    return false;
  }
  // Checked as a whole into a description of its own; the model changes
  // only when every record passed.
  Kurveldecodering d = decodeer(r.inhoud);
  if (!d.ok()) {
    kurvel_.bericht("Het bestand " + file + " is geen geldig kurvelbestand.");
    return false;
  }
  pasToe(d.inhoud);
  return true;
}

bool Opslag::schrijf(const std::string& file, bool syncMap, bool meldFout, std::string* fout) {
  Schrijfresultaat r = fs_.vervangBestand(file, codeer(beschrijving()), syncMap);
  if (!r.ok) {
    if (meldFout)
      kurvel_.bericht(r.fout);
    if (fout)
      *fout = r.fout;
  }
  return r.ok;
}

bool Opslag::opslaan(const std::string& file) {
  return schrijf(file, true, true, nullptr);
}

void Opslag::save() {
  // A history entry need not survive a power cut, so the directory is not
  // synced: that keeps every click cheap.
  int v = versie + 1;
  std::string fout;
  bool gelukt = schrijf(entryPad(v), false, false, &fout);
  if (!gelukt && !fs_.mapBestaat(undomap()) && fs_.maakMap(undomap())) {
    // The history directory was removed while the editor ran: made anew,
    // the history goes on from here. Its lock went with the old directory,
    // so it is taken again: another editor started later must not share it.
    if (std::unique_ptr<Vergrendeling> slot = fs_.vergrendel(undomap()))
      slot_ = std::move(slot);
    gelukt = schrijf(entryPad(v), false, false, &fout);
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
      kurvel_.bericht(fout + " Ongedaan maken gaat terug naar de laatste toestand die wel bewaard is.");
    }
    return;
  }
  geschiedenisFoutGemeld_ = false;
  nietVastgelegd_ = false;
  versie = v;
  maxversie = v;
}

void Opslag::undo() {
  if (nietVastgelegd_ && versie >= 1) {
    // The change shown was never recorded: step back to the last entry.
    if (openen(entryPad(versie)))
      nietVastgelegd_ = false;
  } else if (versie > 1) {
    --versie;
    if (!openen(entryPad(versie)))
      ++versie; // openen told the user; the model still shows this entry
  } else {
    kurvel_.berichtZonderTitel(NietsMeer);
  }
}

void Opslag::redo() {
  if (versie < maxversie) {
    ++versie;
    if (!openen(entryPad(versie)))
      --versie;
  } else {
    kurvel_.berichtZonderTitel(NietsMeer);
  }
}

bool Opslag::FileExists(const std::string& sFileName) {
  return fs_.FileExists(sFileName);
}

std::string Opslag::undomap() const {
  return map_.empty() ? undomapNummer(1) : map_;
}

std::string Opslag::undomapNummer(int n) const {
  std::string map = fs_.toestandMap() + "/undoredo";
  return n <= 1 ? map : map + "-" + std::to_string(n);
}

bool Opslag::neemUndomap(const std::string& pad, bool zonderSlot) {
  std::unique_ptr<Vergrendeling> slot = fs_.vergrendel(pad);
  if (!slot && !zonderSlot)
    return false;
  slot_ = std::move(slot);
  map_ = pad;
  return true;
}
std::string Opslag::entryPad(int v) const {
  return undomap() + "/" + std::to_string(v) + ".kvl";
}

} // namespace kurvel
