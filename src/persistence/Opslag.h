#pragma once
#include "persistence/Kurvelbestand.h"
#include "persistence/Opslagomgeving.h"
#include "platform/Bestandssysteem.h"

#include <cstddef>
#include <memory>
#include <string>

namespace kurvel {

// Curve files and the undo/redo history on disk. Every recorded change is a
// whole curve file undoredo/<n>.kvl; memory holds just the two counters.
class Opslag {
public:
  Opslag(Opslagomgeving& omgeving, Bestandssysteem& fs);

  int versie = 0;
  int maxversie = 0;

  // Reads a curve file into the current model and sets the segment flag.
  // The whole file is checked first: on any fault the model and the flag
  // stay as they were, the user is told, and the result is false.
  bool openen(const std::string& file);
  // One step back or forward through the history. An entry that cannot be
  // read leaves the model and versie as they were (after its message).
  void undo();
  void redo();
  // Records the current model as the next history entry.
  void save();
  bool FileExists(const std::string& sFileName);
  // Writes the model to the path, replacing any earlier file atomically.
  // On failure the user is told, the earlier file stays whole, and the
  // result is false.
  bool opslaan(const std::string& file);

  // The history directory and the path of entry v.
  std::string undomap() const;
  std::string entryPad(int v) const;

  // History directory number n: undoredo for 1, undoredo-n from 2 on.
  std::string undomapNummer(int n) const;
  // Makes pad the history directory of this run when its lock can be taken,
  // or when zonderSlot is set; false when another running editor holds it.
  bool neemUndomap(const std::string& pad, bool zonderSlot);
  bool heeftUndomap() const { return !map_.empty(); }

  // The current model and segment flag as file content, and the reverse.
  Kurvelbestand beschrijving() const;
  void pasToe(const Kurvelbestand& k);

  // No curve file the editor writes comes near this; a larger file is
  // refused before it is read.
  static constexpr std::size_t maxBestandsgrootte = 64u << 20;

private:
  bool schrijf(const std::string& file, bool syncMap, bool meldFout, std::string* fout);

  Opslagomgeving& omgeving_;
  Bestandssysteem& fs_;
  // The history directory chosen at start-up and its lock, held for the run
  // so that a second running editor takes a directory of its own and
  // neither ever reads an entry the other wrote.
  std::string map_;
  std::unique_ptr<Vergrendeling> slot_;
  // True once a failed history write was reported; cleared by the next
  // history write that succeeds, so a full disk is reported once and not on
  // every click after it.
  bool geschiedenisFoutGemeld_ = false;
  // True while the state shown is newer than entry versie because its
  // history write failed.
  bool nietVastgelegd_ = false;
};

} // namespace kurvel
