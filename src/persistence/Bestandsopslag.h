#pragma once
#include "persistence/Kurvelbestand.h"
#include "persistence/Opslagomgeving.h"
#include "platform/Bestandssysteem.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kurvel {

// Curve files on disk: read whole and checked before anything uses them,
// written whole in place of any earlier file, with the user's words for
// every fault.
class Bestandsopslag {
public:
  Bestandsopslag(Opslagomgeving& omgeving, Bestandssysteem& fs) : omgeving_(omgeving), fs_(fs) {}

  // No curve file the editor writes comes near this; a larger file is
  // refused before it is read.
  static constexpr std::size_t maxBestandsgrootte = 64u << 20;

  // Reads and checks a curve file into inhoud: empty when it succeeded,
  // else the message to show. eigen: a history entry, read only as a
  // regular file of this user's that no link at its name leads to.
  std::string lees(const std::string& file, Kurvelbestand& inhoud, bool eigen = false);
  // The message when memory runs out while a file is read or applied.
  static std::string teWeinigGeheugen(const std::string& file);
  // True when the reader accepts the bytes.
  static bool leesbaar(const std::vector<std::uint8_t>& bytes);
  // Writes the bytes in place of the file. On failure the message is shown
  // when meldFout is set, and stored in fout when given. eigen: a history
  // entry, never written through a link at its name.
  bool schrijf(const std::string& file, const std::vector<std::uint8_t>& bytes, bool syncMap, bool meldFout,
               std::string* fout, bool eigen = false);
  // Writes a curve file the user asked for, replacing any earlier file
  // atomically. On failure the user is told, the earlier file stays whole,
  // and the result is false. A write-protected file and content the reader
  // would refuse are not written.
  bool opslaan(const std::string& file, const Kurvelbestand& inhoud);
  bool FileExists(const std::string& sFileName) { return fs_.FileExists(sFileName); }

private:
  Opslagomgeving& omgeving_;
  Bestandssysteem& fs_;
};

} // namespace kurvel
