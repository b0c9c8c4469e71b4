#include "support/Testeditor.h"
#include "commands/Functies.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace kurvel::test {

namespace fsys = std::filesystem;

TijdelijkeMap::TijdelijkeMap() {
  std::string sjabloon = (fsys::temp_directory_path() / "kurvel-test-XXXXXX").string();
  if (!mkdtemp(sjabloon.data()))
    throw std::runtime_error("mkdtemp");
  pad_ = sjabloon;
}

TijdelijkeMap::~TijdelijkeMap() {
  std::error_code ec;
  // Give back write permission first, in case a test made a directory read-only.
  for (auto it = fsys::recursive_directory_iterator(pad_, ec); !ec && it != fsys::recursive_directory_iterator();
       it.increment(ec))
    fsys::permissions(it->path(), fsys::perms::owner_all, fsys::perm_options::add, ec);
  fsys::remove_all(pad_, ec);
}

TijdelijkeXdg::TijdelijkeXdg() {
  if (const char* v = std::getenv("XDG_CONFIG_HOME"))
    hadConfig_ = true, oudConfig_ = v;
  if (const char* v = std::getenv("XDG_STATE_HOME"))
    hadState_ = true, oudState_ = v;
  fsys::create_directories(config());
  fsys::create_directories(state());
  setenv("XDG_CONFIG_HOME", config().c_str(), 1);
  setenv("XDG_STATE_HOME", state().c_str(), 1);
}

TijdelijkeXdg::~TijdelijkeXdg() {
  if (hadConfig_)
    setenv("XDG_CONFIG_HOME", oudConfig_.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
  if (hadState_)
    setenv("XDG_STATE_HOME", oudState_.c_str(), 1);
  else
    unsetenv("XDG_STATE_HOME");
}

void TijdelijkeXdg::schrijfInstellingen(const std::vector<std::int32_t>& records) const {
  fsys::create_directories(config() + "/kurvel");
  std::vector<std::uint8_t> bytes;
  for (std::int32_t r : records)
    for (int b = 0; b < 4; ++b)
      bytes.push_back(static_cast<std::uint8_t>((static_cast<std::uint32_t>(r) >> (8 * b)) & 0xFF));
  schrijfBytes(instellingenbestand(), bytes);
}

std::vector<std::int32_t> Testeditor::standaardInstellingen() {
  // Datakleur, krommekleur, controlkleur, doekkleur, lijnkleur, Straal, berngrootte, splinekleur
  return {0x0000FF, 0xFF0000, 0x00FF00, 0xFFFFFF, 0x808080, 5, 1500, 0x00C0C0};
}

Testeditor::Testeditor(bool metInstellingen) {
  if (metInstellingen)
    xdg.schrijfInstellingen(standaardInstellingen());
  k = std::make_unique<Kurvel>(venster, instellingen, fs);
  installeerFuncties(*k);
}

void Testeditor::start() {
  k->Initialize();
  venster.laad();
  venster.wijzigGrootte(venster.breedte, venster.hoogte);
}

void Testeditor::zonderGelijkeSchaal() {
  venster.kiesMenu("mntBeeldGelijkeSchaal");
}

void Testeditor::maakObjecten() {
  k->c = std::make_unique<Coord>(*k);
  k->cast = std::make_unique<Casteljau>(*k);
  k->ops = std::make_unique<Opslag>(*k, fs);
}

void Testeditor::klik(float x, float y) {
  venster.doek.meldMouseDown(1, 0, x, y);
  venster.doek.meldMouseUp(1, 0, x, y);
}

void Testeditor::sleepRechts(float vanX, float vanY, float naarX, float naarY) {
  venster.doek.meldMouseDown(2, 0, vanX, vanY);
  venster.doek.meldMouseMove(2, 0, naarX, naarY);
  venster.doek.meldMouseUp(2, 0, naarX, naarY);
}

const char* testdataMap() {
  const char* v = std::getenv("KURVEL_TESTDATA");
  return v && *v ? v : KURVEL_TESTDATA_BRON;
}

std::vector<std::string> teksten(const Testeditor& t) {
  std::vector<std::string> uit;
  for (const Bericht& b : t.venster.berichten)
    uit.push_back(b.tekst);
  return uit;
}

std::vector<std::string> namen(const std::string& map) {
  std::vector<std::string> uit;
  std::error_code ec;
  for (const auto& e : fsys::directory_iterator(map, ec))
    uit.push_back(e.path().filename().string());
  std::sort(uit.begin(), uit.end());
  return uit;
}

std::vector<std::uint8_t> leesBytes(const std::string& pad) {
  std::ifstream in(pad, std::ios::binary);
  if (!in)
    return {};
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void schrijfBytes(const std::string& pad, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(pad, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace kurvel::test
