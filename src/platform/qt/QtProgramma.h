#pragma once
// The program's run on Qt, behind a header without Qt types, so that the
// program's main needs no toolkit header.
#include "platform/Venster.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kurvel {

class QtProgramma {
public:
  // Makes the Qt application (which takes its own options such as -platform
  // from the arguments), Qt's own translations into Dutch, the main
  // window and the settings dialog.
  QtProgramma(int& argc, char** argv, const std::string& versie);
  ~QtProgramma();
  QtProgramma(const QtProgramma&) = delete;
  QtProgramma& operator=(const QtProgramma&) = delete;

  // The command-line arguments after the program name, without Qt's own.
  std::vector<std::string> argumenten() const;

  Hoofdvenster& venster();
  Instellingenvenster& instellingen();

  // Shows the main window (Load and the first Resize arrive).
  void toon();
  // Runs f once the event loop has started.
  void straks(std::function<void()> f);
  // The event loop; returns the exit code once the last window has closed.
  int exec();

private:
  struct Binnen;
  std::unique_ptr<Binnen> binnen_;
};

} // namespace kurvel
