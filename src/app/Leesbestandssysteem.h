#pragma once
#include "platform/Bestandssysteem.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace kurvel {

// A file system for an editor that only draws a picture (the PNG of a
// command-line export): it reads the user's files from the real one and
// writes nothing there. Its settings and history directories, and all they
// hold, live in memory under the directory Wortel, which the real file
// system is never asked about; so a run beside an open window leaves that
// window's history, locks and settings as they were, and an interrupted run
// leaves nothing behind.
class Leesbestandssysteem : public Bestandssysteem {
public:
  static constexpr const char* Wortel = "/kurvel-geheugen";

  explicit Leesbestandssysteem(Bestandssysteem& echt);
  ~Leesbestandssysteem() override;

  // Lays a file into memory, for instance the settings the picture is
  // drawn with, before the editor starts.
  void leg(const std::string& pad, std::vector<std::uint8_t> inhoud);

  std::string instellingenMap() override { return std::string(Wortel) + "/instellingen"; }
  std::string toestandMap() override { return std::string(Wortel) + "/toestand"; }
  bool FileExists(const std::string& pad) override;
  bool mapBestaat(const std::string& pad) override;
  bool maakMap(const std::string& pad) override;
  bool verwijder(const std::string& pad) override;
  Leesresultaat leesBestand(const std::string& pad, std::size_t maxBytes) override;
  // Only in memory; a file outside it is refused as read-only, with
  // nothing written.
  Schrijfresultaat vervangBestand(const std::string& pad, const std::vector<std::uint8_t>& inhoud,
                                  bool syncMap) override;
  std::unique_ptr<Recordbestand> openRecordbestand(const std::string& pad) override;
  std::unique_ptr<Vergrendeling> vergrendel(const std::string& pad) override;
  std::vector<std::string> namenIn(const std::string& map) override;
  bool hernoem(const std::string& van, const std::string& naar) override;
  bool verwijderMap(const std::string& pad) override;

  // Every file in memory, for tests: path and content.
  const std::map<std::string, std::vector<std::uint8_t>>& bestanden() const { return bestanden_; }

private:
  class Geheugenrecords;
  static bool inGeheugen(const std::string& pad);
  static std::string ouder(const std::string& pad);

  Bestandssysteem& echt_;
  std::map<std::string, std::vector<std::uint8_t>> bestanden_;
  std::set<std::string> mappen_;
};

// The eight settings records a picture is drawn with, as the settings file
// holds them: those of the user's settings file when it can be read, else
// the values of the settings dialog's "Standaardwaarden" (a first start
// would ask for them in the dialog; here nothing is shown, and neither the
// file nor its directory is made).
std::vector<std::uint8_t> instellingenVoorBeeld(Bestandssysteem& echt);

} // namespace kurvel
