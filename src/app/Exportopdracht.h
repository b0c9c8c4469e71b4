#pragma once
#include "platform/Bestandssysteem.h"

#include <cstdint>
#include <optional>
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

// The canvas picture of a PNG export, drawn by the window's own code on the
// window system's side, with no display.
struct Doekbeelduitkomst {
  std::optional<std::vector<std::uint8_t>> png; // the file's content
  std::string fout;                             // why there is none
};
class Doekbeeld {
public:
  virtual ~Doekbeeld() = default;
  // The PNG of the canvas as the window shows the curve file at pad when
  // it is opened at start (its default size, the normal view, the user's
  // settings read from fs), drawn at schaal (1, 2 or 4) times its pixels.
  virtual Doekbeelduitkomst maakPng(const std::string& pad, int schaal, Bestandssysteem& fs) = 0;
};

struct Exportuitkomst {
  int status = 0;
  std::string uitvoer; // for standard output
  std::string fouten;  // for standard error
};

// Carries the command out. Relative paths are taken from the working
// directory; the messages name the full path, as the editor's do. A PNG
// needs doekbeeld; without one it cannot be made (exit status 1).
Exportuitkomst voer_exportopdracht_uit(const std::vector<std::string>& args, Bestandssysteem& fs,
                                       Doekbeeld* doekbeeld = nullptr);

// The same on the real file system, printing to standard output and
// error; the exit status.
int draai_exportopdracht(const std::vector<std::string>& args, Doekbeeld* doekbeeld = nullptr);

} // namespace kurvel
