#pragma once
#include <string>
#include <vector>

namespace kurvel {

// What the command line asks for, read before any window system is
// reached, so that usage errors, --help and --version need no display.
struct Opdracht {
  bool hulp = false;
  bool versie = false;
  // A window system was named (-platform), so none needs to be found.
  bool platformGekozen = false;
  std::string fout; // for standard error; empty when all is well
  std::vector<std::string> bestanden;
};

// Reads the arguments after the program name. Qt's own options (-platform
// NAME, -style=NAME, -reverse, ...) are passed over with their values, for
// Qt to take; any other option is an error, as is more than one file.
Opdracht leesOpdracht(const std::vector<std::string>& args);

// The usage text of --help.
extern const char* const Hulptekst;

} // namespace kurvel
