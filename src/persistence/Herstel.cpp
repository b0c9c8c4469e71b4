#include "persistence/Herstel.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace kurvel {

namespace {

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

std::string Herstel::eerdereRunsMap() const {
  return fs_.toestandMap() + "/onderbroken";
}

std::optional<Kurvelbestand> Herstel::zetApart(const std::string& map, std::string& waar) {
  fs_.ruimTijdelijkeOp(map);
  // The marker's numbers are believed only from a regular file of the
  // editor's own writing; anything else there (a link, a fifo, a directory,
  // a file of another size) still says the run was interrupted, but names
  // no entry. Even then they are a hint: the entries are those the
  // directory lists, so no number read from a file sets how much is done.
  Leesresultaat m = fs_.leesEigenBestand(map + "/" + Geschiedenismap::Lopend, 64);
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
    Leesresultaat r = fs_.leesEigenBestand(map + "/" + std::to_string(v) + ".kvl", Bestandsopslag::maxBestandsgrootte);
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
    if (!fs_.verwijder(map + "/" + Geschiedenismap::Lopend))
      fs_.verwijderMap(map + "/" + Geschiedenismap::Lopend); // a directory of that name
    waar = map;
  }
  return staat;
}

bool Herstel::heeftMarker(const std::string& map) const {
  // Whatever stands there, a link or a fifo too: only the editor puts
  // anything under that name, and only its orderly end takes it away.
  return fs_.naamBestaat(map + "/" + Geschiedenismap::Lopend);
}

bool Herstel::ruimOpBijStart() {
  // A marker in a directory whose lock could be had was left by a run that
  // never reached its end: the process holding it is gone. Such a history is
  // moved aside whole, and the last state of the first one is offered.
  auto neem = [this](std::optional<Kurvelbestand> staat, const std::string& waar) {
    if (staat && !herstelbaar_ && !waar.empty()) {
      herstelbaar_ = std::move(staat);
      herstelMap_ = waar;
    }
  };
  for (int ronde = 0; ronde < Geschiedenismap::MaxUndomappen && !map_.gekozen().empty() && heeftMarker(map_.gekozen());
       ++ronde) {
    std::string oud = map_.gekozen(), waar;
    std::optional<Kurvelbestand> staat = zetApart(oud, waar);
    if (waar.empty())
      map_.laatStaan(oud); // not moved: left whole for a later start
    map_.laatLos();
    neem(std::move(staat), waar);
    map_.kies();
  }
  if (map_.gekozen().empty())
    return false;
  fs_.ruimTijdelijkeOp(map_.gekozen());
  // The directories of other interrupted runs, so that no later start
  // overwrites them; those of running editors are locked and stay.
  for (int n = 1; n <= Geschiedenismap::MaxUndomappen; ++n) {
    std::string pad = map_.undomapNummer(n);
    if (pad == map_.gekozen() || !heeftMarker(pad) || map_.blijftStaan(pad))
      continue;
    if (std::unique_ptr<Vergrendeling> slot = fs_.vergrendel(pad)) {
      std::string waar;
      std::optional<Kurvelbestand> staat = zetApart(pad, waar);
      neem(std::move(staat), waar);
    }
  }
  return true;
}

std::optional<Kurvelbestand> Herstel::vraagHerstel() {
  if (!herstelbaar_)
    return std::nullopt;
  Kurvelbestand staat = std::move(*herstelbaar_);
  herstelbaar_.reset();
  int keuze = omgeving_.vraag(
      "Kurvel is de vorige keer niet via Exit afgesloten. De geschiedenis van die sessie staat in " + herstelMap_ +
          ". Met Herstellen gaat u verder met de laatste toestand ervan; met Nieuw begint u "
          "met een lege tekening.",
      {"Herstellen", "Nieuw"});
  if (keuze != 0)
    return std::nullopt;
  return staat;
}

} // namespace kurvel
