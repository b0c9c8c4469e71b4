/*
 * Runs the complete editor against headless windows, so a test can feed it mouse and menu events
 * and read back drawings and messages. Construction writes the settings, then builds the editor
 * and installs its functions. After that a test either calls start for the full start-up or
 * maakObjecten for the bare objects. The mouse helpers go through the canvas's event reports, not
 * through the editor directly.
 */
#include "support/Testeditor.h"
#include "commands/Functies.h"

namespace kurvel::test {

std::vector<std::int32_t> Testeditor::standaardInstellingen() {
  // Datakleur, krommekleur, controlkleur, doekkleur, lijnkleur, Straal, berngrootte, splinekleur
  return {0x0000FF, 0xFF0000, 0x00FF00, 0xFFFFFF, 0x808080, 5, 1500, 0x00C0C0};
}

Testeditor::Testeditor(bool metInstellingen) {
  if (metInstellingen)
    xdg.schrijfInstellingen(standaardInstellingen());
  // k is the last member declared, so it is destroyed before the windows, fs and xdg.
  k = std::make_unique<Kurvel>(venster, instellingen, fs);
  installeerFuncties(*k);
}

void Testeditor::start() {
  k->Initialize();
  venster.laad();
  venster.wijzigGrootte(venster.breedte, venster.hoogte);
}

void Testeditor::zonderGelijkeSchaal() {
  venster.kiesMenu("mntBeeldGelijkeSchaal");
}

void Testeditor::maakObjecten() {
  k->c = std::make_unique<Coord>(*k);
  k->cast = std::make_unique<Casteljau>(*k);
  k->ops = std::make_unique<Opslag>(*k, fs);
}

void Testeditor::klik(float x, float y) {
  venster.doek.meldMouseDown(1, 0, x, y);
  venster.doek.meldMouseUp(1, 0, x, y);
}

void Testeditor::sleepRechts(float vanX, float vanY, float naarX, float naarY) {
  venster.doek.meldMouseDown(2, 0, vanX, vanY);
  venster.doek.meldMouseMove(2, 0, naarX, naarY);
  venster.doek.meldMouseUp(2, 0, naarX, naarY);
}

int krommelijnen(const HeadlessOppervlak& o) {
  int n = 0;
  // Lines from before the last clear don't count.
  for (const Tekenopdracht& d : o.sindsCls())
    if (d.soort == Tekenopdracht::Soort::Lijn && d.drawWidth == 3)
      ++n;
  return n;
}

std::vector<std::string> teksten(const Testeditor& t) {
  std::vector<std::string> uit;
  for (const Bericht& b : t.venster.berichten)
    uit.push_back(b.tekst);
  return uit;
}

} // namespace kurvel::test
