#pragma once
#include "persistence/Bestandsopslag.h"
#include "persistence/Geschiedenismap.h"
#include "persistence/Herstel.h"
#include "persistence/Kurvelbestand.h"
#include "persistence/Modelinhoud.h"
#include "persistence/Opslagomgeving.h"
#include "platform/Bestandssysteem.h"

#include <cstddef>
#include <optional>
#include <string>

namespace kurvel {

// Curve files and the undo/redo history on disk. Every recorded change is a
// whole curve file undoredo/<n>.kvl; memory holds just the two counters.
// The files themselves (Bestandsopslag), the run's history directory
// (Geschiedenismap), the interrupted runs (Herstel) and the model as file
// content (Modelinhoud) are classes of their own; this one steps through
// the history and keeps the state a refused change falls back to.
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
  bool FileExists(const std::string& sFileName) { return bestanden_.FileExists(sFileName); }
  // Writes the model to the path, replacing any earlier file atomically.
  // On failure the user is told, the earlier file stays whole, and the
  // result is false. A write-protected file and a model the reader would
  // refuse are not written.
  bool opslaan(const std::string& file);

  // The history directory and the path of entry v.
  std::string undomap() const { return map_.undomap(); }
  std::string entryPad(int v) const { return map_.entryPad(v); }

  // History directory number n: undoredo for 1, undoredo-n from 2 on.
  std::string undomapNummer(int n) const { return map_.undomapNummer(n); }
  // Makes pad the history directory of this run when its lock can be taken,
  // or when zonderSlot is set; false when the lock cannot be had.
  bool neemUndomap(const std::string& pad, bool zonderSlot) { return map_.neem(pad, zonderSlot); }
  bool heeftUndomap() const { return !map_.gekozen().empty(); }
  // Chooses the first history directory whose lock can be taken, making it
  // when missing. When none can be locked the editor keeps running without
  // history, after one message.
  void kiesUndomap() { map_.kies(); }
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
  bool zonderGeschiedenis() const { return map_.zonderGeschiedenis(); }
  // Where the interrupted runs' histories are kept, newest highest.
  std::string eerdereRunsMap() const { return herstel_.eerdereRunsMap(); }
  // How many interrupted runs are kept.
  static constexpr int BewaardeRuns = Herstel::BewaardeRuns;
  // The marker file of a running editor in its history directory.
  static constexpr const char* Lopend = Geschiedenismap::Lopend;

  // The current model and segment flag as file content, and the reverse.
  Kurvelbestand beschrijving() const { return inhoud_.beschrijving(); }
  // The fingerprint of codeer(beschrijving()), formed from the model record
  // by record without building either.
  Inhoudsafdruk afdruk() const { return inhoud_.afdruk(); }
  void pasToe(const Kurvelbestand& k) { inhoud_.pasToe(k); }
  // pasToe for content from outside (a file opened or imported): when
  // memory runs out halfway, the model is set back to the last recorded
  // state and the result is false.
  bool vervangModel(const Kurvelbestand& k);

  // No curve file the editor writes comes near this; a larger file is
  // refused before it is read.
  static constexpr std::size_t maxBestandsgrootte = Bestandsopslag::maxBestandsgrootte;

private:
  // The state last recorded (or loaded from the history), the one a refused
  // change falls back to.
  struct Vastlegging {
    Kurvelbestand inhoud;
    bool segment = false;
  };

  // Reads a curve file into the model without a message: empty when it
  // succeeded, else the message openen would show. eigen: a history entry.
  std::string laad(const std::string& file, bool eigen = false);
  // Moves versie by richting (-1 or +1) to the nearest readable entry.
  void stap(int richting);
  void onthoud();
  void zetTerug();
  void werkLopendBij() { map_.werkBij(versie, maxversie); }

  Opslagomgeving& omgeving_;
  Modelinhoud inhoud_;
  Bestandsopslag bestanden_;
  Geschiedenismap map_;
  Herstel herstel_;
  // True once a failed history write was reported; cleared by the next
  // history write that succeeds, so a full disk is reported once and not on
  // every click after it.
  bool geschiedenisFoutGemeld_ = false;
  // True while the state shown is newer than entry versie because its
  // history write failed.
  bool nietVastgelegd_ = false;
  std::optional<Vastlegging> vastgelegd_;
};

} // namespace kurvel
