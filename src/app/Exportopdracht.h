#pragma once
#include "platform/Beeldvlak.h"
#include "platform/Bestandssysteem.h"

#include <string>
#include <vector>

namespace kurvel {

// The commands that run without a window or a display:
//   kurvel --export UIT.(kvl|svg|pdf|csv) [--tolerantie X] IN.(kvl|svg)
//   kurvel --export UIT.kvl --graad N IN.(kvl|svg)
//   kurvel --export UIT.png [--schaal 1|2|4] IN.(kvl|svg)
//   kurvel --info IN.(kvl|svg)
// An SVG input is the drawing as the editor's Importeren brings it in;
// what it leaves out is said on standard error, and the command goes on.
// Exit status 0 when done, 2 for arguments that do not make a command, 1
// for a file that cannot be read or written; the message on standard error
// is the editor's own for that file.

// True when the arguments (without the program name) ask for one of these
// commands, so that no window is started.
bool is_exportopdracht(const std::vector<std::string>& args);

struct Exportuitkomst {
  int status = 0;
  std::string uitvoer; // for standard output
  std::string fouten;  // for standard error
};

// Carries the command out. Relative paths are taken from the working
// directory; the messages name the full path, as the editor's do. A PNG
// is the canvas picture drawn into a surface of beeldvlakken; without one
// it cannot be made (exit status 1).
Exportuitkomst voer_exportopdracht_uit(const std::vector<std::string>& args, Bestandssysteem& fs,
                                       Beeldvlakken* beeldvlakken = nullptr);

// The same on the real file system, printing to standard output and
// error; the exit status.
int draai_exportopdracht(const std::vector<std::string>& args, Beeldvlakken* beeldvlakken = nullptr);

} // namespace kurvel
