#include "commands/Uitwisselfunctie.h"

#include "commands/Beeldfunctie.h"
#include "editor/Bestandsmeldingen.h"
#include "editor/Commandorij.h"
#include "editor/Decimaaltekst.h"
#include "editor/Document.h"
#include "editor/Functieomgeving.h"
#include "editor/Getalinvoer.h"
#include "persistence/Bestandsherkenning.h"
#include "persistence/Exportpad.h"
#include "persistence/Formaten.h"
#include "persistence/Opslag.h"
#include "persistence/Svglezer.h"

#include <cmath>
#include <map>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kurvel {

namespace {

// The formats of Exporteren and Importeren, in the order of the file
// dialog's filters.
bool exporteert(const Formaat& f) {
  return f.exporteer;
}
bool importeert(const Formaat& f) {
  return f.importeer;
}
const std::vector<const Formaat*>& exportformaten() {
  static const std::vector<const Formaat*> lijst = formaten_die(exporteert);
  return lijst;
}

// No SVG file of a curve comes near this; a larger one is refused unread.
constexpr std::size_t GrootsteSvg = 64u << 20;

std::string naamVan(const std::string& pad) {
  const auto slash = pad.find_last_of('/');
  return slash == std::string::npos ? pad : pad.substr(slash + 1);
}

// The extension of the file's name in lower case with its dot, empty when
// it has none (a leading dot, as in ".kromme", starts no extension).
std::string extensieVan(const std::string& pad) {
  const std::string naam = naamVan(pad);
  const auto punt = naam.find_last_of('.');
  if (punt == std::string::npos || punt == 0)
    return {};
  std::string ext = naam.substr(punt);
  for (char& ch : ext)
    if (ch >= 'A' && ch <= 'Z')
      ch = static_cast<char>(ch - 'A' + 'a');
  return ext;
}

// The name without its extension.
std::string stamVan(const std::string& pad) {
  const std::string naam = naamVan(pad);
  return naam.substr(0, naam.size() - extensieVan(naam).size());
}

// The format of the export to pad, counted from 0 as the filters are: the
// one its extension names, or the filter's (f) when it has none; nothing
// for any other extension.
std::optional<int> exportformaat(const std::string& pad, int f) {
  if (extensieVan(pad).empty())
    return f;
  const Formaat* formaat = formaat_van_pad(pad);
  const std::vector<const Formaat*>& lijst = exportformaten();
  for (std::size_t i = 0; i < lijst.size(); ++i)
    if (lijst[i] == formaat)
      return static_cast<int>(i);
  return std::nullopt;
}

} // namespace

// A number of an export box by the dialogs' rules, within [laag, hoog] or
// exactly 0 where nul is allowed; nothing after a message.
// The menu commands of this feature, one row each.
std::span<const Commandorij<Uitwisselfunctie>> Uitwisselfunctie::rijen() {
  static const Commandorij<Uitwisselfunctie> r[] = {
      {{"mntBestandImporteren", "&Importeren...", "", "mntBestand", false, false, "", 40},
       &roep<Uitwisselfunctie, &Uitwisselfunctie::importeer>},
      {{"mntBestandExporteren", "E&xporteren...", "", "mntBestand", false, false, "", 50},
       &roep<Uitwisselfunctie, &Uitwisselfunctie::exporteer>},
  };
  return r;
}

namespace {
const Menurijen menurijen(Uitwisselfunctie::rijen());
} // namespace

Uitwisselfunctie::Uitwisselfunctie(Functieomgeving& k) : k_(k) {
  k.registreerCommandos(*this, rijen());
}

std::optional<double> Uitwisselfunctie::leesExportgetal(const std::string& wat, const std::string& tekst, double laag,
                                                        double hoog, bool nul) {
  bool heel = false;
  const std::optional<double> v = getalwaarde(metDecimaalpunt(tekst), &heel);
  if (!v || !heel) {
    k_.bericht("De waarde \"" + tekst + "\" voor " + wat +
               " is geen getal (met een punt of een komma als decimaalteken).");
    return std::nullopt;
  }
  if ((nul && *v == 0) || (*v >= laag && *v <= hoog))
    return *v;
  k_.bericht("De waarde \"" + tekst + "\" voor " + wat + " moet " + (nul ? "0 zijn of " : "") + "liggen tussen " +
             decimaaltekst(laag, k_.hoofdvenster().decimaalteken(), 4) + " en " +
             decimaaltekst(hoog, k_.hoofdvenster().decimaalteken(), 4) + ".");
  return std::nullopt;
}

