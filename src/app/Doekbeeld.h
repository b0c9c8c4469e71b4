#pragma once
#include "engine/Doektekening.h"
#include "persistence/Kurvelbestand.h"
#include "platform/Beeldvlak.h"
#include "platform/Bestandssysteem.h"
#include "platform/Kleur.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kurvel {

// The settings a canvas picture is drawn with: the style and the canvas
// colour, and the stored point radius (record 6) that a fitted view scales.
struct Beeldinstellingen {
  Tekenstijl stijl;
  Kleur doekkleur = 0;
  std::int32_t straal = 0;
};

// Those of the user's settings file when it can be read, else the values of
// the settings dialog's "Standaardwaarden" (a first start would ask for them
// in the dialog; here nothing is shown, and neither the file nor its
// directory is made).
Beeldinstellingen beeldinstellingen(Bestandssysteem& fs);

inline constexpr const char* GeenDoekbeeld = "Het beeld van het canvas kan hier niet als PNG gemaakt worden.";

struct Doekbeelduitkomst {
  std::optional<std::vector<std::uint8_t>> png; // the file's content
  std::string fout;                             // why there is none
};

// The canvas picture of the curve k as the window shows it when the file at
// pad is opened at start: its default size, the normal view, the detail
// level Medium, the settings s; for a drawing read from SVG (passend) the
// view fitted to it, as Importeren fits it, which also refuses a drawing of
// more pieces than a curve can have. Drawn into vlak, which gives the PNG.
Doekbeelduitkomst teken_doekbeeld(Beeldvlak& vlak, const Kurvelbestand& k, bool passend, const Beeldinstellingen& s,
                                  const std::string& pad);

} // namespace kurvel
