#pragma once
#include "platform/Indeling.h"

#include <span>
#include <vector>

namespace kurvel {

// One menu command: its menu item (name, menu, caption, keys, check mark,
// place) and what it runs on the object that holds it. A row without a
// handler is a menu, a submenu or a separator line.
template <class F> struct Commandorij {
  MenuDef menu;
  void (*uitvoeren)(F&) = nullptr;
};

// A member function of F as a row's handler.
template <class F, void (F::*Lid)()> void roep(F& f) {
  (f.*Lid)();
}

// Registers the rows' menu items in the layout the windows are built from,
// when the program starts: a file that holds rows defines one of these
// beside them.
class Menurijen {
public:
  template <class F> explicit Menurijen(std::span<const Commandorij<F>> rijen) {
    std::vector<MenuDef> defs;
    for (const Commandorij<F>& r : rijen)
      defs.push_back(r.menu);
    registreerMenurijen(defs);
  }
};

} // namespace kurvel
