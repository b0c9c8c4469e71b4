#pragma once
class QTranslator;

namespace kurvel {

// Loads Qt's own Dutch (the file, colour and message dialogs' captions and
// buttons) into vertaling: the program speaks Dutch whatever the user's
// locale. False when the translations are not installed.
bool laadQtVertaling(QTranslator& vertaling);

} // namespace kurvel
