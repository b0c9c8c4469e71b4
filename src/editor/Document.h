#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kurvel {

// What the document asks of the editor: the curve as its file would hold
// it, a question to the user, the save command, and the window's title.
class Documentomgeving {
public:
  virtual std::vector<std::uint8_t> documentinhoud() const = 0;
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

private:
  Documentomgeving& omgeving_;
  std::string pad_;
  // What begin saw, kept as a fingerprint of the file's bytes rather than a
  // copy: a curve of many pieces is not held a second time. Two independent
  // 64-bit sums and the length make two different contents agree with a
  // chance far below that of any disk error.
  struct Vingerafdruk {
    std::size_t lengte = 0;
    std::uint64_t fnv = 0;
    std::uint64_t veelterm = 0;
    bool operator==(const Vingerafdruk&) const = default;
  };
  static Vingerafdruk vingerafdruk(const std::vector<std::uint8_t>& inhoud);
  Vingerafdruk begin_;
  std::string laatsteMap_;
  std::string getoond_;
  bool begonnen_ = false;
};

} // namespace kurvel
