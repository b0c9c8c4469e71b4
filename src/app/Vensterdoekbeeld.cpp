#include "app/Vensterdoekbeeld.h"
#include "commands/Analysefunctie.h"
#include "commands/Functies.h"
#include "commands/Uitwisselfunctie.h"

#include "app/Leesbestandssysteem.h"
#include "editor/Kurvel.h"
#include "persistence/Svglezer.h"
#include "platform/qt/QtSchermloos.h"

#include <memory>

namespace kurvel {

Doekbeelduitkomst Vensterdoekbeeld::maakPng(const std::string& pad, int schaal, Bestandssysteem& fs) {
  Leesbestandssysteem lezer(fs);
  lezer.leg(lezer.instellingenMap() + "/kurvel", instellingenVoorBeeld(fs));
  QtSchermloos qt;
  Doekbeelduitkomst uit;
  {
    // As the program starts with a file named: start-up, the window shown,
    // then the file opened as the Open command does.
    Kurvel k(qt.venster(), qt.instellingen(), lezer);
    installeerFuncties(k);
    k.Initialize();
    qt.toon();
    // The status bar's fields are not in the picture: switched off, their
    // measures (arc length, curvature) are not worked out for nothing. The
    // canvas keeps its size without them.
    k.functie<Analysefunctie>()->schakelStatusbalk();
    const int versie = k.ops->versie;
    const std::size_t eerder = qt.meldingen().size();
    bool gelezen = false;
    if (is_svgpad(pad)) {
      // An SVG drawing as Importeren brings it in. A note of what it left
      // out is no failure: the command line prints the reader's notes.
      k.functie<Uitwisselfunctie>()->importeerSvg(pad);
      gelezen = eerder == 0 && k.ops->versie != versie;
    } else {
      k.CD.FileName = pad;
      k.openBestand(pad);
      gelezen = qt.meldingen().empty();
    }
    // Otherwise the picture is not the one asked for (the file could not be
    // read after all, say): the messages, and no picture.
    if (gelezen)
      uit.png = qt.venster().doekAlsPng(schaal);
    else
      for (const std::string& m : qt.meldingen())
        uit.fout += (uit.fout.empty() ? "" : "\n") + m;
    if (!uit.png && uit.fout.empty())
      uit.fout = "Het beeld van het canvas kan hier niet als PNG gemaakt worden.";
  }
  return uit;
}

} // namespace kurvel
