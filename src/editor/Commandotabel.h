#pragma once
#include "editor/Kurvel.h"

#include <span>
#include <string>
#include <string_view>

namespace kurvel {

// The handler of one command, a member of the main window.
struct Commando {
  std::string_view naam; // a menu item's name or a toolbar key, as in platform/Indeling
  void (Kurvel::*uitvoeren)();
};

// Every menu item that runs a command, and every toolbar button. The menu
// and toolbar layouts (platform/Indeling) hold the captions and the order;
// these tables hold what each item runs. A test walks both layouts against
// them: every item and button has a handler, and every handler has an item
// or a button.
std::span<const Commandorij<Kurvel>> menucommandos();
std::span<const Commando> knopcommandos();

// The handler of a name in one of the tables; an unknown name is a
// programming error (std::logic_error), never silently ignored.
void (Kurvel::*commandoVan(std::span<const Commando> tabel, std::string_view naam))();

} // namespace kurvel
