#pragma once
#include "editor/Kleurtjes.h"
#include "editor/Kurvel.h"
#include "platform/headless/HeadlessVenster.h"
#include "platform/posix/PosixBestandssysteem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kurvel::test {

// A temporary directory, removed with everything in it at the end.
class TijdelijkeMap {
public:
  TijdelijkeMap();
  ~TijdelijkeMap();
  TijdelijkeMap(const TijdelijkeMap&) = delete;
  TijdelijkeMap& operator=(const TijdelijkeMap&) = delete;
  const std::string& pad() const { return pad_; }

private:
  std::string pad_;
};

// Points XDG_CONFIG_HOME and XDG_STATE_HOME at fresh temporary directories for
// the lifetime of the object, and restores them afterwards.
class TijdelijkeXdg {
public:
  TijdelijkeXdg();
  ~TijdelijkeXdg();
  std::string config() const { return map_.pad() + "/config"; }
  std::string state() const { return map_.pad() + "/state"; }
  // $XDG_CONFIG_HOME/kurvel/kurvel and $XDG_STATE_HOME/kurvel/undoredo
  std::string instellingenbestand() const { return config() + "/kurvel/kurvel"; }
  std::string undomap() const { return state() + "/kurvel/undoredo"; }
  // Writes a settings file with these eight records.
  void schrijfInstellingen(const std::vector<std::int32_t>& records) const;

private:
  TijdelijkeMap map_;
  std::string oudConfig_, oudState_;
  bool hadConfig_ = false, hadState_ = false;
};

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

// The directory of the test data (golden files): $KURVEL_TESTDATA when set
// (a copy the unprivileged test run can reach), else the source tree's.
const char* testdataMap();

// The texts of the messages the editor showed, in order.
std::vector<std::string> teksten(const Testeditor& t);
// The names in a directory, sorted (none when it cannot be read): to show
// what a step left there.
std::vector<std::string> namen(const std::string& map);

// Bytes of a file, empty when it cannot be read.
std::vector<std::uint8_t> leesBytes(const std::string& pad);
void schrijfBytes(const std::string& pad, const std::vector<std::uint8_t>& bytes);

} // namespace kurvel::test

#define KURVEL_TESTDATA ::kurvel::test::testdataMap()
