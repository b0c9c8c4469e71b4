#pragma once
#include "persistence/Kurvelbestand.h"
#include "persistence/Opslagomgeving.h"

namespace kurvel {

// The editor's model and segment flag as the content of a curve file, and
// the reverse.
class Modelinhoud {
public:
  explicit Modelinhoud(Opslagomgeving& omgeving) : omgeving_(omgeving) {}

  Kurvelbestand beschrijving() const;
  // The fingerprint of codeer(beschrijving()), formed from the model record
  // by record without building either: asked after every command, it holds
  // nothing of a curve of many pieces.
  Inhoudsafdruk afdruk() const;
  void pasToe(const Kurvelbestand& k);

private:
  Opslagomgeving& omgeving_;
};

} // namespace kurvel
