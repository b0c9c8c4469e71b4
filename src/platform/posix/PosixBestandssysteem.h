#pragma once
#include "platform/Bestandssysteem.h"

#include <optional>
#include <string>

namespace kurvel {

// Where the editor's directory under an XDG base directory lies, found
// without making anything: $XDG_CONFIG_HOME/kurvel or $XDG_STATE_HOME/kurvel
// when the variable is an absolute path, else under the home directory
// (~/.config/kurvel, ~/.local/state/kurvel). vast is the part the user
// chose, made when missing without a check; rest the part below it that the
// editor makes private and checks. Nothing without a home directory.
enum class Xdgbasis { Instellingen, Toestand };
struct Xdgplaats {
  std::string vast;
  std::string rest;
  // True when vast comes from the variable rather than the home directory.
  bool gekozen = false;
  // The whole path of the editor's directory.
  std::string pad() const { return (vast == "/" ? std::string() : vast) + rest; }
};
std::optional<Xdgplaats> xdgPlaats(Xdgbasis basis);

// The real file system. The settings directory is $XDG_CONFIG_HOME/kurvel
// and the history's parent $XDG_STATE_HOME/kurvel (defaults ~/.config and
// ~/.local/state), created private when missing, and used only when they
// belong to the user and no one else may write to them.
class PosixBestandssysteem : public Bestandssysteem {
public:
  std::string instellingenMap() override;
  std::string toestandMap() override;
  bool FileExists(const std::string& pad) override;
  bool mapBestaat(const std::string& pad) override;
  bool maakMap(const std::string& pad) override;
  bool verwijder(const std::string& pad) override;
  Leesresultaat leesBestand(const std::string& pad, std::size_t maxBytes) override;
  Schrijfresultaat vervangBestand(const std::string& pad, const std::vector<std::uint8_t>& inhoud,
                                  bool syncMap) override;
  std::unique_ptr<Recordbestand> openRecordbestand(const std::string& pad) override;
  // flock on the directory itself: released by the kernel when the process
  // ends, also after a crash, so a stale lock cannot remain.
  std::unique_ptr<Vergrendeling> vergrendel(const std::string& pad) override;
  std::optional<Mapidentiteit> mapIdentiteit(const std::string& pad) override;
  Mapfout mapFout() const override { return mapFout_; }
  bool schrijfbeveiligd(const std::string& pad) override;
  std::vector<std::string> namenIn(const std::string& map) override;
  bool hernoem(const std::string& van, const std::string& naar) override;
  // openat and unlinkat relative to each directory, opened once without
  // following a link.
  bool verwijderMap(const std::string& pad) override;
  Mapfout controleerEigenMap(const std::string& pad) override;
  bool naamBestaat(const std::string& pad) override;
  Leesresultaat leesEigenBestand(const std::string& pad, std::size_t maxBytes) override;
  std::unique_ptr<Recordbestand> openEigenRecordbestand(const std::string& pad) override;
  bool geenGewoonBestand(const std::string& pad) override;
  Schrijfresultaat vervangEigenBestand(const std::string& pad, const std::vector<std::uint8_t>& inhoud,
                                       bool syncMap) override;
  // Removes the .kurvel- files (named temporary files, and unnamed ones that
  // got their name just before a rename that never came).
  int ruimTijdelijkeOp(const std::string& map) override;

private:
  // volg: a link at pad leads to the file that is replaced; otherwise the
  // link itself is replaced.
  Schrijfresultaat vervang(const std::string& pad, const std::vector<std::uint8_t>& inhoud, bool syncMap, bool volg);
  Mapfout mapFout_;
};

} // namespace kurvel
