#pragma once
// The main window on Qt's offscreen platform, never on a screen: for the
// canvas picture of a command-line export. Behind a header without Qt
// types, as QtProgramma, so that the program's side needs no toolkit header.
#include "platform/Venster.h"

#include <memory>
#include <string>
#include <vector>

namespace kurvel {

class QtSchermloos {
public:
  // Makes the Qt application on the offscreen platform (or uses the one the
  // process already has), the main window and the settings dialog. Nothing
  // is ever shown: a message box keeps its text in meldingen(), a question
  // is answered with its last button (the one closing the box gives), and
  // the file, settings, coordinates and export dialogs are cancelled.
  QtSchermloos();
  ~QtSchermloos();
  QtSchermloos(const QtSchermloos&) = delete;
  QtSchermloos& operator=(const QtSchermloos&) = delete;

  Hoofdvenster& venster();
  Instellingenvenster& instellingen();

  // Shows the window off screen in its default size: Load and the first
  // Resize arrive, as at start, and the events they cause are handled.
  void toon();

  // The texts of the message boxes and questions so far, in order.
  const std::vector<std::string>& meldingen() const;

private:
  struct Binnen;
  std::unique_ptr<Binnen> binnen_;
};

} // namespace kurvel
