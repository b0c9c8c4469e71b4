#include "persistence/Opslag.h"

#include "persistence/Bestandsherkenning.h"
#include "persistence/Kurvelcontrole.h"

#include <algorithm>
#include <functional>
#include <new>

namespace kurvel {

namespace {
const char* const NietsMeer = "Er is niets anders meer opgeslagen...";
const char* const NietEindig =
    "De bewerking levert een punt op dat niet eindig is (oneindig of geen getal); de kromme blijft zoals ze was.";
// Far more editors than anyone runs at once.
constexpr int MaxUndomappen = 64;
// The marker as the editor writes it: versie and maxversie, two records.
constexpr std::size_t MarkerGrootte = 8;

// A name of digits only without a leading zero, as a number; 0 otherwise.
int mapNummer(const std::string& naam) {
  if (naam.empty() || naam.size() > 9 || naam[0] == '0')
    return 0;
  int n = 0;
  for (char ch : naam) {
    if (ch < '0' || ch > '9')
      return 0;
    n = n * 10 + (ch - '0');
  }
  return n;
}
} // namespace

Opslag::Opslag(Opslagomgeving& omgeving, Bestandssysteem& fs) : omgeving_(omgeving), fs_(fs) {}

Opslag::~Opslag() {
  afsluiten();
}

// Follows beschrijving and codeer step for step; a test compares the two on
// every form of the file.
Inhoudsafdruk Opslag::afdruk() const {
  const Coord& c = omgeving_.model();
  Inhoudsafdruk a;
  if (alsGeheleKromme(omgeving_.segmenteert(), c)) {
    a.integer16(0);
    a.single(static_cast<float>(c.grd()));
    for (int i = 0; i <= c.grd(); ++i)
      a.punt(*c.Punten(i));
    return a;
  }
  const int m = c.ord();
  a.single(static_cast<float>(m));
  a.single(static_cast<float>(c.rest + c.grd()));
  for (int s = 0; s <= m; ++s)
    a.single(static_cast<float>(c.SPGrd(s)));
  a.woord(0);
  for (int s = 0; s <= m; ++s)
    a.integer16(c.inrecht(s) ? 1 : 0);
  for (int s = 0; s <= m; ++s)
    for (int p = 0; p <= c.SPGrd(s); ++p)
      a.punt(c.segmenten(p, s));
  const std::vector<Verbindingssoort> verbindingen = c.verbindingen.lijst(m);
  if (verbindingen.size() == static_cast<std::size_t>(m + 1)) {
    a.woord(Verbindingsmerk);
    a.single(static_cast<float>(m + 1));
    for (Verbindingssoort v : verbindingen)
      a.integer16(static_cast<std::int16_t>(v));
  }
  return a;
}

Kurvelbestand Opslag::beschrijving() const {
  const Coord& c = omgeving_.model();
  Kurvelbestand k;
  // A window that is split with nothing cut yet (ord 0) still shows the
  // control points; the split form with 0 in record 1 would read back as
  // control points, so such a state is stored in the unsplit form.
  if (alsGeheleKromme(omgeving_.segmenteert(), c)) {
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
    Bernsteinstuk stuk = c.stuk(s);
    k.graden.push_back(c.SPGrd(s));
    k.merken.push_back(stuk.merk);
    k.stukken[static_cast<std::size_t>(s)] = std::move(stuk.punten);
  }
  k.verbindingen = c.verbindingen.lijst(m);
  return k;
}

void Opslag::pasToe(const Kurvelbestand& k) {
  Coord& c = omgeving_.model();
  if (!k.gesplitst) {
    // The piece arrays stay as they were, to be re-created by the next cut.
    c.zet_orde(0);
    c.verbindingen.wis();
    c.zet_graad(k.grd);
    c.dimensioneer_punten();
    omgeving_.zetSegmenteren(false);
    for (int i = 0; i <= k.grd; ++i)
      c.zet_punt(k.punten[static_cast<std::size_t>(i)], i);
    return;
  }
  // The control-point list stays as it was: the split form does not hold it.
  int m = k.ord();
  c.zet_orde(m);
  omgeving_.zetSegmenteren(true);
  c.zet_graad(k.tabelgrootte - c.rest);
  c.dimensioneer_segmenten(k.tabelgrootte);
  for (int s = 0; s <= m; ++s)
    c.zet_SPGraad(s, k.graden[static_cast<std::size_t>(s)]);
  for (int s = 0; s <= m; ++s)
    c.zetrecht(s, k.merken[static_cast<std::size_t>(s)]);
  for (int s = 0; s <= m; ++s)
    for (int p = 0; p <= k.graden[static_cast<std::size_t>(s)]; ++p)
      c.zet_spline(p, s, k.stukken[static_cast<std::size_t>(s)][static_cast<std::size_t>(p)]);
  c.verbindingen.zetLijst(k.verbindingen);
}

std::string Opslag::laad(const std::string& file, bool eigen) {
  const std::string teWeinigGeheugen =
      "Er is niet genoeg geheugen om het bestand " + file + " te lezen; de kromme blijft zoals ze was.";
  Kurveldecodering d;
  try {
    Leesresultaat r =
        eigen ? fs_.leesEigenBestand(file, maxBestandsgrootte) : fs_.leesBestand(file, maxBestandsgrootte);
    switch (r.status) {
    case Leesresultaat::Status::Ok:
      break;
    case Leesresultaat::Status::TeGroot:
      return "Het bestand " + file + " is geen geldig kurvelbestand.";
    case Leesresultaat::Status::Ontbreekt:
    case Leesresultaat::Status::Onleesbaar:
    case Leesresultaat::Status::IsMap:
      return "Het bestand " + file + " kan niet gelezen worden.";
    }
    // Checked as a whole into a description of its own; the model changes
    // only when every record passed.
    d = decodeer(r.inhoud);
    if (!d.ok()) {
      // A file of another format says what it is, and where it belongs.
      const std::string soort = herkende_soort(r.inhoud);
      if (soort == "een SVG-afbeelding")
        return "Het bestand " + file + " is geen geldig kurvelbestand maar " + soort +
               "; die leest Bestand > Importeren... in.";
      if (!soort.empty())
        return "Het bestand " + file + " is geen geldig kurvelbestand maar " + soort + ".";
      return "Het bestand " + file + " is geen geldig kurvelbestand.";
    }
  } catch (const std::bad_alloc&) {
    return teWeinigGeheugen;
  }
  if (!vervangModel(d.inhoud))
    return teWeinigGeheugen;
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

bool Opslag::leesbaar(const std::vector<std::uint8_t>& bytes) const {
  return kurvelLeesbaar(bytes);
}

bool Opslag::schrijf(const std::string& file, const std::vector<std::uint8_t>& bytes, bool syncMap, bool meldFout,
                     std::string* fout, bool eigen) {
  // The history's entries are the editor's own: written where they stand,
  // a link there replaced and never followed out of the directory.
  Schrijfresultaat r = eigen ? fs_.vervangEigenBestand(file, bytes, syncMap) : fs_.vervangBestand(file, bytes, syncMap);
  if (!r.ok) {
    if (meldFout)
      omgeving_.bericht(omgeving_.schrijfmelding(r));
    if (fout)
      *fout = omgeving_.schrijfmelding(r);
  }
  return r.ok;
}

bool Opslag::opslaan(const std::string& file) {
  // The user took write permission away: that is a decision, not a fault
  // to work around.
  if (fs_.schrijfbeveiligd(file)) {
    omgeving_.bericht("Het bestand " + file + " is schrijfbeveiligd en wordt niet overschreven.");
    return false;
  }
  std::vector<std::uint8_t> bytes = codeer(beschrijving());
  // Never a file the editor itself could not open again.
  if (!leesbaar(bytes)) {
    omgeving_.bericht("Het bestand " + file +
                      " wordt niet geschreven: de kromme bevat een punt dat niet eindig is. Het oude bestand blijft.");
    return false;
  }
  return schrijf(file, bytes, true, true, nullptr);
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

bool Opslag::nogDezelfdeMap() const {
  if (map_.empty() || !slot_)
    return true;
  std::optional<Mapidentiteit> gehouden = slot_->identiteit();
  if (!gehouden)
    return true; // a platform that cannot tell; nothing to compare
  return fs_.mapIdentiteit(map_) == gehouden;
}

void Opslag::werkLopendBij() {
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

void Opslag::save() {
  Kurvelbestand k = beschrijving();
  std::vector<std::uint8_t> bytes = codeer(k);
  if (!leesbaar(bytes)) {
    // Model, history and files stay as they were before the change.
    zetTerug();
    omgeving_.bericht(NietEindig);
    return;
  }
  std::optional<Vastlegging> vorige = std::move(vastgelegd_);
  vastgelegd_ = Vastlegging{std::move(k), omgeving_.segmenteert()};
  if (geenGeschiedenis_) {
    versie = 1;
    maxversie = 1;
    return;
  }

  if (!nogDezelfdeMap()) {
    // Removed or replaced while the editor ran: the entries there are not
    // ours. A fresh directory of our own, locked, goes on with the state
    // before this change as entry 1, so one undo still leads back.
    kiesUndomap();
    if (geenGeschiedenis_) {
      versie = maxversie = 1;
      return;
    }
    versie = maxversie = 0;
    if (vorige && schrijf(entryPad(1), codeer(vorige->inhoud), false, false, nullptr, true))
      versie = maxversie = 1;
    lopend_ = true;
  }

  // A history entry need not survive a power cut, so the directory is not
  // synced: that keeps every click cheap.
  int v = versie + 1;
  std::string fout;
  bool gelukt = schrijf(entryPad(v), bytes, false, false, &fout, true);
  if (!gelukt && !fs_.mapBestaat(undomap())) {
    // Gone without the check above seeing it (a platform that cannot tell
    // directories apart): a directory of our own again.
    kiesUndomap();
    if (!geenGeschiedenis_) {
      lopend_ = true;
      gelukt = schrijf(entryPad(v), bytes, false, false, &fout, true);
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

std::string Opslag::eerdereRunsMap() const {
  return fs_.toestandMap() + "/onderbroken";
}

bool Opslag::neemUndomap(const std::string& pad, bool zonderSlot) {
  std::unique_ptr<Vergrendeling> slot = fs_.vergrendel(pad);
  if (!slot && !zonderSlot)
    return false;
  slot_ = std::move(slot);
  map_ = pad;
  geenGeschiedenis_ = false;
  return true;
}

void Opslag::geenGeschiedenis(const std::string& reden) {
  slot_.reset();
  map_.clear();
  lopend_ = false;
  if (!geenGeschiedenis_)
    omgeving_.bericht(reden + " Ongedaan maken en opnieuw doen werken niet tot het programma afsluit.");
  geenGeschiedenis_ = true;
}

void Opslag::kiesUndomap() {
  // The old lock goes first: its directory is gone or no longer ours.
  slot_.reset();
  map_.clear();
  lopend_ = false;
  std::string basis = fs_.toestandMap();
  if (basis.empty()) {
    geenGeschiedenis(omgeving_.mapmelding(fs_.mapFout()));
    return;
  }
  for (int n = 1; n <= MaxUndomappen; ++n) {
    std::string pad = n <= 1 ? basis + "/undoredo" : basis + "/undoredo-" + std::to_string(n);
    if (std::find(blijftStaan_.begin(), blijftStaan_.end(), pad) != blijftStaan_.end())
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
    if (neemUndomap(pad, false))
      return;
  }
  geenGeschiedenis("Geen geschiedenismap in " + basis + " is alleen voor deze editor te vergrendelen.");
}

std::optional<Kurvelbestand> Opslag::zetApart(const std::string& map, std::string& waar) {
  fs_.ruimTijdelijkeOp(map);
  // The marker's numbers are believed only from a regular file of the
  // editor's own writing; anything else there (a link, a fifo, a directory,
  // a file of another size) still says the run was interrupted, but names
  // no entry. Even then they are a hint: the entries are those the
  // directory lists, so no number read from a file sets how much is done.
  Leesresultaat m = fs_.leesEigenBestand(map + "/" + Lopend, 64);
  const bool eigenMarker = m.status == Leesresultaat::Status::Ok && m.inhoud.size() == MarkerGrootte;
  auto record = [&m](std::size_t n) -> std::int32_t {
    const std::uint8_t* b = m.inhoud.data() + 4 * (n - 1);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                                     static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24);
  };
  const std::int32_t laatste = eigenMarker ? record(1) : 0, hoogste = eigenMarker ? record(2) : 0;
  const bool vertrouwd = eigenMarker && hoogste >= laatste && laatste > 0;

  std::vector<int> entries;
  for (const std::string& naam : fs_.namenIn(map)) {
    if (naam.size() <= 4 || naam.compare(naam.size() - 4, 4, ".kvl") != 0)
      continue;
    const int n = mapNummer(naam.substr(0, naam.size() - 4));
    if (n == 0)
      continue;
    if (vertrouwd && n > hoogste) {
      // Entries above the run's highest number are older runs' leftovers
      // (or cut off from redo): they go, so that the kept history is this
      // run's.
      fs_.verwijder(map + "/" + naam);
      continue;
    }
    if (!vertrouwd || n <= laatste)
      entries.push_back(n);
  }
  // The state shown last; when that entry cannot be read, the newest
  // readable one before it. Without a marker to go by, the newest readable
  // entry of all.
  std::sort(entries.begin(), entries.end(), std::greater<>());
  std::optional<Kurvelbestand> staat;
  for (int v : entries) {
    Leesresultaat r = fs_.leesEigenBestand(map + "/" + std::to_string(v) + ".kvl", maxBestandsgrootte);
    if (r.status != Leesresultaat::Status::Ok)
      continue;
    Kurveldecodering d = decodeer(r.inhoud);
    if (d.ok()) {
      staat = std::move(d.inhoud);
      break;
    }
  }

  std::string eerder = eerdereRunsMap();
  if (!fs_.naamBestaat(eerder))
    fs_.maakMap(eerder);
  // Kept like the history directory itself: a link there, or a directory
  // others may write to, would take the run's files where the editor does
  // not look after them, or let another user plant what is removed later.
  if (Mapfout fout = fs_.controleerEigenMap(eerder); fout.soort != Mapfout::Soort::Geen) {
    if (!eerderGemeld_)
      omgeving_.bericht(omgeving_.mapmelding(fout) +
                        " De geschiedenis van een onderbroken sessie blijft daarom staan in " + map +
                        " en wordt niet hersteld.");
    eerderGemeld_ = true;
    waar.clear();
    return std::nullopt;
  }
  int nieuwste = 0;
  std::vector<int> nummers;
  for (const std::string& naam : fs_.namenIn(eerder))
    if (int n = mapNummer(naam)) {
      nummers.push_back(n);
      nieuwste = std::max(nieuwste, n);
    }
  std::string doel = eerder + "/" + std::to_string(nieuwste + 1);
  if (fs_.hernoem(map, doel)) {
    nummers.push_back(nieuwste + 1);
    // The last few interrupted runs are kept; older ones go, each removed
    // without following any link in it.
    std::sort(nummers.begin(), nummers.end());
    for (std::size_t i = 0; i + BewaardeRuns < nummers.size(); ++i)
      fs_.verwijderMap(eerder + "/" + std::to_string(nummers[i]));
    waar = doel;
  } else {
    // Cannot be moved: its entries will be overwritten as before, but the
    // state to offer has been read.
    if (!fs_.verwijder(map + "/" + Lopend))
      fs_.verwijderMap(map + "/" + Lopend); // a directory of that name
    waar = map;
  }
  return staat;
}

bool Opslag::heeftMarker(const std::string& map) const {
  // Whatever stands there, a link or a fifo too: only the editor puts
  // anything under that name, and only its orderly end takes it away.
  return fs_.naamBestaat(map + "/" + Lopend);
}

void Opslag::ruimOpBijStart() {
  // A marker in a directory whose lock could be had was left by a run that
  // never reached its end: the process holding it is gone. Such a history is
  // moved aside whole, and the last state of the first one is offered.
  auto neem = [this](std::optional<Kurvelbestand> staat, const std::string& waar) {
    if (staat && !herstelbaar_ && !waar.empty()) {
      herstelbaar_ = std::move(staat);
      herstelMap_ = waar;
    }
  };
  for (int ronde = 0; ronde < MaxUndomappen && !map_.empty() && heeftMarker(map_); ++ronde) {
    std::string oud = map_, waar;
    std::optional<Kurvelbestand> staat = zetApart(oud, waar);
    if (waar.empty())
      blijftStaan_.push_back(oud); // not moved: left whole for a later start
    slot_.reset();
    map_.clear();
    neem(std::move(staat), waar);
    kiesUndomap();
  }
  if (map_.empty())
    return;
  fs_.ruimTijdelijkeOp(map_);
  // The directories of other interrupted runs, so that no later start
  // overwrites them; those of running editors are locked and stay.
  for (int n = 1; n <= MaxUndomappen; ++n) {
    std::string pad = undomapNummer(n);
    if (pad == map_ || !heeftMarker(pad) ||
        std::find(blijftStaan_.begin(), blijftStaan_.end(), pad) != blijftStaan_.end())
      continue;
    if (std::unique_ptr<Vergrendeling> slot = fs_.vergrendel(pad)) {
      std::string waar;
      std::optional<Kurvelbestand> staat = zetApart(pad, waar);
      neem(std::move(staat), waar);
    }
  }
  lopend_ = true;
  werkLopendBij();
}

void Opslag::neemTerugNaar(int v) {
  versie = v;
  maxversie = v;
  nietVastgelegd_ = false;
  onthoud();
  werkLopendBij();
}

bool Opslag::biedHerstelAan() {
  if (!herstelbaar_)
    return false;
  Kurvelbestand staat = std::move(*herstelbaar_);
  herstelbaar_.reset();
  int keuze = omgeving_.vraag(
      "Kurvel is de vorige keer niet via Exit afgesloten. De geschiedenis van die sessie staat in " + herstelMap_ +
          ". Met Herstellen gaat u verder met de laatste toestand ervan; met Nieuw begint u "
          "met een lege tekening.",
      {"Herstellen", "Nieuw"});
  if (keuze != 0)
    return false;
  pasToe(staat);
  save();
  return true;
}

void Opslag::afsluiten() {
  if (!lopend_)
    return;
  lopend_ = false;
  if (!map_.empty())
    fs_.verwijder(map_ + "/" + Lopend);
}

std::string Opslag::entryPad(int v) const {
  return undomap() + "/" + std::to_string(v) + ".kvl";
}

} // namespace kurvel
