#pragma once
#include <string>

namespace kurvel {

class Kurvel;
class Bestandssysteem;

// Curve files and the undo/redo history on disk. Every recorded change is a
// whole curve file undoredo/<n>.kvl; memory holds just the two counters.
class Opslag {
public:
  Opslag(Kurvel& kurvel, Bestandssysteem& fs);

  int versie = 0;
  int maxversie = 0;

  // Reads a curve file into the editor's model and sets its segment flag.
  // The whole file is checked first: on any fault the model and the flag
  // stay as they were, the user is told, and the result is false.
  bool openen(const std::string& file);
  void undo();
  void redo();
  void save();
  bool FileExists(const std::string& sFileName);
  // Writes the model to the path, replacing any earlier file atomically.
  // On failure the user is told, the earlier file stays whole, and the
  // result is false.
  bool opslaan(const std::string& file);

  // The history directory and the path of entry v.
  std::string undomap() const;
  std::string entryPad(int v) const;

private:
  Kurvel& kurvel_;
  Bestandssysteem& fs_;
};

} // namespace kurvel
