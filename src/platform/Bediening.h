#pragma once
#include "platform/Indeling.h"

#include <functional>
#include <map>
#include <string>

namespace kurvel {

// A toolbar button addressed by its key. Setting a property changes only the
// look: no click follows. The toolkit mirrors every change through the
// toolbar's observer.
class Knop {
public:
  Knop(const KnopDef& def, std::function<void(const Knop&)>* observer) : def_(def), observer_(observer) {}

  const std::string& Key() const { return def_.key; }
  const KnopDef& def() const { return def_; }

  bool Enabled() const { return enabled_; }
  void setEnabled(bool e);
  int Value() const { return value_; } // 0 up, 1 down
  void setValue(int v);
  bool Visible() const { return visible_; }
  void setVisible(bool v);

  // For a toolkit: a user's click on a check-style button toggles Value
  // before the click reaches the core.
  void gebruikerKlik();

private:
  void meld();
  KnopDef def_;
  std::function<void(const Knop&)>* observer_;
  bool enabled_ = true;
  int value_ = 0;
  bool visible_ = true;
};

class Werkbalk {
public:
  Werkbalk();
  Werkbalk(const Werkbalk&) = delete;
  Werkbalk& operator=(const Werkbalk&) = delete;

  // The button with this key; an unknown key is a programming error.
  Knop& Buttons(const std::string& key);
  bool heeft(const std::string& key) const { return knoppen_.count(key) != 0; }
  std::function<void(const Knop&)> gewijzigd;

private:
  std::map<std::string, Knop> knoppen_;
};

// A menu item addressed by its name. Setting a property runs no command.
class MenuItem {
public:
  MenuItem(const MenuDef& def, std::function<void(const MenuItem&)>* observer)
      : def_(def), observer_(observer), checked_(def.checked) {}

  const std::string& naam() const { return def_.naam; }
  const MenuDef& def() const { return def_; }
  bool Checked() const { return checked_; }
  void setChecked(bool c);
  bool Enabled() const { return enabled_; }
  void setEnabled(bool e);

private:
  void meld();
  MenuDef def_;
  std::function<void(const MenuItem&)>* observer_;
  bool checked_;
  bool enabled_ = true;
};

class Menubalk {
public:
  Menubalk();
  Menubalk(const Menubalk&) = delete;
  Menubalk& operator=(const Menubalk&) = delete;

  MenuItem& item(const std::string& naam);
  bool heeft(const std::string& naam) const { return items_.count(naam) != 0; }
  std::function<void(const MenuItem&)> gewijzigd;

private:
  std::map<std::string, MenuItem> items_;
};

} // namespace kurvel
