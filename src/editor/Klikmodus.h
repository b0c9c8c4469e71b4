#pragma once
#include <string>

namespace kurvel {

// One mode of the left mouse button on the canvas: what a left press does,
// and what the hint line and the pointer say while the mode is on.
class Klikmodus {
public:
  virtual ~Klikmodus() = default;
  // The hint line's text; empty for none.
  virtual const std::string& hint() const = 0;
  // A left click does something else than add a point: the pointer is a cross.
  virtual bool gewapend() const = 0;
  // A left press on the canvas at (X, Y) with this shift state.
  virtual void klik(float X, float Y, int Shift) = 0;
};

// The hint of an armed mode with what every armed mode says: how to leave it.
inline std::string gewapendeHint(const char* hint) {
  return std::string(hint) + "  (Esc: terug naar punten zetten)";
}

} // namespace kurvel
