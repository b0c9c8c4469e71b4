/*
 * Turns the program's arguments into an Opdracht in one pass from left to right, without starting
 * Qt. Each argument is tried as a file, then as one of the program's own options, then against the
 * Qt option lists, and what is left over is an error. Errors are recorded rather than ending the
 * pass, so a --help after a wrong option still counts, and main answers it before it looks at
 * fout.
 */
#include "app/Opdrachtregel.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace kurvel {

// A const at namespace scope is private to its source file unless declared extern first, so the
// header's declaration is what lets main link to this text.
const char* const Hulptekst =
    "Gebruik: kurvel [BESTAND.kvl|TEKENING.svg]\n"
    "Editor voor vlakke krommen in Bernsteinvorm (Bezierkrommen).\n"
    "\n"
    "Met een BESTAND opent kurvel die kromme bij het starten; een SVG-tekening\n"
    "wordt ingelezen zoals Bestand > Importeren dat doet.\n"
    "\n"
    "  -h, --help     deze hulp tonen en stoppen\n"
    "  -v, --version  het versienummer tonen en stoppen\n"
    "      --stop-na-eerste-beeld\n"
    "                 sluiten zodra het eerste beeld getekend is (om de\n"
    "                 opstarttijd te meten)\n"
    "\n"
    "Zonder venster (ook zonder beeldscherm):\n"
    "  kurvel --export UIT.kvl|UIT.svg|UIT.pdf|UIT.csv [--tolerantie X] BESTAND\n"
    "                 de kromme wegschrijven: als kurvelbestand, SVG en PDF als\n"
    "                 paden, stukken van graad boven 3 benaderd door kubische\n"
    "                 stukken binnen X eenheden (standaard 0.01); CSV als de\n"
    "                 controlepunten\n"
    "  kurvel --export UIT.kvl --graad N BESTAND\n"
    "                 elk stuk (of de ongesplitste kromme) naar graad N: een graad\n"
    "                 per stap verlaagd met de kleinste grootste afwijking, of\n"
    "                 exact verhoogd; de eindpunten blijven, de grootste\n"
    "                 afwijking komt op de standaarduitvoer (N van 1 tot 1000)\n"
    "  kurvel --export UIT.png [--schaal 1|2|4] BESTAND\n"
    "                 het beeld van het canvas zoals het venster het toont na\n"
    "                 het openen van BESTAND (standaardgrootte, normale weergave,\n"
    "                 de eigen instellingen), op 1, 2 of 4 maal de pixels\n"
    "                 (standaard 1)\n"
    "  kurvel --info BESTAND\n"
    "                 graad, stukken, punten, omsluitende rechthoek en booglengte\n"
    "BESTAND is een kurvelbestand (.kvl) of een SVG-tekening (.svg).\n"
    "Afsluitstatus daarvan: 0 gelukt, 2 onjuiste argumenten, 1 een bestand dat\n"
    "niet gelezen of geschreven kan worden.\n"
    "\n"
    "Instellingen: $XDG_CONFIG_HOME/kurvel/kurvel (standaard ~/.config/kurvel/kurvel)\n"
    "Geschiedenis: $XDG_STATE_HOME/kurvel/undoredo (standaard ~/.local/state/kurvel/undoredo)\n";

namespace {

constexpr const char* ProbeerHulp = "Probeer 'kurvel --help' voor meer informatie.\n";

// The program's own options.
struct Optie {
  std::string_view kort, lang;
  // A plain function pointer: the lambdas in the table capture nothing, so they convert to it and
  // the table can be constexpr.
  void (*zet)(Opdracht&);
};
// An option without a short form repeats its long one in both columns, so the comparison needs no
// special case.
constexpr Optie EigenOpties[] = {
    {"-h", "--help", [](Opdracht& o) { o.hulp = true; }},
    {"-v", "--version", [](Opdracht& o) { o.versie = true; }},
    {"--stop-na-eerste-beeld", "--stop-na-eerste-beeld", [](Opdracht& o) { o.stopNaEersteBeeld = true; }},
};

// Options QApplication and its platforms take out of the arguments: those
// that take the next argument as their value, those that may carry it after
// '=', and those without one.
constexpr std::string_view QtMetWaarde[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "title",         "name"};
// style and stylesheet are in both lists, as "-style X" and "-style=X" are both accepted;
// "-platform=X" is not, and ends as an unknown option.
constexpr std::string_view QtMetGelijk[] = {"style", "stylesheet", "qmljsdebugger"};
constexpr std::string_view QtZonderWaarde[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

bool bevat(const auto& lijst, std::string_view naam) {
  return std::find(std::begin(lijst), std::end(lijst), naam) != std::end(lijst);
}

} // namespace

Opdracht leesOpdracht(const std::vector<std::string>& args) {
  Opdracht o;
  bool alleenBestanden = false;
  // Only the first error is kept; later ones are often just its consequences.
  auto fout = [&o](const std::string& tekst) {
    if (o.fout.empty())
      o.fout = "kurvel: " + tekst + "\n" + ProbeerHulp;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // An empty argument or a lone "-" counts as a file, as does everything after "--".
    if (alleenBestanden || a.size() < 2 || a[0] != '-') {
      o.bestanden.push_back(a);
      continue;
    }
    if (a == "--") {
      alleenBestanden = true;
      continue;
    }
    const auto eigen = std::find_if(std::begin(EigenOpties), std::end(EigenOpties),
                                    [&a](const Optie& op) { return a == op.kort || a == op.lang; });
    if (eigen != std::end(EigenOpties)) {
      eigen->zet(o);
      continue;
    }
    // Qt reads its options with one dash or two.
    std::string_view naam(a);
    naam.remove_prefix(naam.starts_with("--") ? 2 : 1);
    const auto is = naam.find('=');
    // Without a '=' the position is npos and kaal is the whole name.
    const std::string_view kaal = naam.substr(0, is);
    if (is != std::string_view::npos && bevat(QtMetGelijk, kaal))
      continue;
    if (bevat(QtZonderWaarde, naam))
      continue;
    if (bevat(QtMetWaarde, naam)) {
      if (naam == "platform")
        o.platformGekozen = true;
      if (i + 1 < args.size()) {
        // The value is skipped unread, even if it looks like an option: in "-platform --help" no
        // help is asked for.
        ++i;
        continue;
      }
      fout("de optie '" + a + "' heeft een waarde nodig");
      continue;
    }
    fout("onbekende optie '" + a + "'");
  }
  // Counted after the loop, so an option error found there takes precedence over this one.
  if (o.bestanden.size() > 1)
    fout("geef hoogstens een bestand op");
  return o;
}

} // namespace kurvel
