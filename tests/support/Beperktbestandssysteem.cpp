#include "support/Beperktbestandssysteem.h"

namespace kurvel::test {

namespace {

// Reads through to the real file; every write fails.
class AlleenlezenRecordbestand : public Recordbestand {
public:
  explicit AlleenlezenRecordbestand(std::unique_ptr<Recordbestand> echt) : echt_(std::move(echt)) {}
  std::int32_t lees(int n) override { return echt_->lees(n); }
  bool schrijf(int, std::int32_t) override { return false; }
  bool schrijfbaar() const override { return false; }

private:
  std::unique_ptr<Recordbestand> echt_;
};

} // namespace

std::unique_ptr<Recordbestand> BeperktBestandssysteem::openRecordbestand(const std::string& pad) {
  switch (toegang) {
  case Toegang::Geen:
    return nullptr;
  case Toegang::Alleenlezen: {
    auto echt = PosixBestandssysteem::openRecordbestand(pad);
    if (!echt)
      return nullptr;
    return std::make_unique<AlleenlezenRecordbestand>(std::move(echt));
  }
  case Toegang::Normaal:
    break;
  }
  return PosixBestandssysteem::openRecordbestand(pad);
}

void gebruikBestandssysteem(Testeditor& t, Bestandssysteem& fs) {
  // The old editor lets go of the window before the new one takes it.
  t.k.reset();
  t.k = std::make_unique<Kurvel>(t.venster, t.instellingen, fs);
}

} // namespace kurvel::test
