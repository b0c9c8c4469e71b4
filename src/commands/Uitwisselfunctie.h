#pragma once
#include "editor/Functie.h"

#include <optional>
#include <span>
#include <string>

namespace kurvel {

class Functieomgeving;
template <class F> struct Commandorij;

// Curves out to SVG, PDF, PNG and CSV (Bestand > Exporteren...), and in
// from SVG (Bestand > Importeren...), with the export dialog's last choices
// offered again.
class Uitwisselfunctie : public Functie {
public:
  explicit Uitwisselfunctie(Functieomgeving& k);
  static std::span<const Commandorij<Uitwisselfunctie>> rijen();

  void exporteer();
  void importeer();
  // Importeren's steps after the dialog: read the SVG drawing at pad and
  // make it the curve, one history entry. Also used for an SVG file named
  // on the command line.
  void importeerSvg(const std::string& pad);

private:
  // A number typed in the export dialog, within [laag, hoog] (or 0 where
  // nul allows it), or nothing after a message.
  std::optional<double> leesExportgetal(const std::string& wat, const std::string& tekst, double laag, double hoog,
                                        bool nul);

  Functieomgeving& k_;
  // The export dialog's last choices and the files last chosen, offered again.
  struct Exportgeheugen {
    int filter = 1;
    std::string tolerantie = "0.01";
    bool controlepunten = false;
    int schaal = 1;
    std::string stap = "0";
  };
  Exportgeheugen exportkeuze_;
  std::string exportpad_;
};

} // namespace kurvel
