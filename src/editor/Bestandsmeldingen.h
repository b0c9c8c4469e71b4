#pragma once
#include "platform/Bestandssysteem.h"

#include <string>

namespace kurvel {

// The messages the user reads about file faults, naming the file or
// directory and why: every one is worded here, whichever part of the
// program met it.

// A file that could not be written.
std::string schrijfmelding(const Schrijfresultaat& r);

// The message when no directory of the editor's own could be had.
std::string mapmelding(const Mapfout& f);

} // namespace kurvel
