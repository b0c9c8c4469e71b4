#pragma once
#include "persistence/Bestandsopslag.h"
#include "persistence/Geschiedenismap.h"
#include "persistence/Kurvelbestand.h"
#include "persistence/Opslagomgeving.h"
#include "platform/Bestandssysteem.h"

#include <optional>
#include <string>

namespace kurvel {

// The histories of runs that did not end in an orderly way: found at
// start-up by their marker, moved aside whole (the last few are kept), and
// their last state offered to go on from.
class Herstel {
public:
  Herstel(Opslagomgeving& omgeving, Bestandssysteem& fs, Geschiedenismap& map)
      : omgeving_(omgeving), fs_(fs), map_(map) {}

  // How many interrupted runs are kept.
  static constexpr int BewaardeRuns = 5;
  // Where the interrupted runs' histories are kept, newest highest.
  std::string eerdereRunsMap() const;

  // At start, in the directory just chosen: removes temporary files left by
  // interrupted writes and, when the run that used it did not end in an
  // orderly way, moves its history aside and remembers its last state. True
  // when a directory is in use for this run afterwards.
  bool ruimOpBijStart();
  // Asks whether to go on from the interrupted run's last state: that state
  // when the user chose it, nothing otherwise or when there is none.
  std::optional<Kurvelbestand> vraagHerstel();

private:
  // Moves the history directory map of an interrupted run aside (where it
  // went in waar) and reads the last state it shows.
  // waar stays empty when it could not go where interrupted runs are kept;
  // it is then left as it is, marker and all, and nothing is offered.
  std::optional<Kurvelbestand> zetApart(const std::string& map, std::string& waar);
  // True when anything stands at the marker's name in map.
  bool heeftMarker(const std::string& map) const;

  Opslagomgeving& omgeving_;
  Bestandssysteem& fs_;
  Geschiedenismap& map_;
  // The last state of an interrupted run, and where its history went.
  std::optional<Kurvelbestand> herstelbaar_;
  std::string herstelMap_;
  // The directory of interrupted runs was refused once, and said so.
  bool eerderGemeld_ = false;
};

} // namespace kurvel
