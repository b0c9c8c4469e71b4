/*
 * Puts a Help menu in the window and answers its two items with message boxes, one holding the
 * overview of keys, mouse actions and colours, the other the version and licence. A single table
 * of rows serves twice: a file-level object takes it for the menu, and the constructor registers
 * it together with the object its handlers act on. A chosen item then runs its row's handler,
 * which opens its box on the main window. Nothing here changes the curve or the view.
 */
#include "commands/Helpfunctie.h"

#include "editor/Commandorij.h"
#include "editor/Functieomgeving.h"

#include <string>

#ifndef KURVEL_VERSIE
// Used when the build defines no version; the About box then begins with "Kurvel ?". A value from
// the build must be a quoted string too, since it is appended to a std::string.
#define KURVEL_VERSIE "?"
#endif

namespace kurvel {

namespace {

// One literal joined from adjacent pieces, so each line but the last needs its own \n. The text is
// written by hand and not derived from the command rows: a shortcut changed there must be changed
// here as well. F5, for example, also stands in the rows of Graadverlaagfunctie, and the steps
// 0,01 and 0,001 are TStap and FijneTStap of Analysefunctie.
constexpr const char* Sneltoetsen = "Muis op het canvas:\n"
                                    "  linkerknop: een nieuw controlepunt; na het splitsen: splitsen waar\n"
                                    "    geklikt wordt (of de graad verhogen, of een rechthoek trekken,\n"
                                    "    naar de gekozen modus)\n"
                                    "  rechterknop slepen: het dichtstbijzijnde punt verplaatsen\n"
                                    "  Ctrl + linkerknop: een punt invoegen in de controlepolygoon\n"
                                    "  Ctrl + rechterknop: het dichtstbijzijnde punt verwijderen\n"
                                    "  dubbelklik op een punt: de coördinaten invullen\n"
                                    "  Ctrl + muiswiel: in- en uitzoemen om de muis\n"
                                    "  muiswiel: schuiven omhoog en omlaag (met Shift: opzij)\n"
                                    "  middelste knop slepen, of Spatie + linkerknop: het beeld schuiven\n"
                                    "  Shift bij het slepen: op hoeken van 15 graden (Opties > Uitlijnen)\n"
                                    "  Alt bij het slepen: niet uitlijnen\n"
                                    "\n"
                                    "Toetsen:\n"
                                    "  Del, Ctrl+N: Nieuw\n"
                                    "  Ctrl+O: Openen\n"
                                    "  Ctrl+S: Bewaren\n"
                                    "  Ctrl+C, Ctrl+Q: Exit\n"
                                    "  F1, Ctrl+Z: Undo\n"
                                    "  F2, Ctrl+Shift+Z, Ctrl+Y: Redo\n"
                                    "  F3: Mengfuncties\n"
                                    "  F4: VerhoogGraad\n"
                                    "  F5: Graad verlagen\n"
                                    "  Shift+F5: Graad verlagen (kleinste afwijking)\n"
                                    "  F8: Spline > Helft\n"
                                    "  Shift+Del: Delete\n"
                                    "  Pijl links, Pijl rechts: t-cursor 0,01 terug of verder\n"
                                    "    (met Shift: 0,001)\n"
                                    "  [ en ]: krommingskam korter of langer\n"
                                    "  Esc: terug naar punten zetten (elke gekozen modus uit)\n"
                                    "  Ctrl+0, Home: Beeld > Passend (de hele kromme in beeld)\n"
                                    "  Ctrl + pijltjes: het beeld schuiven\n"
                                    "  H, G, S: de verbinding bij de muis een hoek, glad of symmetrisch\n"
                                    "\n"
                                    "Kleuren van Analyse:\n"
                                    "  punt bij t: zwart (wit op een donkere achtergrond)\n"
                                    "  Constructie: tussenstappen in de kleuren van de mengfuncties,\n"
                                    "    linkerhelft blauwgroen, rechterhelft bruin\n"
                                    "  Gewichten: elke ring in de kleur van zijn mengfunctie\n"
                                    "  Krommingskam: tanden blauwgrijs, hun toppen paars,\n"
                                    "    kromtecirkel donkergroen\n"
                                    "  Hodograaf: nachtblauw, de snelheid bij t in de kleur van het punt bij t";

} // namespace

// The menu commands of this feature, one row each.
std::span<const Commandorij<Helpfunctie>> Helpfunctie::rijen() {
  // Static, because the returned span only points at the rows and must stay valid after the call.
  // The first row is the menu itself and has no handler; the other two name it as their parent.
  static const Commandorij<Helpfunctie> r[] = {
      {{"mntHelp", "&Help", "", "", true, false, "", 60}, nullptr},
      {{"mntHelpSneltoetsen", "&Sneltoetsen", "", "mntHelp", false, false, "", 10},
       &roep<Helpfunctie, &Helpfunctie::sneltoetsen>},
      {{"mntHelpOver", "&Over Kurvel", "", "mntHelp", false, false, "", 20}, &roep<Helpfunctie, &Helpfunctie::over>},
  };
  return r;
}

namespace {
// Built during static initialisation. The table is a local static of rijen(), made on first call,
// so it is ready here whatever the order of initialisation between source files.
const Menurijen menurijen(Helpfunctie::rijen());
} // namespace

// The environment is kept by reference and must outlive this object.
Helpfunctie::Helpfunctie(Functieomgeving& k) : k_(k) {
  k.registreerCommandos(*this, rijen());
}

// Needs no Helpfunctie or window. The pointer is to a literal, valid for the whole run and not to
// be freed.
const char* Helpfunctie::sneltoetsentekst() {
  return Sneltoetsen;
}

void Helpfunctie::sneltoetsen() {
  k_.hoofdvenster().MsgBox(Sneltoetsen, std::string("Sneltoetsen"));
}

void Helpfunctie::over() {
  // The leading std::string makes each + a concatenation; two bare literals cannot be added.
  k_.hoofdvenster().MsgBox(std::string("Kurvel ") + KURVEL_VERSIE +
                               "\n"
                               "Editor voor vlakke krommen in Bernsteinvorm (Bezierkrommen).\n"
                               "\n"
                               "Vrijgegeven onder de MIT-licentie.",
                           std::string("Over Kurvel"));
}

} // namespace kurvel
