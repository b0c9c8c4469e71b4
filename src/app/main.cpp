// The kurvel program: the editor on the Qt platform with the real file
// system. Answers --help and --version, and runs --export and --info,
// without starting a window.
#include "app/Opdrachtregel.h"
#include "editor/Kurvel.h"
#include "platform/posix/PosixBestandssysteem.h"
#include "platform/qt/QtProgramma.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr const char* Hulp =
    "Gebruik: kurvel [BESTAND.kvl]\n"
    "Editor voor vlakke krommen in Bernsteinvorm (Bezierkrommen).\n"
    "\n"
    "Met een BESTAND opent kurvel die kromme bij het starten.\n"
    "\n"
    "  -h, --help     deze hulp tonen en stoppen\n"
    "  -v, --version  het versienummer tonen en stoppen\n"
    "\n"
    "Zonder venster (ook zonder beeldscherm):\n"
    "  kurvel --export UIT.svg|UIT.pdf|UIT.csv [--tolerantie X] BESTAND.kvl\n"
    "                 de kromme wegschrijven: SVG en PDF als paden, stukken van\n"
    "                 graad boven 3 benaderd door kubische stukken binnen X\n"
    "                 eenheden (standaard 0.01); CSV als de controlepunten\n"
    "  kurvel --info BESTAND.kvl\n"
    "                 graad, stukken, punten, omsluitende rechthoek en booglengte\n"
    "Afsluitstatus: 0 gelukt, 2 onjuiste argumenten, 1 een bestand dat niet\n"
    "gelezen of geschreven kan worden.\n"
    "\n"
    "Instellingen: $XDG_CONFIG_HOME/kurvel/kurvel (standaard ~/.config/kurvel/kurvel)\n"
    "Geschiedenis: $XDG_STATE_HOME/kurvel/undoredo (standaard ~/.local/state/kurvel/undoredo)\n";

constexpr const char* ProbeerHulp = "Probeer 'kurvel --help' voor meer informatie.\n";

// What the command line asks for.
struct Opdracht {
  bool hulp = false;
  bool versie = false;
  std::string fout; // for standard error; empty when all is well
  std::vector<std::string> bestanden;
};

// Before Qt has taken its own options (-platform, -style, ...) only --help
// and --version count; afterwards an unknown option is an error.
Opdracht leesOpdracht(const std::vector<std::string>& args, bool qtOptiesWeg) {
  Opdracht o;
  bool alleenBestanden = false;
  for (const std::string& a : args) {
    if (alleenBestanden) {
      o.bestanden.push_back(a);
    } else if (a == "--") {
      alleenBestanden = true;
    } else if (a == "-h" || a == "--help") {
      o.hulp = true;
    } else if (a == "-v" || a == "--version") {
      o.versie = true;
    } else if (a.size() > 1 && a[0] == '-') {
      if (qtOptiesWeg && o.fout.empty())
        o.fout = "kurvel: onbekende optie '" + a + "'\n" + ProbeerHulp;
    } else {
      o.bestanden.push_back(a);
    }
  }
  if (o.fout.empty() && qtOptiesWeg && o.bestanden.size() > 1)
    o.fout = std::string("kurvel: geef hoogstens een bestand op\n") + ProbeerHulp;
  return o;
}

std::string volledigPad(const std::string& pad) {
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::absolute(pad, ec);
  return ec ? pad : p.lexically_normal().string();
}

} // namespace

int main(int argc, char** argv) {
  const Opdracht vooraf = leesOpdracht(std::vector<std::string>(argv + 1, argv + argc), false);
  if (vooraf.hulp) {
    std::fputs(Hulp, stdout);
    return 0;
  }
  if (vooraf.versie) {
    std::printf("kurvel %s\n", KURVEL_VERSIE);
    return 0;
  }
  if (const std::vector<std::string> args(argv + 1, argv + argc); kurvel::is_opdrachtregelopdracht(args))
    return kurvel::draai_opdracht(args);

  // Past a file size limit (ulimit -f) a write then fails with EFBIG, which
  // the editor reports and survives, instead of the signal ending it.
  std::signal(SIGXFSZ, SIG_IGN);

  kurvel::QtProgramma qt(argc, argv, KURVEL_VERSIE);
  const Opdracht opdracht = leesOpdracht(qt.argumenten(), true);
  if (!opdracht.fout.empty()) {
    std::fputs(opdracht.fout.c_str(), stderr);
    return 2;
  }

  kurvel::PosixBestandssysteem fs;
  kurvel::Kurvel k(qt.venster(), qt.instellingen(), fs);
  k.Initialize();
  qt.toon();
  if (!opdracht.bestanden.empty()) {
    // As the Open command would, once the window is up: the history then
    // holds the empty curve as entry 1 and the file as entry 2.
    const std::string pad = volledigPad(opdracht.bestanden.front());
    qt.straks([&k, pad] {
      k.CD.FileName = pad;
      k.openBestand(pad);
    });
  }
  if (const char* stop = std::getenv("KURVEL_STOP_NA_EERSTE_BEELD"); stop && *stop) {
    // For measuring start-up: the window closes once the event loop has
    // delivered the first paint. The first turn of the loop handles the
    // window's exposure and queues its paint; the paint is delivered before
    // the timer of the second turn fires.
    qt.straks([&qt] { qt.straks([&qt] { qt.venster().sluit(); }); });
  }
  return qt.exec();
}
