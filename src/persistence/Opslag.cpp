#include "persistence/Opslag.h"

#include "editor/Kurvel.h"

namespace kurvel {

// Skeleton: to be filled in.
Opslag::Opslag(Kurvel& kurvel, Bestandssysteem& fs) : kurvel_(kurvel), fs_(fs) {}
bool Opslag::openen(const std::string&) { return false; }
void Opslag::undo() {}
void Opslag::redo() {}
void Opslag::save() {}
bool Opslag::FileExists(const std::string& sFileName) { return fs_.FileExists(sFileName); }
bool Opslag::opslaan(const std::string&) { return false; }
std::string Opslag::undomap() const { return fs_.toestandMap() + "/undoredo"; }
std::string Opslag::entryPad(int v) const { return undomap() + "/" + std::to_string(v) + ".kvl"; }

} // namespace kurvel
