#pragma once
#include "persistence/Kurvelbestand.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kurvel {

class Coord;

// What a chain of pieces stored in the model depends on, taken without
// reading the pieces: while it stays the same, so does the curve's file
// content, and its fingerprint need not be formed again. The model's and
// the joints' numbers change with every change through them; the table's
// first dimension is a public field, and piece 0 may still hold the
// control points' own objects, which their holders change in place, so its
// points are taken as they are.
struct Documentstempel {
  std::uint64_t model = 0;
  std::uint64_t verbindingen = 0;
  int rest = 0;
  std::vector<Punt> eersteStuk;
  bool operator==(const Documentstempel&) const = default;
};
Documentstempel documentstempel(const Coord& c);

// What the document asks of the editor: the curve as its file would hold
// it, a question to the user, the save command, and the window's title.
class Documentomgeving {
public:
  // The fingerprint of the curve as its file would hold it.
  virtual Inhoudsafdruk documentafdruk() const = 0;
  // What that fingerprint depends on, when it can be told without reading
  // the whole curve; nothing when it cannot (it is then formed every time).
  virtual std::optional<Documentstempel> documentstempel() const { return std::nullopt; }
  // A question with the window's caption as title: the index of the button
  // chosen (the last when the box is closed without a choice).
  virtual int vraag(const std::string& tekst, const std::vector<std::string>& knoppen) = 0;
  // Runs Bewaren: true once the curve is written, false when the user
  // cancelled or the write failed.
  virtual bool bewaarDocument() = 0;
  virtual void toonTitel(const std::string& titel) = 0;

protected:
  ~Documentomgeving() = default;
};

// The curve as a document: its file, whether it differs from what was last
// opened, saved or started with, the title that shows both, the question
// before unsaved work is lost, and where file dialogs open.
class Document {
public:
  static constexpr const char* Vraag = "De kromme is gewijzigd. Wijzigingen bewaren?";
  static constexpr const char* Bewaren = "Bewaren";
  static constexpr const char* NietBewaren = "Niet bewaren";
  static constexpr const char* Annuleren = "Annuleren";

  explicit Document(Documentomgeving& omgeving) : omgeving_(omgeving) {}

  // The curve shown now is the unchanged document: from the file at pad
  // (just opened or saved), or without a file (start-up, New) when pad is
  // empty. Shows the title.
  void begin(const std::string& pad);

  // The document's file, empty before the first save.
  const std::string& pad() const { return pad_; }
  // The curve shown is no longer the file's (a drawing imported over it):
  // the document goes on without a file, so that Bewaren asks for a name
  // rather than writing the drawing over the file opened before. What it is
  // compared with stays, so the question still follows what is on disk.
  void vergeetBestand();
  // The curve differs from the one begin saw. Compared as file content, so
  // that undoing back to the saved state makes the document unchanged again.
  bool gewijzigd() const;
  // "Kurvel" without a file and without a change, else "Kurvel – naam.kvl"
  // or "Kurvel – naamloos", with " *" while changed.
  std::string titel() const;
  // Shows the title when it is not the one shown last.
  void werkTitelBij();

  // Asked before any action after which the changed curve can no longer be
  // reached: true when the action may go on (unchanged, saved, or the user
  // chose not to save); false when the user cancelled or the save did not
  // succeed. An unchanged curve is never asked about.
  bool vraagVoorVerlies();

  // Where a file dialog opens: the document's directory, else the one a
  // dialog last chose a file in; empty (the home directory) before either.
  std::string startmap() const;
  // A file dialog chose pad: its directory is the last one used.
  void gebruikt(const std::string& pad);

  // The fingerprint of the curve shown now: formed again only when its
  // stamp changed or there is none.
  Inhoudsafdruk afdruk() const;

private:
  Documentomgeving& omgeving_;
  std::string pad_;
  // What begin saw, as the fingerprint of the file's bytes rather than a
  // copy: a curve of many pieces is not held a second time.
  Inhoudsafdruk begin_;
  // The fingerprint formed last and the stamp it was formed under.
  struct Gevormd {
    Documentstempel stempel;
    Inhoudsafdruk afdruk;
  };
  mutable std::optional<Gevormd> gevormd_;
  std::string laatsteMap_;
  std::string getoond_;
  bool begonnen_ = false;
};

} // namespace kurvel
