#pragma once

namespace kurvel {

// The left button back to placing points on a curve in pieces, after Escape
// left the split mode there: the pieces stay, and a left click inserts a
// point into the control polygon (as Ctrl + left click does) until a split
// mode or the degree raise is chosen again.
class Klikrust {
public:
  bool actief() const { return actief_; }
  void zet() { actief_ = true; }
  void wis() { actief_ = false; }

private:
  bool actief_ = false;
};

} // namespace kurvel
