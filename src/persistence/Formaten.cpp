/*
 * Ties each file format to its extension, its dialog filter and the functions that write and read
 * it, in one constant table. Callers find a row by path or pick rows with a predicate, and the
 * texts for messages and dialogs are built from the same rows in table order. lees_kromme chooses
 * a row by extension and runs its reader, which returns the content or an error text in one
 * Inlezing.
 */
#include "persistence/Formaten.h"

#include "persistence/Csvschrijver.h"
#include "persistence/Ketenvolgorde.h"
#include "persistence/Opslag.h"
#include "persistence/Pdfschrijver.h"
#include "persistence/Svglezer.h"
#include "persistence/Svgschrijver.h"

#include <array>
#include <utility>

namespace kurvel {

namespace {

// No SVG file of a curve comes near this; a larger one is refused unread.
constexpr std::size_t GrootsteSvg = 64u << 20;

Exportuitvoer schrijfKvl(const Exportinvoer& in) {
  // Binary content in a string: the range constructor copies zero bytes too, so the length and not
  // a terminator marks the end.
  const std::vector<std::uint8_t> bytes = codeer(in.kromme);
  return {std::string(bytes.begin(), bytes.end()), std::nullopt};
}

Exportuitvoer schrijfSvg(const Exportinvoer& in) {
  // Ordered along the chain first, because a path runs on without a new start only where a piece
  // begins exactly at the end of the one before.
  Svgexport e = schrijf_svg(in_ketenvolgorde(in.stukken), in.opties);
  return {std::move(e.tekst), std::move(e.pad)};
}

Exportuitvoer schrijfPdf(const Exportinvoer& in) {
  Pdfexport e = schrijf_pdf(in_ketenvolgorde(in.stukken), in.opties);
  return {std::move(e.tekst), std::move(e.pad)};
}

Exportuitvoer schrijfCsv(const Exportinvoer& in) {
  // The pieces keep their given order here, so the number in the table's first column is the index
  // in in.stukken.
  return {schrijf_csv(in.stukken, in.stap), std::nullopt};
}

// Read and checked as the editor's Open command does, with its messages.
Inlezing leesKvl(Bestandssysteem& fs, const std::string& pad, int /*rest*/) {
  Inlezing uit;
  const Leesresultaat r = fs.leesBestand(pad, Opslag::maxBestandsgrootte);
  if (r.status == Leesresultaat::Status::TeGroot) {
    uit.fout = "Het bestand " + pad + " is geen geldig kurvelbestand.";
    return uit;
  }
  if (r.status != Leesresultaat::Status::Ok) {
    uit.fout = "Het bestand " + pad + " kan niet gelezen worden.";
    return uit;
  }
  Kurveldecodering d = decodeer(r.inhoud);
  if (!d.ok()) {
    uit.fout = "Het bestand " + pad + " is geen geldig kurvelbestand.";
    return uit;
  }
  uit.inhoud = std::move(d.inhoud);
  return uit;
}

// An SVG drawing as the editor's Importeren reads it, with its messages.
Inlezing leesSvg(Bestandssysteem& fs, const std::string& pad, int rest) {
  Inlezing uit;
  const Leesresultaat r = fs.leesBestand(pad, GrootsteSvg);
  if (r.status == Leesresultaat::Status::TeGroot) {
    uit.fout = "Het bestand " + pad + " is te groot voor een SVG-bestand met een kromme.";
    return uit;
  }
  if (r.status != Leesresultaat::Status::Ok) {
    uit.fout = "Het bestand " + pad + " kan niet gelezen worden.";
    return uit;
  }
  // The view borrows the bytes of r, which must stay alive and unchanged while lees_svg runs.
  Svginlezing svg = lees_svg(std::string_view(reinterpret_cast<const char*>(r.inhoud.data()), r.inhoud.size()), pad);
  if (!svg.ok()) {
    uit.fout = std::move(svg.fout);
    return uit;
  }
  uit.inhoud = als_kurvelbestand(std::move(svg.stukken), rest);
  uit.meldingen = std::move(svg.meldingen);
  return uit;
}

// A new format is one row here.
constexpr std::array<Formaat, 5> Tabel = {{
    {"KVL", ".kvl", "kurvelbestanden (*.kvl) |*.kvl", {}, true, false, false, schrijfKvl, leesKvl},
    {"SVG", ".svg", "SVG-afbeelding (*.svg)|*.svg", {true, false, false}, false, true, true, schrijfSvg, leesSvg},
    {"PDF", ".pdf", "PDF-document (*.pdf)|*.pdf", {true, false, false}, false, true, false, schrijfPdf, nullptr},
    {"PNG", ".png", "PNG-afbeelding (*.png)|*.png", {false, true, false}, false, true, false, nullptr, nullptr},
    {"CSV", ".csv", "CSV-tabel (*.csv)|*.csv", {false, false, true}, false, true, false, schrijfCsv, nullptr},
}};

} // namespace

// The table has static storage, so this span and the row pointers handed out below stay valid for
// the whole run.
std::span<const Formaat> formaten() {
  return Tabel;
}

const Formaat* formaat_van_pad(std::string_view pad) {
  // The extension of the name: from its last dot, unless that starts the
  // name (".kromme" has none).
  const std::size_t slash = pad.find_last_of('/');
  // Cutting off the directories first keeps a dot in one of them from counting: "a.b/kromme" has
  // no extension, "a.b/k.oud.SVG" gives ".svg".
  const std::string_view naam = slash == std::string_view::npos ? pad : pad.substr(slash + 1);
  const std::size_t punt = naam.find_last_of('.');
  if (punt == std::string_view::npos || punt == 0)
    return nullptr;
  std::string ext(naam.substr(punt));
  // Folds only A to Z, whatever the locale; the table's extensions must therefore be in lower case
  // to match.
  for (char& ch : ext)
    if (ch >= 'A' && ch <= 'Z')
      ch = static_cast<char>(ch - 'A' + 'a');
  for (const Formaat& f : Tabel)
    if (f.extensie == ext)
      return &f;
  return nullptr;
}

std::vector<const Formaat*> formaten_die(bool (*neemt)(const Formaat&)) {
  std::vector<const Formaat*> uit;
  for (const Formaat& f : Tabel)
    if (neemt(f))
      uit.push_back(&f);
  return uit;
}

Inlezing lees_kromme(Bestandssysteem& fs, const std::string& pad, int rest) {
  const Formaat* f = formaat_van_pad(pad);
  // An unknown extension, or a row without a reader such as ".pdf", is read as the first row's
  // format. That row must therefore keep a reader, and uit.formaat then names it and not the
  // extension's own format.
  if (!f || !f->lees)
    f = &Tabel.front();
  Inlezing uit = f->lees(fs, pad, rest);
  uit.formaat = f;
  return uit;
}

std::string extensielijst(bool (*neemt)(const Formaat&), bool metNaam) {
  std::vector<std::string> delen;
  for (const Formaat& f : Tabel)
    if (neemt(f))
      delen.push_back(std::string(f.extensie) + (metNaam ? " (" + std::string(f.naam) + ")" : ""));
  std::string uit;
  // The first part is tested before the last, so a single one gets no separator; three give ".kvl,
  // .svg of .csv".
  for (std::size_t i = 0; i < delen.size(); ++i)
    uit += (i == 0 ? "" : i + 1 == delen.size() ? " of " : ", ") + delen[i];
  return uit;
}

std::string filterlijst(bool (*neemt)(const Formaat&)) {
  std::string uit;
  for (const Formaat& f : Tabel)
    if (neemt(f))
      uit += (uit.empty() ? "" : "|") + std::string(f.filter);
  return uit;
}

} // namespace kurvel
