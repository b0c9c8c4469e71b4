#include "platform/qt/QtIconen.h"

#include <QString>

#include <map>

// The icons are compiled into this static library; their registration has to
// be pulled in explicitly or the linker drops it. Q_INIT_RESOURCE must be used
// outside any namespace.
static void laadIconen() {
  Q_INIT_RESOURCE(kurvel_iconen);
}

namespace kurvel {

namespace {

struct Icoon {
  const char* thema;   // freedesktop icon name, empty when there is none
  const char* bestand; // shipped picture in the resources
};

const std::map<std::string, Icoon>& iconen() {
  static const std::map<std::string, Icoon> tabel = {
      {"Nieuw", {"document-new", "nieuw"}},     {"Openen", {"document-open", "openen"}},
      {"Save", {"document-save", "opslaan"}},   {"Exit", {"application-exit", "afsluiten"}},
      {"undo", {"edit-undo", "ongedaan"}},      {"redo", {"edit-redo", "herdoen"}},
      {"MengFuncties", {"", "mengfuncties"}},   {"Graad", {"", "graad"}},
      {"SplinePunt", {"", "splitsen_punt"}},    {"SplineRechthoek", {"", "splitsen_rechthoek"}},
      {"SplineHelft", {"", "splitsen_helft"}},  {"Inzoemen", {"zoom-in", "inzoemen"}},
      {"Uitzoemen", {"zoom-out", "uitzoemen"}}, {"Normaal", {"zoom-original", "normaal"}},
  };
  return tabel;
}

} // namespace

QIcon werkbalkIcoon(const std::string& key) {
  static const bool geladen = (laadIconen(), true);
  (void)geladen;
  const auto it = iconen().find(key);
  if (it == iconen().end())
    return QIcon();
  const QIcon eigen(QStringLiteral(":/kurvel/iconen/%1.svg").arg(QLatin1String(it->second.bestand)));
  if (*it->second.thema == '\0')
    return eigen;
  return QIcon::fromTheme(QLatin1String(it->second.thema), eigen);
}

QIcon programmaIcoon() {
  static const bool geladen = (laadIconen(), true);
  (void)geladen;
  return QIcon(QStringLiteral(":/kurvel/iconen/kurvel.svg"));
}

} // namespace kurvel
