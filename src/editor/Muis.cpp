#include "editor/Kurvel.h"

namespace kurvel {

// Skeleton: to be filled in.
void Kurvel::MouseDown(int, int, float, float) {}
void Kurvel::MouseMove(int, int, float, float) {}
void Kurvel::MouseUp(int, int, float, float) {}
void Kurvel::rubberband(float, float) {}

} // namespace kurvel
