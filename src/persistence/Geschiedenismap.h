#pragma once
#include "persistence/Opslagomgeving.h"
#include "platform/Bestandssysteem.h"

#include <memory>
#include <string>
#include <vector>

namespace kurvel {

// The history directory of this run: chosen at start-up among undoredo,
// undoredo-2, ..., locked for the run so that a second running editor takes
// one of its own and neither ever reads an entry the other wrote, and
// marked while the run lasts, so that a run that never reached its end is
// known at the next start.
class Geschiedenismap {
public:
  Geschiedenismap(Opslagomgeving& omgeving, Bestandssysteem& fs) : omgeving_(omgeving), fs_(fs) {}

  // Far more editors than anyone runs at once.
  static constexpr int MaxUndomappen = 64;
  // The marker file of a running editor in its history directory.
  static constexpr const char* Lopend = "lopend";

  // The history directory and the path of entry v.
  std::string undomap() const;
  std::string entryPad(int v) const;
  // History directory number n: undoredo for 1, undoredo-n from 2 on.
  std::string undomapNummer(int n) const;
  // The directory chosen, empty while there is none.
  const std::string& gekozen() const { return map_; }

  // Makes pad the history directory of this run when its lock can be taken,
  // or when zonderSlot is set; false when the lock cannot be had.
  bool neem(const std::string& pad, bool zonderSlot);
  // Chooses the first history directory whose lock can be taken, making it
  // when missing. When none can be locked the editor keeps running without
  // history, after one message.
  void kies();
  // Gives the directory and its lock up, marker and all: it is another
  // run's now.
  void laatLos();
  // A directory of an interrupted run that could not be moved aside:
  // neither chosen nor touched by this run.
  void laatStaan(const std::string& pad) { blijftStaan_.push_back(pad); }
  bool blijftStaan(const std::string& pad) const;
  // False when the directory at its path is no longer the one whose lock
  // this editor holds.
  bool nogDezelfde() const;
  bool zonderGeschiedenis() const { return geenGeschiedenis_; }
  // Whether the history directory stands on disk.
  bool bestaat() const { return fs_.mapBestaat(undomap()); }

  // From now on the marker stands in the directory, with the counters as
  // records 1 and 2; werkBij writes them again after each change. merkLopend
  // only says so, for the next werkBij to write.
  void markeer(int versie, int maxversie);
  void merkLopend() { lopend_ = true; }
  void werkBij(int versie, int maxversie);
  // The orderly end of the run: the marker goes, nothing is left to recover.
  void afsluiten();

private:
  void geenGeschiedenis(const std::string& reden);

  Opslagomgeving& omgeving_;
  Bestandssysteem& fs_;
  std::string map_;
  std::unique_ptr<Vergrendeling> slot_;
  // No directory could be had for this run: nothing is written.
  bool geenGeschiedenis_ = false;
  // True while this run's marker file stands in the history directory;
  // removed at the orderly end.
  bool lopend_ = false;
  // Interrupted runs' directories that could not be moved aside.
  std::vector<std::string> blijftStaan_;
  // A history directory that is not the editor's own was passed over once,
  // and said so.
  bool vreemdeMapGemeld_ = false;
};

} // namespace kurvel
