// The kurvel program: the editor on the Qt platform with the real file
// system. The command line is read before the window system is reached, so
// --help, --version, usage errors, --export and --info work without a
// display.
#include "app/Exportopdracht.h"
#include "app/Opdrachtregel.h"
#include "commands/Functies.h"
#include "commands/Uitwisselfunctie.h"
#include "editor/Kurvel.h"
#include "persistence/Svglezer.h"
#include "platform/posix/PosixBestandssysteem.h"
#include "platform/qt/QtBeeldvlak.h"
#include "platform/qt/QtProgramma.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

std::string volledigPad(const std::string& pad) {
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::absolute(pad, ec);
  return ec ? pad : p.lexically_normal().string();
}

bool gezet(const char* naam) {
  const char* w = std::getenv(naam);
  return w && *w;
}

} // namespace

int main(int argc, char** argv) {
  const kurvel::Opdracht opdracht = kurvel::leesOpdracht(std::vector<std::string>(argv + 1, argv + argc));
  if (opdracht.hulp) {
    std::fputs(kurvel::Hulptekst, stdout);
    return 0;
  }
  if (opdracht.versie) {
    std::printf("kurvel %s\n", KURVEL_VERSIE);
    return 0;
  }
  if (const std::vector<std::string> args(argv + 1, argv + argc); kurvel::is_exportopdracht(args)) {
    // A PNG is the canvas picture drawn into a Qt image, with no window.
    kurvel::QtBeeldvlakken beeldvlakken;
    return kurvel::draai_exportopdracht(args, &beeldvlakken);
  }
  if (!opdracht.fout.empty()) {
    std::fputs(opdracht.fout.c_str(), stderr);
    return 2;
  }
  // Without any display Qt would abort; say so instead.
  if (!opdracht.platformGekozen && !gezet("QT_QPA_PLATFORM") && !gezet("DISPLAY") && !gezet("WAYLAND_DISPLAY")) {
    std::fputs("kurvel: geen beeldscherm gevonden (DISPLAY en WAYLAND_DISPLAY zijn leeg); start kurvel in een "
               "grafische sessie\n",
               stderr);
    return 1;
  }

  // Past a file size limit (ulimit -f) a write then fails with EFBIG, which
  // the editor reports and survives, instead of the signal ending it.
  std::signal(SIGXFSZ, SIG_IGN);

  kurvel::QtProgramma qt(argc, argv, KURVEL_VERSIE);
  kurvel::PosixBestandssysteem fs;
  kurvel::Kurvel k(qt.venster(), qt.instellingen(), fs);
  kurvel::installeerFuncties(k);
  k.Initialize();
  qt.toon();
  if (!opdracht.bestanden.empty()) {
    // As the Open command would, once the window is up: the history then
    // holds the empty curve as entry 1 and the file as entry 2.
    const std::string pad = volledigPad(opdracht.bestanden.front());
    qt.straks([&k, pad] {
      if (kurvel::is_svgpad(pad)) {
        // A drawing, as Importeren brings it in.
        k.functie<kurvel::Uitwisselfunctie>()->importeerSvg(pad);
        return;
      }
      k.CD.FileName = pad;
      k.openBestand(pad);
    });
  }
  if (opdracht.stopNaEersteBeeld) {
    // For measuring start-up: the window closes once the event loop has
    // delivered the first paint. The first turn of the loop handles the
    // window's exposure and queues its paint; the paint is delivered before
    // the timer of the second turn fires.
    qt.straks([&qt] { qt.straks([&qt] { qt.venster().sluit(); }); });
  }
  return qt.exec();
}
