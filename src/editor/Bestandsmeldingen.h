#pragma once
#include "platform/Bestandssysteem.h"

#include <string>

namespace kurvel {

// The message the user reads when a file could not be written, naming the
// file and why: every write fault is worded here, whichever part of the
// program wrote the file.
std::string schrijfmelding(const Schrijfresultaat& r);

} // namespace kurvel
