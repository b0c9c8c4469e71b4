#pragma once
#include "geometry/Punt.h"
#include "persistence/Exportpad.h"
#include "persistence/Kurvelbestand.h"
#include "platform/Bestandssysteem.h"
#include "platform/Venster.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kurvel {

// What a writer is given: the curve, its pieces as the exporters see them
// (stukken_van), the options of the dialog or the command line, and the
// step of t for sampled tables (0: none).
struct Exportinvoer {
  const Kurvelbestand& kromme;
  const std::vector<std::vector<Punt>>& stukken;
  Exportopties opties;
  double stap = 0;
};

// The file's content, and for a vector format the approximation of pieces
// above degree 3.
struct Exportuitvoer {
  std::string tekst;
  std::optional<Exportpad> benadering;
};

// A file read as a curve: its content, or the message why it cannot be
// (naming the file); what a drawing left out, one note each.
struct Formaat;
struct Inlezing {
  const Formaat* formaat = nullptr; // the format it was read as
  std::string fout;
  Kurvelbestand inhoud;
  std::vector<std::string> meldingen;
  bool ok() const { return fout.empty(); }
};

// One file format: its name (the export dialog's title), its extension with
// the dot, its filter in the file dialogs' notation, the export dialog's
// options it takes, whether --graad applies, whether the window's
// Exporteren and Importeren offer it, its writer and its reader. A format
// without a writer is the canvas picture, which a picture surface draws
// (PNG); one without a reader is only written.
struct Formaat {
  std::string_view naam;
  std::string_view extensie;
  std::string_view filter;
  Exportvelden velden;
  bool graad = false;
  bool exporteer = false;
  bool importeer = false;
  Exportuitvoer (*schrijf)(const Exportinvoer&) = nullptr;
  // rest: the model's headroom, kept in a split file's table size.
  Inlezing (*lees)(Bestandssysteem& fs, const std::string& pad, int rest) = nullptr;
};

// Every format, in the order the command line names them and the window's
// file dialog shows the ones it exports.
std::span<const Formaat> formaten();

// The format a file's name ends in (any case), nothing for any other.
const Formaat* formaat_van_pad(std::string_view pad);

// The formats that pass, in order.
std::vector<const Formaat*> formaten_die(bool (*neemt)(const Formaat&));

// The curve in the file at pad, read by the format its name ends in; a name
// of no format that reads is taken for a curve file.
Inlezing lees_kromme(Bestandssysteem& fs, const std::string& pad, int rest);

// The extensions of the formats that pass, in order: ".kvl, .svg of .csv",
// or with their names ".svg (SVG) of .csv (CSV)".
std::string extensielijst(bool (*neemt)(const Formaat&), bool metNaam = false);

// The file dialog's filter of the formats that pass, in order, each
// "Naam (*.ext)|*.ext", joined by "|".
std::string filterlijst(bool (*neemt)(const Formaat&));

} // namespace kurvel
