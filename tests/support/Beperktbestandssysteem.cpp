#include "support/Beperktbestandssysteem.h"
#include "commands/Functies.h"

namespace kurvel::test {

namespace {

// Reads through to the real file, logging each record number; writes go
// through too unless the file is to be read-only.
class BewaaktRecordbestand : public Recordbestand {
public:
  BewaaktRecordbestand(std::unique_ptr<Recordbestand> echt, bool schrijfbaar, std::vector<int>& gelezen)
      : echt_(std::move(echt)), schrijfbaar_(schrijfbaar), gelezen_(gelezen) {}
  std::int32_t lees(int n) override {
    gelezen_.push_back(n);
    return echt_->lees(n);
  }
  bool schrijf(int n, std::int32_t waarde) override { return schrijfbaar_ && echt_->schrijf(n, waarde); }
  bool schrijfbaar() const override { return schrijfbaar_ && echt_->schrijfbaar(); }

private:
  std::unique_ptr<Recordbestand> echt_;
  bool schrijfbaar_;
  std::vector<int>& gelezen_;
};

} // namespace

std::unique_ptr<Recordbestand> BeperktBestandssysteem::openRecordbestand(const std::string& pad) {
  if (toegang == Toegang::Geen)
    return nullptr;
  auto echt = PosixBestandssysteem::openRecordbestand(pad);
  if (!echt)
    return nullptr;
  return std::make_unique<BewaaktRecordbestand>(std::move(echt), toegang == Toegang::Normaal, gelezen);
}

void gebruikBestandssysteem(Testeditor& t, Bestandssysteem& fs) {
  // The old editor lets go of the window before the new one takes it.
  t.k.reset();
  t.k = std::make_unique<Kurvel>(t.venster, t.instellingen, fs);
  installeerFuncties(*t.k);
}

} // namespace kurvel::test
