// Fuzz target: the SVG reader. Arbitrary text is read; what is accepted
// must be pieces of degree 1 to 3 with finite points, a bounded message, and
// must write as SVG and read back as the very same pieces.
#include "persistence/Svglezer.h"
#include "Controle.h"
#include "persistence/Svgschrijver.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using namespace kurvel;
using fuzz::eis;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view tekst(reinterpret_cast<const char*>(data), size);
  const Svginlezing r = lees_svg(tekst, "f.svg");
  if (!r.ok()) {
    eis(r.stukken.empty(), "a refused file gives no pieces");
    eis(!r.fout.empty(), "a refusal says why");
    return 0;
  }
  eis(!r.stukken.empty(), "an accepted file holds a piece");
  for (std::size_t s = 0; s < r.stukken.size(); ++s) {
    const std::vector<Punt>& stuk = r.stukken[s];
    eis(stuk.size() >= 2 && stuk.size() <= 4, "a piece of degree 1 to 3");
    for (const Punt& p : stuk)
      eis(std::isfinite(p.X) && std::isfinite(p.Y), "finite points");
  }
  for (const std::string& m : r.meldingen)
    eis(m.size() < 2000, "a message of a few kinds, not one line per element");
  const Svginlezing terug = lees_svg(schrijf_svg(r.stukken).tekst, "f.svg");
  eis(terug.ok() && terug.meldingen.empty(), "an export of what was read reads back");
  eis(terug.stukken.size() == r.stukken.size(), "as many pieces");
  for (std::size_t s = 0; s < r.stukken.size(); ++s)
    for (std::size_t i = 0; i < r.stukken[s].size(); ++i) {
      // Bit for bit, but for the sign of a zero.
      eis(terug.stukken[s][i].X == r.stukken[s][i].X && terug.stukken[s][i].Y == r.stukken[s][i].Y, "the same points");
    }
  return 0;
}
