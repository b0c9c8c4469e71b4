#include "editor/Kleurtjes.h"

#include "editor/Kurvel.h"

namespace kurvel {

// Skeleton: to be filled in.
Kleurtjes::Kleurtjes(Kurvel& kurvel, Instellingenvenster& venster, Bestandssysteem&)
    : kurvel_(kurvel), venster_(venster) {
  venster_.zetLuisteraar(this);
}
std::int32_t Kleurtjes::leesRecord(int) { return 0; }
void Kleurtjes::schrijfRecord(int, std::int32_t) {}
void Kleurtjes::toonModaal() {}
void Kleurtjes::toon() {}
void Kleurtjes::Unload() {}
void Kleurtjes::Load() {}
void Kleurtjes::knopKlik(const std::string&) {}
void Kleurtjes::KeyPress(Tekstvak, int) {}
void Kleurtjes::Validate(Tekstvak) {}
std::int32_t naarGetal(const std::string&) { return 0; }

} // namespace kurvel
