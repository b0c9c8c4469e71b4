#pragma once
#include "platform/posix/PosixBestandssysteem.h"
#include "support/Testeditor.h"

#include <memory>
#include <string>
#include <vector>

namespace kurvel::test {

// The real file system, except that the settings file can be handed out
// read-only or not at all. Tests run as any user, also as root, for whom a
// file's permission bits would not stop a write. The record numbers read
// from the settings file are logged in order.
class BeperktBestandssysteem : public PosixBestandssysteem {
public:
  enum class Toegang { Normaal, Alleenlezen, Geen };
  Toegang toegang = Toegang::Normaal;
  std::vector<int> gelezen;

  std::unique_ptr<Recordbestand> openRecordbestand(const std::string& pad) override;
};

// Gives the editor of t another file system; call before t.start(). The file
// system must outlive the editor.
void gebruikBestandssysteem(Testeditor& t, Bestandssysteem& fs);

} // namespace kurvel::test