void Uitwisselfunctie::exporteer() {
  const Kurvelbestand beschrijving = k_.historie().beschrijving();
  const std::vector<std::vector<Punt>> stukken = stukken_van(beschrijving);
  if (stukken.empty()) {
    k_.bericht("Er is geen kromme om te exporteren.");
    return;
  }
  Bestandsdialoog d;
  d.Filter = filterlijst(exporteert);
  d.InitDir = k_.huidigDocument().startmap();
  // The name without an extension, so that the filter chosen gives it one.
  d.FileName = !k_.huidigDocument().pad().empty() ? stamVan(k_.huidigDocument().pad()) : stamVan(exportpad_);
  d.FilterIndex = exportkeuze_.filter;
  // A typed extension decides the format, whatever the filter shows; a name
  // without one takes the filter's. Any other extension is refused, and the
  // dialog opens again on the name.
  int f = 0;
  std::string pad;
  for (;;) {
    if (!k_.hoofdvenster().ShowSave(d) || d.FileName.empty())
      return;
    const int aantal = static_cast<int>(exportformaten().size());
    const int filter = d.FilterIndex >= 1 && d.FilterIndex <= aantal ? d.FilterIndex - 1 : 0;
    if (const std::optional<int> formaat = exportformaat(d.FileName, filter)) {
      f = *formaat;
      pad = extensieVan(d.FileName).empty() ? d.FileName + std::string(exportformaten()[f]->extensie) : d.FileName;
      break;
    }
    k_.bericht("De naam " + naamVan(d.FileName) + " eindigt op " + extensieVan(d.FileName) + ". Exporteren kan naar " +
               extensielijst(exporteert, true) + ".");
  }
  d.FilterIndex = f + 1;
  k_.huidigDocument().gebruikt(pad);

  // The dialog opens again with what was typed until the values are right
  // or it is cancelled.
  // The numbers shown in the program's decimal separator.
  const char teken = k_.hoofdvenster().decimaalteken();
  const Formaat& formaat = *exportformaten()[static_cast<std::size_t>(f)];
  Exportkeuze k{std::string(formaat.naam), metDecimaalteken(exportkeuze_.tolerantie, teken),
                exportkeuze_.controlepunten, exportkeuze_.schaal, metDecimaalteken(exportkeuze_.stap, teken)};
  std::optional<double> tolerantie, stap;
  for (;;) {
    const std::optional<Exportkeuze> a = k_.hoofdvenster().vraagExportopties(k, formaat.velden);
    if (!a)
      return;
    k = *a;
    tolerantie = leesExportgetal("de tolerantie", k.tolerantie, 1e-6, 1e6, false);
    stap = tolerantie ? leesExportgetal("de stap", k.stap, 1e-6, 1, true) : std::nullopt;
    if (tolerantie && stap && (k.schaal == 1 || k.schaal == 2 || k.schaal == 4))
      break;
  }
  exportkeuze_ = {f + 1, k.tolerantie, k.controlepunten, k.schaal, k.stap};
  exportpad_ = pad;

  Exportopties o;
  o.tolerantie = *tolerantie;
  o.metControlepunten = k.controlepunten;
  o.krommekleur = k_.kleurKromme();
  o.polygoonkleur = k_.kleurLijn();
  o.puntkleur = k_.kleurPunt();
  o.straal = k_.straal();
  std::vector<std::uint8_t> inhoud;
  std::optional<Exportpad> benadering;
  if (formaat.schrijf) {
    Exportuitvoer e = formaat.schrijf({beschrijving, stukken, o, *stap});
    inhoud.assign(e.tekst.begin(), e.tekst.end());
    benadering = std::move(e.benadering);
  } else {
    // The canvas picture, as the window shows it.
    std::optional<std::vector<std::uint8_t>> png = k_.hoofdvenster().doekAlsPng(k.schaal);
    if (!png) {
      k_.bericht("Het beeld van het canvas kan hier niet als PNG gemaakt worden.");
      return;
    }
    inhoud = std::move(*png);
  }
  // The atomic write: on any failure the file that was there stays whole.
  const Schrijfresultaat r = k_.bestanden().vervangBestand(pad, inhoud, true);
  if (!r.ok) {
    k_.bericht(k_.schrijfmelding(r));
    return;
  }
  // The file's name alone, so that the line stays short enough to read.
  std::string melding = "Geëxporteerd naar " + naamVan(pad);
  if (benadering && benadering->benaderdeStukken > 0)
    melding += ": " + std::to_string(benadering->kubischeStukken) + " kubische stukken voor " +
               std::to_string(benadering->benaderdeStukken) + " boven graad 3, grootste afwijking " +
               decimaaltekst(benadering->afwijking, k_.hoofdvenster().decimaalteken(), 4) + " eenheden";
  k_.hoofdvenster().toonMelding(melding + ".");
}

