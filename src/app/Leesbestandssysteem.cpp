/*
 * Lays a writable file tree in memory over a given file system. Paths at or below Wortel are
 * answered from a map of file contents and a set of directories; elsewhere, reading is passed on
 * to the given file system and changing is refused. Every operation therefore tests the path with
 * inGeheugen first, and those that create an entry also look up its parent directory. Separately,
 * instellingenVoorBeeld fetches the bytes of the user's settings file, or the default ones,
 * without making anything on disk.
 */
#include "app/Leesbestandssysteem.h"

#include "persistence/Instellingen.h"
#include "platform/posix/PosixBestandssysteem.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace kurvel {

// A record file over a file in memory: 4-byte little-endian records, as
// the real one.
class Leesbestandssysteem::Geheugenrecords : public Recordbestand {
public:
  // The vector is borrowed, not copied: the record file must be gone before its map entry is
  // erased or moved, as verwijder and hernoem do.
  explicit Geheugenrecords(std::vector<std::uint8_t>& inhoud) : inhoud_(inhoud) {}
  std::int32_t lees(int n) override {
    const std::size_t begin = 4 * static_cast<std::size_t>(n - 1);
    // Records count from 1, so record 3 is bytes 8 to 11. A record that is only partly there reads
    // as 0, like one past the end.
    if (n < 1 || inhoud_.size() < begin + 4)
      return 0;
    std::uint32_t w = 0;
    for (std::size_t i = 0; i < 4; ++i)
      w |= static_cast<std::uint32_t>(inhoud_[begin + i]) << (8 * i);
    return static_cast<std::int32_t>(w);
  }
  bool schrijf(int n, std::int32_t waarde) override {
    if (n < 1)
      return false;
    const std::size_t begin = 4 * static_cast<std::size_t>(n - 1);
    // Writing past the end fills the gap with zeros: record 3 written to an empty file makes it 12
    // bytes, and records 1 and 2 then read as 0.
    if (inhoud_.size() < begin + 4)
      inhoud_.resize(begin + 4, 0);
    for (std::size_t i = 0; i < 4; ++i)
      inhoud_[begin + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(waarde) >> (8 * i));
    return true;
  }
  bool schrijfbaar() const override { return true; }

private:
  // The map's nodes stay where they are while others come and go.
  std::vector<std::uint8_t>& inhoud_;
};

Leesbestandssysteem::Leesbestandssysteem(Bestandssysteem& echt) : echt_(echt) {
  mappen_.insert(Wortel);
}

Leesbestandssysteem::~Leesbestandssysteem() = default;

// The prefix must be followed by the end of the path or a slash, so that a neighbour whose name
// merely begins like Wortel is left to the given file system.
bool Leesbestandssysteem::inGeheugen(const std::string& pad) {
  const std::size_t n = std::strlen(Wortel);
  return pad.compare(0, n, Wortel) == 0 && (pad.size() == n || pad[n] == '/');
}

std::string Leesbestandssysteem::ouder(const std::string& pad) {
  const auto slash = pad.find_last_of('/');
  return slash == std::string::npos || slash == 0 ? std::string("/") : pad.substr(0, slash);
}

// Makes the missing parent directories itself, unlike vervangBestand, and replaces earlier
// content. The path has to lie under Wortel, since lookups elsewhere never reach the map.
void Leesbestandssysteem::leg(const std::string& pad, std::vector<std::uint8_t> inhoud) {
  maakMap(ouder(pad));
  bestanden_[pad] = std::move(inhoud);
}

bool Leesbestandssysteem::FileExists(const std::string& pad) {
  return inGeheugen(pad) ? bestanden_.count(pad) > 0 : echt_.FileExists(pad);
}

bool Leesbestandssysteem::mapBestaat(const std::string& pad) {
  return inGeheugen(pad) ? mappen_.count(pad) > 0 : echt_.mapBestaat(pad);
}

bool Leesbestandssysteem::maakMap(const std::string& pad) {
  if (!inGeheugen(pad))
    return false;
  // Climbs from the path to Wortel, so the parents exist too; it stops at the first path outside
  // memory or at a file. A path that is itself a file is not inserted, and the result is false.
  for (std::string p = pad; inGeheugen(p) && !bestanden_.count(p); p = ouder(p))
    mappen_.insert(p);
  return mappen_.count(pad) > 0;
}

bool Leesbestandssysteem::verwijder(const std::string& pad) {
  return inGeheugen(pad) && bestanden_.erase(pad) > 0;
}

Leesresultaat Leesbestandssysteem::leesBestand(const std::string& pad, std::size_t maxBytes) {
  if (!inGeheugen(pad))
    return echt_.leesBestand(pad, maxBytes);
  Leesresultaat r;
  const auto b = bestanden_.find(pad);
  if (b == bestanden_.end()) {
    r.status = mappen_.count(pad) ? Leesresultaat::Status::IsMap : Leesresultaat::Status::Ontbreekt;
    return r;
  }
  if (b->second.size() > maxBytes) {
    r.status = Leesresultaat::Status::TeGroot;
    return r;
  }
  r.inhoud = b->second;
  return r;
}

