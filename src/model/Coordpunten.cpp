#include "model/Coordpunten.h"

namespace kurvel {

PuntRef Coordpunten::nieuw(float x, float y) {
  if (gebruikt_ == Blokgrootte) {
    blok_ = std::make_shared<Blok>();
    gebruikt_ = 0;
  }
  Punt* p = &blok_->punten[gebruikt_++];
  p->vulpunt(x, y);
  // Shares the block's count and points at its own slot.
  return PuntRef(blok_, p);
}

} // namespace kurvel
