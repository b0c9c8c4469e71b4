/*
 * Changes the kind of the curve's joints, draws them and switches the snapping options. The joint
 * commands share one order: find a joint or stop with a message, change the curve, save the
 * history, redraw. The snapping commands touch only uitlijning and the menu, so they make no
 * history entry; each sets the check mark from the value just stored, and only the grid commands
 * redraw.
 */
#include "editor/Kurvel.h"

#include "geometry/Mat.h"

namespace kurvel {

namespace {
const char* const GeenVerbinding =
    "De kromme heeft geen verbindingen: splits haar eerst in stukken die aan elkaar vastzitten.";
} // namespace

void Kurvel::zetVerbinding(Verbindingssoort soort) {
  // The joint nearest to where the mouse was last over the canvas: a key
  // pressed over a joint sets that joint.
  std::optional<int> gekozen;
  if (opStukken()) {
    // Without a known mouse position the distances are measured from the origin, so a joint is
    // still chosen.
    const Punt muis = muispositie_.value_or(Punt(0, 0));
    double best = 0;
    for (int a = 0; a <= c->ord(); ++a) {
      // A negative degree means a piece without points, so it is skipped before its last point is
      // read; a piece that nothing follows has no joint at its end.
      if (c->SPGrd(a) < 0 || !volgend_stuk(*c, a))
        continue;
      const double d = bereken_afstand(c->stukpunt(c->SPGrd(a), a), muis);
      // The strict comparison keeps the first of equals: distances 40, 25 and 25 for pieces 0, 1
      // and 2 choose piece 1.
      if (!gekozen || d < best) {
        gekozen = a;
        best = d;
      }
    }
  }
  if (!gekozen) {
    bericht(GeenVerbinding);
    return;
  }
  c->verbindingen.zet(*gekozen, soort);
  houd_verbinding(*c, *gekozen);
  ops->save();
  herteken();
  if (muispositie_)
    toonMuisstatus(muispositie_->X, muispositie_->Y);
}

void Kurvel::mntBewerkenVerbindingHoek_Click() {
  zetVerbinding(Verbindingssoort::Hoek);
}

void Kurvel::mntBewerkenVerbindingGlad_Click() {
  zetVerbinding(Verbindingssoort::Glad);
}

void Kurvel::mntBewerkenVerbindingSymmetrisch_Click() {
  zetVerbinding(Verbindingssoort::Symmetrisch);
}

void Kurvel::mntBewerkenVerbindingAllesGlad_Click() {
  bool verbonden = false;
  if (opStukken())
    for (int a = 0; a <= c->ord() && !verbonden; ++a)
      verbonden = c->SPGrd(a) >= 0 && volgend_stuk(*c, a).has_value();
  // Stopping here leaves the history without an entry for a command that changed nothing.
  if (!verbonden) {
    bericht(GeenVerbinding);
    return;
  }
  alle_verbindingen_glad(*c);
  ops->save();
  herteken();
}

void Kurvel::teken_verbindingen() {
  verbindingsbeeld_.teken(Doek, *c, static_cast<float>(Straal), lijnkleur, analyse.kam);
}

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
  // Exact comparison is enough, since the callers pass these same whole numbers; at most one of
  // the four marks stays on.
  mnt("mntOptiesUitlijnenStap150").setChecked(stap == 150);
  mnt("mntOptiesUitlijnenStap300").setChecked(stap == 300);
  mnt("mntOptiesUitlijnenStap600").setChecked(stap == 600);
  mnt("mntOptiesUitlijnenStap1200").setChecked(stap == 1200);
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
