/*
 * Gives tests a private directory tree and points the XDG variables into it, with helpers to read
 * and write files there. TijdelijkeXdg owns a TijdelijkeMap and saves the old environment in its
 * constructor to put back in its destructor. That destructor body runs before map_ is destroyed,
 * so the variables no longer point at the tree when it is deleted.
 */
#include "support/Tijdelijkemap.h"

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
  // mkdtemp overwrites the six X's in place, so sjabloon holds the real path afterwards.
  if (!mkdtemp(sjabloon.data()))
    throw std::runtime_error("mkdtemp");
  pad_ = sjabloon;
}

TijdelijkeMap::~TijdelijkeMap() {
  // Errors go into ec because a destructor must not throw; remove_all is tried even if the walk
  // stops early.
  std::error_code ec;
  // Give back write permission first, in case a test made a directory read-only.
  for (auto it = fsys::recursive_directory_iterator(pad_, ec); !ec && it != fsys::recursive_directory_iterator();
       it.increment(ec))
    fsys::permissions(it->path(), fsys::perms::owner_all, fsys::perm_options::add, ec);
  fsys::remove_all(pad_, ec);
}

TijdelijkeXdg::TijdelijkeXdg() {
  // The flag keeps a variable that was set but empty apart from one that was unset. The value is
  // copied before setenv replaces it.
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
  // Each record becomes four bytes, lowest first, on any host: 1500 (0x5DC) gives DC 05 00 00.
  for (std::int32_t r : records)
    for (int b = 0; b < 4; ++b)
      bytes.push_back(static_cast<std::uint8_t>((static_cast<std::uint32_t>(r) >> (8 * b)) & 0xFF));
  schrijfBytes(instellingenbestand(), bytes);
}

const char* testdataMap() {
  const char* v = std::getenv("KURVEL_TESTDATA");
  // An empty variable counts as unset.
  return v && *v ? v : KURVEL_TESTDATA_BRON;
}

std::vector<std::string> namen(const std::string& map) {
  std::vector<std::string> uit;
  std::error_code ec;
  for (const auto& e : fsys::directory_iterator(map, ec))
    uit.push_back(e.path().filename().string());
  // Directory order is unspecified, so sorting makes the result comparable.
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
