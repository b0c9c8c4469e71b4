// Whatever stands at the settings file's path, start-up succeeds: values are
// taken as stored, records past the end read as 0, the file is never changed
// by reading, and something that is no file at all is reported while the
// editor runs on with its values held for the run.
#include "support/Testeditor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace kurvel {
namespace {

namespace fsys = std::filesystem;
using B = std::vector<std::uint8_t>;

// The first n bytes and the size: enough to see a change, also of a huge file.
std::pair<B, std::uintmax_t> begin(const std::string& pad, std::size_t n = 64) {
  B b(n);
  std::FILE* f = std::fopen(pad.c_str(), "rb");
  if (!f)
    return {};
  b.resize(std::fread(b.data(), 1, n, f));
  std::fclose(f);
  return {b, fsys::file_size(pad)};
}

B records(const std::vector<std::int32_t>& r) {
  B b;
  for (std::int32_t w : r)
    for (int i = 0; i < 4; ++i)
      b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(w) >> (8 * i)));
  return b;
}

struct Vorm {
  const char* naam;
  enum Soort { Bytes, Groot, Map, Fifo, Apparaat } soort;
  B bytes;
  std::int32_t straal, berngrootte, splinekleur; // records 6, 7, 8 as read
  bool melding;                                  // the user is told the file is unusable
};

TEST(InstellingenbestandVormen, StartUpNeverFailsAndReadsWhatIsThere) {
  const std::vector<std::int32_t> acht = {0x0000FF, 0xFF0000, 0x00FF00, 0xFFFFFF, 0x808080, 5, 1500, 0x00C0C0};
  B lang = records(acht);
  B staart = {1, 2, 3, 4, 5, 6, 7};
  lang.insert(lang.end(), staart.begin(), staart.end());
  B halfZesde = records({1, 2, 3, 4, 5});
  halfZesde.push_back(9);
  halfZesde.push_back(9);
  const Vorm vormen[] = {
      {"empty", Vorm::Bytes, {}, 0, 0, 0, false},
      {"three bytes", Vorm::Bytes, {1, 2, 3}, 0, 0, 0, false},
      {"five records and half a sixth", Vorm::Bytes, halfZesde, 0, 0, 0, false},
      {"all eight", Vorm::Bytes, records(acht), 5, 1500, 0x00C0C0, false},
      {"eight and a tail", Vorm::Bytes, lang, 5, 1500, 0x00C0C0, false},
      {"extreme values", Vorm::Bytes, records({0, 0, 0, 0, 0, INT32_MIN, INT32_MAX, -1}), INT32_MIN, INT32_MAX, -1,
       false},
      {"a gigabyte, sparse", Vorm::Groot, records(acht), 5, 1500, 0x00C0C0, false},
      {"a directory", Vorm::Map, {}, 0, 0, 0, true},
      {"a fifo", Vorm::Fifo, {}, 0, 0, 0, true},
      {"a device", Vorm::Apparaat, {}, 0, 0, 0, true},
  };
  for (const Vorm& v : vormen) {
    SCOPED_TRACE(v.naam);
    test::Testeditor t(false);
    const std::string pad = t.xdg.instellingenbestand();
    fsys::create_directories(t.xdg.config() + "/kurvel");
    switch (v.soort) {
    case Vorm::Bytes:
      test::schrijfBytes(pad, v.bytes);
      break;
    case Vorm::Groot:
      test::schrijfBytes(pad, v.bytes);
      fsys::resize_file(pad, std::uintmax_t{1} << 30);
      break;
    case Vorm::Map:
      fsys::create_directories(pad + "/inhoud");
      break;
    case Vorm::Fifo:
      ASSERT_EQ(::mkfifo(pad.c_str(), 0600), 0);
      break;
    case Vorm::Apparaat:
      fsys::create_symlink("/dev/zero", pad);
      break;
    }
    const bool gewoon = v.soort == Vorm::Bytes || v.soort == Vorm::Groot;
    const auto voor = gewoon ? begin(pad) : std::pair<B, std::uintmax_t>{};

    t.start(); // does not block on the fifo and does not fail

    EXPECT_EQ(t.k->Straal, v.straal);
    EXPECT_EQ(t.k->berngrootte, v.berngrootte);
    EXPECT_EQ(static_cast<std::int32_t>(t.k->splinekleur), v.splinekleur);
    bool onbruikbaar = false;
    for (const Bericht& b : t.venster.berichten)
      if (b.tekst.find("kan niet geopend of aangemaakt worden") != std::string::npos)
        onbruikbaar = true;
    EXPECT_EQ(onbruikbaar, v.melding);
    if (gewoon) {
      EXPECT_EQ(begin(pad), voor); // reading changed nothing
    }
    // The editor works on: a point, drawn, recorded.
    t.klik(100, 100);
    EXPECT_EQ(t.c().grd(), 0);
    EXPECT_EQ(t.ops().versie, 2);
  }
}

} // namespace
} // namespace kurvel
