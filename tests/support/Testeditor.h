#pragma once
#include "editor/Kleurtjes.h"
#include "editor/Kurvel.h"
#include "platform/headless/HeadlessVenster.h"
#include "platform/posix/PosixBestandssysteem.h"
#include "support/Tijdelijkemap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kurvel::test {

// The whole editor on the headless platform, with its own XDG directories.
// By default a settings file exists (no message, no modal dialog at start-up)
// with the colours and sizes of standaardInstellingen().
struct Testeditor {
  static std::vector<std::int32_t> standaardInstellingen();

  explicit Testeditor(bool metInstellingen = true);

  // Start-up and Load, as the program runs them.
  void start();
  // Switches Beeld > Gelijke schaal off: the normal view stretches the
  // client area over the canvas again, for the tests of that mapping.
  void zonderGelijkeSchaal();
  // Only the model, engine and history objects (start-up step 1), for
  // tests of those parts that need no window state.
  void maakObjecten();

  TijdelijkeXdg xdg;
  HeadlessHoofdvenster venster;
  HeadlessInstellingenvenster instellingen;
  PosixBestandssysteem fs;
  std::unique_ptr<Kurvel> k;

  Coord& c() { return *k->c; }
  Casteljau& cast() { return *k->cast; }
  Opslag& ops() { return *k->ops; }

  // Adds control points by left clicks on the canvas.
  void klik(float x, float y);
  void klikLinks(float x, float y) { klik(x, y); }
  void sleepRechts(float vanX, float vanY, float naarX, float naarY);
};

// The curve's lines drawn on a surface since it was last cleared: curve
// pieces are drawn three pens wide, polygon edges one.
int krommelijnen(const HeadlessOppervlak& o);

// The texts of the messages the editor showed, in order.
std::vector<std::string> teksten(const Testeditor& t);

} // namespace kurvel::test
