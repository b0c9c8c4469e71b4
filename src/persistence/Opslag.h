#pragma once
#include "persistence/Kurvelbestand.h"
#include "persistence/Opslagomgeving.h"
#include "platform/Bestandssysteem.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kurvel {

// Curve files and the undo/redo history on disk. Every recorded change is a
// whole curve file undoredo/<n>.kvl; memory holds just the two counters.
class Opslag {
public:
  Opslag(Opslagomgeving& omgeving, Bestandssysteem& fs);
  // An orderly end: the run leaves nothing to recover.
  ~Opslag();
  Opslag(const Opslag&) = delete;
  Opslag& operator=(const Opslag&) = delete;

  int versie = 0;
  int maxversie = 0;

  // Reads a curve file into the editor's model and sets its segment flag.
  // The whole file is checked first: on any fault, running out of memory
  // too, the model and the flag stay as they were, the user is told, and
  // the result is false.
  bool openen(const std::string& file);
  // One step back or forward through the history. Entries that cannot be
  // read are named in a message and passed over to the next readable one;
  // when there is none the model and versie stay as they were.
  void undo();
  void redo();
  // Whether undo and redo would load another state than the one shown.
  bool kanUndo() const { return versie > 1 || (nietVastgelegd_ && versie >= 1); }
  bool kanRedo() const { return versie < maxversie; }
  // Records the current model as the next history entry. A model that the
  // reader would refuse (a coordinate that is not finite) is not recorded:
  // it is set back to the last recorded state, and the user is told.
  void save();
  bool FileExists(const std::string& sFileName);
  // Writes the model to the path, replacing any earlier file atomically.
  // On failure the user is told, the earlier file stays whole, and the
  // result is false. A write-protected file and a model the reader would
  // refuse are not written.
  bool opslaan(const std::string& file);

  // The history directory and the path of entry v.
  std::string undomap() const;
  std::string entryPad(int v) const;

  // History directory number n: undoredo for 1, undoredo-n from 2 on.
  std::string undomapNummer(int n) const;
  // Makes pad the history directory of this run when its lock can be taken,
  // or when zonderSlot is set; false when the lock cannot be had.
  bool neemUndomap(const std::string& pad, bool zonderSlot);
  bool heeftUndomap() const { return !map_.empty(); }
  // Chooses the first history directory whose lock can be taken, making it
  // when missing. When none can be locked the editor keeps running without
  // history, after one message.
  void kiesUndomap();
  // At start, in the directory just chosen: removes temporary files left by
  // interrupted writes and, when the run that used it did not end in an
  // orderly way, moves its history aside (the last few such runs are kept)
  // and remembers its last state for biedHerstelAan.
  void ruimOpBijStart();
  // After entry 1 is recorded: offers to go on from the interrupted run's
  // last state, which then becomes entry 2. True when it was restored.
  bool biedHerstelAan();
  // The orderly end of the run (Exit): nothing is left to recover.
  void afsluiten();
  // A change taken back without a step through the history (the first
  // press of a double click): entry v, which holds the model now shown,
  // is again the newest, and the marker says so, so that a crash from here
  // brings back this state and not the one taken back.
  void neemTerugNaar(int v);
  bool zonderGeschiedenis() const { return geenGeschiedenis_; }
  // Where the interrupted runs' histories are kept, newest highest.
  std::string eerdereRunsMap() const;
  // How many interrupted runs are kept.
  static constexpr int BewaardeRuns = 5;
  // The marker file of a running editor in its history directory.
  static constexpr const char* Lopend = "lopend";

  // The current model and segment flag as file content, and the reverse.
  Kurvelbestand beschrijving() const;
  void pasToe(const Kurvelbestand& k);
  // pasToe for content from outside (a file opened or imported): when
  // memory runs out halfway, the model is set back to the last recorded
  // state and the result is false.
  bool vervangModel(const Kurvelbestand& k);

  // No curve file the editor writes comes near this; a larger file is
  // refused before it is read.
  static constexpr std::size_t maxBestandsgrootte = 64u << 20;

private:
  // The state last recorded (or loaded from the history), the one a refused
  // change falls back to.
  struct Vastlegging {
    Kurvelbestand inhoud;
    bool segment = false;
  };

  // eigen: a history entry, never written through a link at its name.
  bool schrijf(const std::string& file, const std::vector<std::uint8_t>& bytes, bool syncMap, bool meldFout,
               std::string* fout, bool eigen = false);
  // True when the reader accepts the bytes.
  bool leesbaar(const std::vector<std::uint8_t>& bytes) const;
  // Reads a curve file into the model without a message: empty when it
  // succeeded, else the message openen would show.
  // eigen: a history entry, read only as a regular file of this user's
  // that no link at its name leads to.
  std::string laad(const std::string& file, bool eigen = false);
  // Moves versie by richting (-1 or +1) to the nearest readable entry.
  void stap(int richting);
  void onthoud();
  void zetTerug();
  // False when the history directory at its path is no longer the one whose
  // lock this editor holds.
  bool nogDezelfdeMap() const;
  void geenGeschiedenis(const std::string& reden);
  void werkLopendBij();
  // Moves the history directory map of an interrupted run aside (where it
  // went in waar) and reads the last state it shows.
  // waar stays empty when it could not go where interrupted runs are kept;
  // it is then left as it is, marker and all, and nothing is offered.
  std::optional<Kurvelbestand> zetApart(const std::string& map, std::string& waar);
  // True when anything stands at the marker's name in map.
  bool heeftMarker(const std::string& map) const;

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
  std::optional<Vastlegging> vastgelegd_;
  // No directory could be had for this run: nothing is written.
  bool geenGeschiedenis_ = false;
  // True while this run's marker file (versie and maxversie as records 1
  // and 2) stands in the history directory; removed at the orderly end.
  bool lopend_ = false;
  // The last state of an interrupted run, and where its history went.
  std::optional<Kurvelbestand> herstelbaar_;
  std::string herstelMap_;
  // Interrupted runs' directories that could not be moved aside: neither
  // used nor touched by this run.
  std::vector<std::string> blijftStaan_;
  // The directory of interrupted runs was refused once, and said so.
  bool eerderGemeld_ = false;
  // A history directory that is not the editor's own was passed over once,
  // and said so.
  bool vreemdeMapGemeld_ = false;
};

} // namespace kurvel
