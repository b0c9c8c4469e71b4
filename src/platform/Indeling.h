#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kurvel {

// The main window's controls as designed: toolbar buttons left to right and
// menu items in menu order. Both the headless and the Qt window are built
// from these tables, so names, captions and shortcuts live in one place.

enum class KnopStijl { Push, Check, Separator };

struct KnopDef {
  std::string key;
  std::string tooltip; // empty: none
  KnopStijl stijl;
};

struct MenuDef {
  std::string naam;     // mntBestandNieuw, ...
  std::string caption;  // "&Nieuw"; "-" is a separator line
  std::string shortcut; // Qt key sequence text ("Del", "Ctrl+C", "F4", "Shift+Del"); empty: none
  std::string ouder;    // name of the menu or submenu that holds it; empty: the menu bar
  bool submenu = false; // it opens a submenu or is a top-level menu
  bool checked = false; // check mark in the window's design
  // Further shortcuts of the desktop's habits beside the designed one,
  // separated by "; " (Qt's list notation); empty: none.
  std::string extraShortcuts;
  // Its place among the items of its menu (or among the menus of the bar),
  // lowest first; the rows of the layout come from several files.
  int plaats = 0;
};

// The toolbar's buttons left to right, as registered.
const std::vector<KnopDef>& werkbalkIndeling();
// Adds buttons to the toolbar's layout, when the program starts.
void registreerWerkbalk(const std::vector<KnopDef>& knoppen);
// Every row registered, each menu followed by its items in the order of
// their places.
const std::vector<MenuDef>& menuIndeling();
// Adds rows to the menu layout. Each part of the program that holds menu
// commands registers its rows once, while the program starts, before the
// first window is built from them.
void registreerMenurijen(const std::vector<MenuDef>& rijen);

// Main window caption and its designed size in twips (1/1440 inch).
inline constexpr const char* VensterTitel = "Kurvel";
inline constexpr int VensterBreedteTwips = 8880;
inline constexpr int VensterHoogteTwips = 8310;
inline constexpr int WerkbalkHoogteTwips = 420;

// The file dialog's filter as the editor sets it, in its original notation.
inline constexpr const char* BestandsFilter = "kurvelbestanden (*.kvl) |*.kvl|alle bestanden (*.*)|*.*";

} // namespace kurvel
