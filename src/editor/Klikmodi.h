#pragma once
#include "editor/Klikmodus.h"

#include <string>

namespace kurvel {

class Kurvel;

// A mode of the left button that the window's own flags choose: its hint,
// its pointer, and the window's handler of a left press in it.
class Kurvelmodus : public Klikmodus {
public:
  using Handler = void (Kurvel::*)(float X, float Y, int Shift);
  Kurvelmodus(Kurvel& k, std::string hint, bool gewapend, Handler klik)
      : k_(k), hint_(std::move(hint)), gewapend_(gewapend), klik_(klik) {}
  const std::string& hint() const override { return hint_; }
  bool gewapend() const override { return gewapend_; }
  void klik(float X, float Y, int Shift) override;

private:
  Kurvel& k_;
  std::string hint_;
  bool gewapend_;
  Handler klik_;
};

// The window's modes: points placed on the curve, a rectangle dragged
// (Rechthoek), a piece's degree raised (VerhoogGraad), the curve split where
// clicked (segment), and after Escape points inserted on the pieces
// (Klikrust).
struct Klikmodi {
  explicit Klikmodi(Kurvel& k);
  Kurvelmodus punten;
  Kurvelmodus rechthoek;
  Kurvelmodus graad;
  Kurvelmodus splitsen;
  Kurvelmodus rust;
};

} // namespace kurvel
