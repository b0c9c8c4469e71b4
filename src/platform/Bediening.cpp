/*
 * Holds the state of the toolbar buttons and menu items, filled from the tables in Indeling. A
 * setter stores the value before it calls meld, so the bar's observer reads the new state, and it
 * reports even when the value stays the same.
 */
#include "platform/Bediening.h"

#include <cassert>
#include <stdexcept>

namespace kurvel {

// The pointer leads to the bar's own gewijzigd, so a function assigned after construction is still
// found; while that is empty, changes pass silently.
void Knop::meld() {
  if (observer_ && *observer_)
    (*observer_)(*this);
}
void Knop::setEnabled(bool e) {
  enabled_ = e;
  meld();
}
void Knop::setValue(int v) {
  value_ = v;
  meld();
}
void Knop::setVisible(bool v) {
  visible_ = v;
  meld();
}
void Knop::gebruikerKlik() {
  if (def_.stijl == KnopStijl::Check)
    setValue(value_ ? 0 : 1);
}

Werkbalk::Werkbalk() {
  for (const auto& def : werkbalkIndeling())
    knoppen_.emplace(def.key, Knop(def, &gewijzigd));
}

Knop& Werkbalk::Buttons(const std::string& key) {
  auto it = knoppen_.find(key);
  if (it == knoppen_.end())
    throw std::logic_error("geen werkbalkknop " + key);
  return it->second;
}

void MenuItem::meld() {
  if (observer_ && *observer_)
    (*observer_)(*this);
}
void MenuItem::setChecked(bool c) {
  checked_ = c;
  meld();
}
void MenuItem::setEnabled(bool e) {
  enabled_ = e;
  meld();
}

Menubalk::Menubalk() {
  for (const auto& def : menuIndeling())
    items_.emplace(def.naam, MenuItem(def, &gewijzigd));
}

MenuItem& Menubalk::item(const std::string& naam) {
  auto it = items_.find(naam);
  if (it == items_.end())
    throw std::logic_error("geen menu-item " + naam);
  return it->second;
}

} // namespace kurvel
