#pragma once
#include <QIcon>

#include <string>

namespace kurvel {

// The picture of a toolbar button: the desktop theme's icon where the theme
// has one for that action, otherwise the one shipped with the program. Null
// for a separator or an unknown key.
QIcon werkbalkIcoon(const std::string& key);

// The application's own icon (window and desktop entry).
QIcon programmaIcoon();

} // namespace kurvel
