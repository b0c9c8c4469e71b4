// Fuzz target: the settings file. Arbitrary bytes stand as the settings file
// when an editor starts; start-up reads them through the real record file,
// takes every value as stored, and redraws, zooms and plots the blending
// panel with them without failing. Reading never changes the file.
#include "Controle.h"
#include "commands/Functies.h"
#include "editor/Kleurtjes.h"
#include "editor/Kurvel.h"
#include "platform/headless/HeadlessVenster.h"
#include "platform/posix/PosixBestandssysteem.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#ifndef KURVEL_KORPUSRUN
#define KURVEL_KORPUSRUN 0
#endif

namespace {

using namespace kurvel;
using fuzz::eis;

// XDG directories of this process, made once under the temporary directory.
struct Mappen {
  std::string basis, bestand;
  Mappen() {
    // In memory when the system has a tmpfs there: a file is written per run.
    const char* tmp = std::getenv("TMPDIR");
    std::string map = tmp && *tmp ? tmp : (::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp");
    std::string sjabloon = map + "/kurvel-fuzz-XXXXXX";
    eis(::mkdtemp(sjabloon.data()) != nullptr, "temporary directory");
    basis = sjabloon;
    ::setenv("XDG_CONFIG_HOME", (basis + "/config").c_str(), 1);
    ::setenv("XDG_STATE_HOME", (basis + "/state").c_str(), 1);
    PosixBestandssysteem fs;
    bestand = fs.instellingenMap() + "/kurvel";
  }
  // A run leaves nothing behind, also not in the shared-memory file system:
  // the directory goes when the process ends normally (libFuzzer's end of
  // its runs, the corpus run).
  ~Mappen() {
    std::error_code ec;
    std::filesystem::remove_all(basis, ec);
  }
  Mappen(const Mappen&) = delete;
  Mappen& operator=(const Mappen&) = delete;
};

void schrijf(const std::string& pad, const std::uint8_t* data, std::size_t n) {
  int fd = ::open(pad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  eis(fd >= 0, "settings file can be made");
  for (std::size_t klaar = 0; klaar < n;) {
    ssize_t r = ::write(fd, data + klaar, n - klaar);
    eis(r > 0, "settings file can be written");
    klaar += static_cast<std::size_t>(r);
  }
  ::close(fd);
}

std::vector<std::uint8_t> lees(const std::string& pad) {
  std::vector<std::uint8_t> uit;
  int fd = ::open(pad.c_str(), O_RDONLY | O_CLOEXEC);
  eis(fd >= 0, "settings file can be read back");
  std::uint8_t buf[4096];
  for (ssize_t r; (r = ::read(fd, buf, sizeof buf)) > 0;)
    uit.insert(uit.end(), buf, buf + r);
  ::close(fd);
  return uit;
}

// Record n as the file holds it: 0 when wholly or partly past the end.
std::int32_t record(const std::uint8_t* data, std::size_t n, int r) {
  std::size_t o = 4 * static_cast<std::size_t>(r - 1);
  if (o + 4 > n)
    return 0;
  std::uint32_t u = static_cast<std::uint32_t>(data[o]) | static_cast<std::uint32_t>(data[o + 1]) << 8 |
                    static_cast<std::uint32_t>(data[o + 2]) << 16 | static_cast<std::uint32_t>(data[o + 3]) << 24;
  return static_cast<std::int32_t>(u);
}

} // namespace

// With KURVEL_FUZZ_VOLLEDIG set (and always in the corpus run) every input
// goes through the whole start-up and the drawing that uses the values; the
// fuzzer's default is the reader alone, which runs many times faster.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Mappen mappen;
  static const bool volledig = KURVEL_KORPUSRUN || std::getenv("KURVEL_FUZZ_VOLLEDIG") != nullptr;
  schrijf(mappen.bestand, data, size);

  // The windows outlive the runs (making their menus costs more than the
  // rest); what they recorded is dropped each time.
  static HeadlessHoofdvenster venster;
  static HeadlessInstellingenvenster instellingen;
  static PosixBestandssysteem fs;
  venster.berichten.clear();
  venster.bedieningslog.clear();
  venster.doek.wis();
  venster.mengpaneel.wis();
  {
    Kurvel k(venster, instellingen, fs);
    installeerFuncties(k);
    if (volledig) {
      k.Initialize();
      eis(venster.berichten.empty(), "an existing settings file gives no message");
      const std::int32_t velden[] = {static_cast<std::int32_t>(k.Datakleur),
                                     static_cast<std::int32_t>(k.krommekleur),
                                     static_cast<std::int32_t>(k.controlkleur),
                                     static_cast<std::int32_t>(k.doekkleur),
                                     static_cast<std::int32_t>(k.lijnkleur),
                                     k.Straal,
                                     k.berngrootte,
                                     static_cast<std::int32_t>(k.splinekleur)};
      for (int r = 1; r <= 8; ++r)
        eis(velden[r - 1] == record(data, size, r), "record " + std::to_string(r) + " taken as stored");

      // Every use of the values: the panel at its size, points drawn with
      // the radius, zooming that halves and doubles it, the normal view that
      // reads record 6 again. The panel is placed and scaled with the size;
      // its plot does not depend on it, so it is shown while the curve is
      // still empty.
      k.mengstat = true;
      k.teken_meng();
      k.mengstat = false;
      k.c->zet_graad(2);
      k.c->dimensioneer_punten();
      for (int i = 0; i < 3; ++i)
        k.c->zet_punt(Punt(static_cast<float>(1000 * i), static_cast<float>(500 + 700 * i)), i);
      // The coarsest step: the values read do not change how the curve is
      // sampled, and few samples keep each run short.
      k.cast->STAP = 0.25;
      k.menuKlik("mntBeeldUitzoemen");
      k.menuKlik("mntBeeldInzoemen");
      k.menuKlik("mntBeeldNormaal");
      eis(k.Straal == record(data, size, 6), "the normal view reads the radius again");
    } else {
      // The reader alone, through the record file the editor opens.
      Kleurtjes& kl = k.kleurtjes();
      eis(venster.berichten.empty(), "an existing settings file gives no message");
      for (int r = 0; r <= 10; ++r)
        eis(kl.leesRecord(r) == (r >= 1 && r <= 8 ? record(data, size, r) : 0),
            "record " + std::to_string(r) + " read as stored");
    }
  }
  eis(lees(mappen.bestand) == std::vector<std::uint8_t>(data, data + size), "reading leaves the file as it was");
  return 0;
}
