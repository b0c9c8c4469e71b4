#pragma once
#include "app/Exportopdracht.h"

namespace kurvel {

// The canvas picture of a PNG export from the command line, drawn by the
// whole editor in its main window on Qt's offscreen platform: the same
// code, size, view and settings as the window that opens the file at start,
// so the same pixels as that window's Bestand > Exporteren... at the same
// scale. The editor reads the user's settings and the curve file and writes
// nothing: its settings and history stay in memory (Leesbestandssysteem).
class Vensterdoekbeeld : public Doekbeeld {
public:
  Doekbeelduitkomst maakPng(const std::string& pad, int schaal, Bestandssysteem& fs) override;
};

} // namespace kurvel
