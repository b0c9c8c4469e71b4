// The kurvel program: the Qt main window and settings dialog, the real file
// system and the editor, wired together.
#include "editor/Kurvel.h"
#include "platform/posix/PosixBestandssysteem.h"
#include "platform/qt/QtHoofdvenster.h"
#include "platform/qt/QtIconen.h"
#include "platform/qt/QtInstellingenvenster.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const char *Hulp =
    "Gebruik: kurvel [BESTAND.kvl]\n"
    "Editor voor vlakke krommen in Bernsteinvorm (Bezierkrommen).\n"
    "\n"
    "Met een BESTAND opent kurvel die kromme bij het starten.\n"
    "\n"
    "  -h, --help     deze hulp tonen en stoppen\n"
    "  -v, --version  het versienummer tonen en stoppen\n"
    "\n"
    "Instellingen: $XDG_CONFIG_HOME/kurvel/kurvel (standaard ~/.config/kurvel/kurvel)\n"
    "Geschiedenis: $XDG_STATE_HOME/kurvel/undoredo (standaard ~/.local/state/kurvel/undoredo)\n";

// What the command line asks for, read before any window or display exists.
struct Opdracht {
  bool hulp = false;
  bool versie = false;
  std::string fout; // a message for standard error; empty when all is well
  std::vector<std::string> bestanden;
};

// Options of Qt itself (-platform, -style, ...) are left to QApplication,
// which removes them; this only looks for our own and for file names.
Opdracht leesOpdracht(const std::vector<std::string> &args, bool qtOptiesWeg) {
  Opdracht o;
  bool alleenBestanden = false;
  for (const std::string &a : args) {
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
        o.fout = "kurvel: onbekende optie '" + a + "'\nProbeer 'kurvel --help' voor meer informatie.\n";
    } else {
      o.bestanden.push_back(a);
    }
  }
  if (o.fout.empty() && qtOptiesWeg && o.bestanden.size() > 1)
    o.fout = "kurvel: geef hoogstens een bestand op\nProbeer 'kurvel --help' voor meer informatie.\n";
  return o;
}

} // namespace

int main(int argc, char **argv) {
  {
    const Opdracht vooraf = leesOpdracht(std::vector<std::string>(argv + 1, argv + argc), false);
    if (vooraf.hulp) {
      std::fputs(Hulp, stdout);
      return 0;
    }
    if (vooraf.versie) {
      std::printf("kurvel %s\n", KURVEL_VERSIE);
      return 0;
    }
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kurvel"));
  QApplication::setApplicationVersion(QStringLiteral(KURVEL_VERSIE));
  QApplication::setDesktopFileName(QStringLiteral("kurvel"));
  QApplication::setWindowIcon(kurvel::programmaIcoon());
  // Qt's own dialogs (file, colour, message box buttons) in the user's
  // language, where Qt ships a translation.
  QTranslator qtVertaling;
  if (qtVertaling.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtVertaling);

  std::vector<std::string> rest;
  const QStringList qtArgs = QApplication::arguments();
  for (qsizetype i = 1; i < qtArgs.size(); ++i)
    rest.push_back(QFile::encodeName(qtArgs[i]).toStdString());
  const Opdracht opdracht = leesOpdracht(rest, true);
  if (!opdracht.fout.empty()) {
    std::fputs(opdracht.fout.c_str(), stderr);
    return 2;
  }

  kurvel::QtHoofdvenster venster;
  kurvel::QtInstellingenvenster instellingen(&venster);
  kurvel::PosixBestandssysteem fs;
  kurvel::Kurvel k(venster, instellingen, fs);

  k.Initialize();
  venster.show();

  if (!opdracht.bestanden.empty()) {
    // As the Open command would, once the window is up: the history then
    // holds the empty curve as entry 1 and the file as entry 2.
    const std::string pad =
        QFile::encodeName(
            QFileInfo(QFile::decodeName(QByteArray::fromStdString(opdracht.bestanden.front()))).absoluteFilePath())
            .toStdString();
    QTimer::singleShot(0, &venster, [&k, pad] {
      k.CD.FileName = pad;
      k.openBestand(pad);
    });
  }
  return QApplication::exec();
}
