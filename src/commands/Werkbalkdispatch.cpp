#include "editor/Kurvel.h"

namespace kurvel {

// Skeleton: to be filled in.
void Kurvel::Tb_ButtonClick(const std::string&) {}

} // namespace kurvel
