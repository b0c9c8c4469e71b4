/*
 * Offers the snapping options in the menu and draws the grid under the picture. A menu choice
 * either turns a switch over or sets the grid step, and writes straight into the public
 * uitlijning, which landing consults when a point is placed and teken when the grid is drawn. The
 * check marks are separate state, so code that changes a field elsewhere has to set its mark as
 * well.
 */
#include "commands/Uitlijnfunctie.h"

#include "editor/Commandorij.h"
#include "editor/Functieomgeving.h"

namespace kurvel {

// The menu commands of this feature, one row each.
std::span<const Commandorij<Uitlijnfunctie>> Uitlijnfunctie::rijen() {
  // Rows with nullptr run nothing: they are separators or the parents of a submenu. The flag set
  // on the 300 row alone agrees with the initial rasterstap, so change the two together.
  static const Commandorij<Uitlijnfunctie> r[] = {
      {{"mntoptieslijn6", "-", "", "mntOpties", false, false, "", 120}, nullptr},
      {{"mntOptiesUitlijnen", "&Uitlijnen", "", "mntOpties", true, false, "", 130}, nullptr},
      {{"mntOptiesUitlijnenRaster", "&Raster", "", "mntOptiesUitlijnen", false, false, "", 10},
       [](Uitlijnfunctie& u) { u.schakel("mntOptiesUitlijnenRaster", u.uitlijning.raster, true); }},
      {{"mntOptiesUitlijnenHoeken", "&Hoeken van 15° (Shift)", "", "mntOptiesUitlijnen", false, false, "", 20},
       [](Uitlijnfunctie& u) { u.schakel("mntOptiesUitlijnenHoeken", u.uitlijning.hoeken, false); }},
      {{"mntOptiesUitlijnenPunten", "&Punten", "", "mntOptiesUitlijnen", false, false, "", 30},
       [](Uitlijnfunctie& u) { u.schakel("mntOptiesUitlijnenPunten", u.uitlijning.punten, false); }},
      {{"mntOptiesUitlijnenKromme", "&Kromme", "", "mntOptiesUitlijnen", false, false, "", 40},
       [](Uitlijnfunctie& u) { u.schakel("mntOptiesUitlijnenKromme", u.uitlijning.kromme, false); }},
      {{"mntOptiesUitlijnenLijn", "-", "", "mntOptiesUitlijnen", false, false, "", 50}, nullptr},
      {{"mntOptiesUitlijnenStap", "Raster&stap", "", "mntOptiesUitlijnen", true, false, "", 60}, nullptr},
      {{"mntOptiesUitlijnenStap150", "&150", "", "mntOptiesUitlijnenStap", false, false, "", 10},
       [](Uitlijnfunctie& u) { u.zetRasterstap(150); }},
      {{"mntOptiesUitlijnenStap300", "&300", "", "mntOptiesUitlijnenStap", false, true, "", 20},
       [](Uitlijnfunctie& u) { u.zetRasterstap(300); }},
      {{"mntOptiesUitlijnenStap600", "&600", "", "mntOptiesUitlijnenStap", false, false, "", 30},
       [](Uitlijnfunctie& u) { u.zetRasterstap(600); }},
      {{"mntOptiesUitlijnenStap1200", "1&200", "", "mntOptiesUitlijnenStap", false, false, "", 40},
       [](Uitlijnfunctie& u) { u.zetRasterstap(1200); }},
  };
  return r;
}

namespace {
const Menurijen menurijen(Uitlijnfunctie::rijen());
} // namespace

Uitlijnfunctie::Uitlijnfunctie(Functieomgeving& k) : k_(k) {
  k.registreerOverlay(Overlayplek::Ondergrond, Overlayplaats::Raster, laag_);
  k.registreerCommandos(*this, rijen());
}

void Uitlijnfunctie::teken() {
  // Mixes one 8-bit channel, three parts a to one part b: 255 and 0 give 765 / 4 = 191. The result
  // is at most 255, so shifting it back cannot spill into the next channel.
  auto kanaal = [](Kleur a, Kleur b, int n) { return ((a >> n & 0xFFu) * 3 + (b >> n & 0xFFu)) / 4 << n; };
  const Kleur doek = k_.kleurDoek(), lijn = k_.kleurLijn();
  uitlijning.tekenRaster(k_.doek(),
                         static_cast<Kleur>(kanaal(doek, lijn, 0) | kanaal(doek, lijn, 8) | kanaal(doek, lijn, 16)));
}

void Uitlijnfunctie::schakel(const char* naam, bool& optie, bool hertekenen) {
  optie = !optie;
  k_.mnt(naam).setChecked(optie);
  // Only the grid is visible by itself; the other options matter once a point is placed.
  if (hertekenen)
    k_.herteken();
}

void Uitlijnfunctie::zetRasterstap(double stap) {
  uitlijning.rasterstap = stap;
  // Exact comparison of doubles works here because the menu passes these same whole numbers.
  k_.mnt("mntOptiesUitlijnenStap150").setChecked(stap == 150);
  k_.mnt("mntOptiesUitlijnenStap300").setChecked(stap == 300);
  k_.mnt("mntOptiesUitlijnenStap600").setChecked(stap == 600);
  k_.mnt("mntOptiesUitlijnenStap1200").setChecked(stap == 1200);
  if (uitlijning.raster)
    k_.herteken();
}

} // namespace kurvel
