#include "platform/posix/PosixBestandssysteem.h"

namespace kurvel {

// Skeleton: to be filled in.
std::string PosixBestandssysteem::instellingenMap() { return {}; }
std::string PosixBestandssysteem::toestandMap() { return {}; }
bool PosixBestandssysteem::FileExists(const std::string&) { return false; }
bool PosixBestandssysteem::mapBestaat(const std::string&) { return false; }
bool PosixBestandssysteem::maakMap(const std::string&) { return false; }
bool PosixBestandssysteem::verwijder(const std::string&) { return false; }
Leesresultaat PosixBestandssysteem::leesBestand(const std::string&, std::size_t) {
  return {Leesresultaat::Status::Ontbreekt, {}};
}
Schrijfresultaat PosixBestandssysteem::vervangBestand(const std::string&, const std::vector<std::uint8_t>&, bool) {
  return {false, "niet gebouwd"};
}
std::unique_ptr<Recordbestand> PosixBestandssysteem::openRecordbestand(const std::string&) { return nullptr; }

} // namespace kurvel
