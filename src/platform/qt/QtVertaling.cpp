/*
 * Finds Qt's Dutch catalogue in the directory that the running Qt itself reports.
 */
#include "platform/qt/QtVertaling.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace kurvel {

bool laadQtVertaling(QTranslator& vertaling) {
  return vertaling.load(QStringLiteral("qtbase_nl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace kurvel