void Uitwisselfunctie::importeer() {
  // The drawing replaces the curve: a changed curve is asked about first, as
  // Openen does, before anything else changes.
  if (!k_.huidigDocument().vraagVoorVerlies())
    return;
  Bestandsdialoog d;
  d.Filter = filterlijst(importeert) + "|alle bestanden (*.*)|*.*";
  d.InitDir = k_.huidigDocument().startmap();
  if (!k_.hoofdvenster().ShowOpen(d) || d.FileName.empty())
    return;
  k_.huidigDocument().gebruikt(d.FileName);
  importeerSvg(d.FileName);
}

void Uitwisselfunctie::importeerSvg(const std::string& pad) {
  const std::string teWeinigGeheugen =
      "Er is niet genoeg geheugen om het bestand " + pad + " in te lezen; de kromme blijft zoals ze was.";
  // Everything read is built beside the model, which changes only once the
  // new curve stands whole; running out of memory on the way is a refusal.
  Svginlezing in;
  Kurvelbestand nieuw;
  std::size_t stukken = 0;
  try {
    const Leesresultaat r = k_.bestanden().leesBestand(pad, GrootsteSvg);
    if (r.status == Leesresultaat::Status::TeGroot) {
      k_.bericht("Het bestand " + pad + " is te groot voor een SVG-bestand met een kromme.");
      return;
    }
    if (r.status != Leesresultaat::Status::Ok) {
      k_.bericht("Het bestand " + pad + " kan niet gelezen worden.");
      return;
    }
    // Told by its content, not by its name or the filter: a file of another
    // format is named for what it is.
    if (const std::string soort = herkende_soort(r.inhoud); !soort.empty() && soort != "een SVG-afbeelding") {
      k_.bericht("Het bestand " + pad + " is " + soort + ", geen SVG-afbeelding: Importeren leest SVG-bestanden" +
                 (soort == "een kurvelbestand" ? "; een kurvelbestand opent Bestand > Openen." : "."));
      return;
    }
    // Read where it lies, without a copy: the reader's memory stays within a
    // few times the file.
    in = lees_svg(std::string_view(reinterpret_cast<const char*>(r.inhoud.data()), r.inhoud.size()), pad);
    if (!in.ok()) {
      k_.bericht(in.fout);
      return;
    }
    if (in.stukken.size() > static_cast<std::size_t>(k_.model().maxstukken)) {
      k_.bericht("Het bestand " + pad + " heeft meer stukken dan een kromme kan hebben (" +
                 std::to_string(k_.model().maxstukken) + ").");
      return;
    }
    stukken = in.stukken.size();
    nieuw = als_kurvelbestand(std::move(in.stukken), k_.model().rest);
  } catch (const std::bad_alloc&) {
    k_.bericht(teWeinigGeheugen);
    return;
  }
  // Every piece read is of degree 3 or less, so one piece is far within the
  // limit of control points and the pieces within the piece table.
  if (!k_.historie().vervangModel(nieuw)) {
    k_.bericht(teWeinigGeheugen);
    return;
  }
  k_.zetModiUit();
  k_.historie().save();
  k_.huidigDocument().vergeetBestand();
  // The view fitted to the drawing (Beeld > Passend), and drawn.
  if (Beeldfunctie* beeld = k_.functie<Beeldfunctie>())
    beeld->toonPassend(k_.model());
  k_.herteken();
  k_.paneel().Refresh();
  std::string melding = "Ingelezen uit " + naamVan(pad) + ": " + std::to_string(stukken) + " stuk(ken)";
  // Short enough for the line below the canvas.
  if (in.bogen > 0)
    melding += ", " + std::to_string(in.bogen) + (in.bogen == 1 ? " boog" : " bogen") + ", afwijking " +
               decimaaltekst(in.boogafwijking, k_.hoofdvenster().decimaalteken(), 4);
  k_.hoofdvenster().toonMelding(melding + ".");
  if (!in.meldingen.empty()) {
    std::string samen;
    for (const std::string& m : in.meldingen)
      samen += (samen.empty() ? "" : "\n") + m;
    k_.bericht(samen);
  }
}

} // namespace kurvel
