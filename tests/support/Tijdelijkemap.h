#pragma once
#include <cstdint>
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

// The directory of the test data (golden files): $KURVEL_TESTDATA when set
// (a copy the unprivileged test run can reach), else the source tree's.
const char* testdataMap();

// The names in a directory, sorted (none when it cannot be read): to show
// what a step left there.
std::vector<std::string> namen(const std::string& map);

// Bytes of a file, empty when it cannot be read.
std::vector<std::uint8_t> leesBytes(const std::string& pad);
void schrijfBytes(const std::string& pad, const std::vector<std::uint8_t>& bytes);

} // namespace kurvel::test

#define KURVEL_TESTDATA ::kurvel::test::testdataMap()
