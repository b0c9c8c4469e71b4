#pragma once

namespace kurvel {

class Functieomgeving;

// Installs every feature beyond the main window's own handlers into the
// window, once, before its start-up: each registers its commands and
// overlays and lives as long as the window.
void installeerFuncties(Functieomgeving& k);

} // namespace kurvel
