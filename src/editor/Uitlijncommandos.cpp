/*
 * Flips the snapping settings held in uitlijning and paints the grid on a freshly cleared canvas.
 * Each command stores the setting first and derives the menu marks from it; the step commands
 * share zetRasterstap. Only changes to the grid ask for a redraw.
 */
#include "editor/Kurvel.h"

namespace kurvel {

void Kurvel::wisDoek() {
  Doek.Cls();
  // Faintly: a quarter of the polygon's colour over the background.
  auto kanaal = [](Kleur a, Kleur b, int n) { return ((a >> n & 0xFFu) * 3 + (b >> n & 0xFFu)) / 4 << n; };
  uitlijning.tekenRaster(Doek, static_cast<Kleur>(kanaal(doekkleur, lijnkleur, 0) | kanaal(doekkleur, lijnkleur, 8) |
                                                  kanaal(doekkleur, lijnkleur, 16)));
}

// --- snapping ---

void Kurvel::mntOptiesUitlijnenRaster_Click() {
  uitlijning.raster = !uitlijning.raster;
  mnt("mntOptiesUitlijnenRaster").setChecked(uitlijning.raster);
  herteken();
}

void Kurvel::mntOptiesUitlijnenHoeken_Click() {
  uitlijning.hoeken = !uitlijning.hoeken;
  mnt("mntOptiesUitlijnenHoeken").setChecked(uitlijning.hoeken);
}

void Kurvel::mntOptiesUitlijnenPunten_Click() {
  uitlijning.punten = !uitlijning.punten;
  mnt("mntOptiesUitlijnenPunten").setChecked(uitlijning.punten);
}

void Kurvel::mntOptiesUitlijnenKromme_Click() {
  uitlijning.kromme = !uitlijning.kromme;
  mnt("mntOptiesUitlijnenKromme").setChecked(uitlijning.kromme);
}

void Kurvel::zetRasterstap(double stap) {
  uitlijning.rasterstap = stap;
  // Exact comparison works because the commands pass these same whole numbers; another step leaves
  // all four unmarked.
  mnt("mntOptiesUitlijnenStap150").setChecked(stap == 150);
  mnt("mntOptiesUitlijnenStap300").setChecked(stap == 300);
  mnt("mntOptiesUitlijnenStap600").setChecked(stap == 600);
  mnt("mntOptiesUitlijnenStap1200").setChecked(stap == 1200);
  // With the grid off, the step is only stored.
  if (uitlijning.raster)
    herteken();
}

void Kurvel::mntOptiesUitlijnenStap150_Click() {
  zetRasterstap(150);
}
void Kurvel::mntOptiesUitlijnenStap300_Click() {
  zetRasterstap(300);
}
void Kurvel::mntOptiesUitlijnenStap600_Click() {
  zetRasterstap(600);
}
void Kurvel::mntOptiesUitlijnenStap1200_Click() {
  zetRasterstap(1200);
}

} // namespace kurvel