Schrijfresultaat Leesbestandssysteem::vervangBestand(const std::string& pad, const std::vector<std::uint8_t>& inhoud,
                                                     bool /*syncMap*/) {
  Schrijfresultaat r;
  r.pad = pad;
  if (!inGeheugen(pad)) {
    r.ok = false;
    r.soort = Schrijffout::AlleenLezen;
    return r;
  }
  if (!mappen_.count(ouder(pad))) {
    r.ok = false;
    r.soort = Schrijffout::MapOntbreekt;
    return r;
  }
  if (mappen_.count(pad)) {
    r.ok = false;
    r.soort = Schrijffout::IsMap;
    return r;
  }
  bestanden_[pad] = inhoud;
  return r;
}

std::unique_ptr<Recordbestand> Leesbestandssysteem::openRecordbestand(const std::string& pad) {
  if (!inGeheugen(pad) || !mappen_.count(ouder(pad)) || mappen_.count(pad))
    return nullptr;
  // Indexing the map creates an empty file when there is none yet, so opening is also how a record
  // file is made.
  return std::make_unique<Geheugenrecords>(bestanden_[pad]);
}

std::unique_ptr<Vergrendeling> Leesbestandssysteem::vergrendel(const std::string& pad) {
  // No other editor shares this memory: every lock can be had.
  return inGeheugen(pad) && mappen_.count(pad) ? std::make_unique<Vergrendeling>() : nullptr;
}

std::vector<std::string> Leesbestandssysteem::namenIn(const std::string& map) {
  if (!inGeheugen(map))
    return echt_.namenIn(map);
  std::vector<std::string> namen;
  const std::string voor = map + "/";
  auto neem = [&](const std::string& pad) {
    // Takes direct children only: for a map /a, /a/b gives "b", while /a/b/c has a further slash
    // and is skipped.
    if (pad.compare(0, voor.size(), voor) == 0 && pad.find('/', voor.size()) == std::string::npos)
      namen.push_back(pad.substr(voor.size()));
  };
  for (const auto& [pad, inhoud] : bestanden_)
    neem(pad);
  for (const std::string& pad : mappen_)
    neem(pad);
  std::sort(namen.begin(), namen.end());
  return namen;
}

bool Leesbestandssysteem::hernoem(const std::string& van, const std::string& naar) {
  if (!inGeheugen(van) || !inGeheugen(naar) || !mappen_.count(ouder(naar)))
    return false;
  if (const auto b = bestanden_.find(van); b != bestanden_.end()) {
    // The content is taken out before the erase, which destroys the entry holding it. A file
    // already at the new name is replaced.
    std::vector<std::uint8_t> inhoud = std::move(b->second);
    bestanden_.erase(b);
    bestanden_[naar] = std::move(inhoud);
    return true;
  }
  if (!mappen_.count(van) || mappen_.count(naar) || bestanden_.count(naar))
    return false;
  // A directory moves with everything in it.
  const std::string voor = van + "/";
  // Map keys cannot be changed in place, so both containers are rebuilt. With /a renamed to /c,
  // /a/x becomes /c/x, while /ab stays because the prefix ends in a slash.
  std::map<std::string, std::vector<std::uint8_t>> bestanden;
  for (auto& [pad, inhoud] : bestanden_)
    bestanden[pad.compare(0, voor.size(), voor) == 0 ? naar + pad.substr(van.size()) : pad] = std::move(inhoud);
  std::set<std::string> mappen;
  for (const std::string& pad : mappen_)
    mappen.insert(pad == van || pad.compare(0, voor.size(), voor) == 0 ? naar + pad.substr(van.size()) : pad);
  bestanden_ = std::move(bestanden);
  mappen_ = std::move(mappen);
  return true;
}

bool Leesbestandssysteem::verwijderMap(const std::string& pad) {
  // Wortel itself stays, as the parent checks of the other operations depend on it.
  if (!inGeheugen(pad) || pad == Wortel || !mappen_.count(pad))
    return false;
  const std::string voor = pad + "/";
  std::erase_if(bestanden_, [&](const auto& b) { return b.first.compare(0, voor.size(), voor) == 0; });
  std::erase_if(mappen_, [&](const std::string& m) { return m == pad || m.compare(0, voor.size(), voor) == 0; });
  return true;
}

std::vector<std::uint8_t> instellingenVoorBeeld(Bestandssysteem& echt) {
  // Only a directory that is there can hold the file; once it is there the
  // file system makes nothing, but checks it as the window's start would.
  if (const std::optional<Xdgplaats> gezocht = xdgPlaats(Xdgbasis::Instellingen);
      gezocht && echt.mapBestaat(gezocht->pad()))
    if (const std::string map = echt.instellingenMap(); !map.empty()) {
      // At most 65536 bytes are accepted; a larger or unreadable file falls through to the
      // defaults below.
      Leesresultaat r = echt.leesBestand(map + "/" + Instellingsbestandsnaam, 1 << 16);
      if (r.status == Leesresultaat::Status::Ok) {
        // Records past the end read as 0, as they do from the file itself.
        r.inhoud.resize(std::min(r.inhoud.size(), 4 * static_cast<std::size_t>(AantalInstellingen)));
        return r.inhoud;
      }
    }
  return standaardInstellingsbestand();
}

} // namespace kurvel
