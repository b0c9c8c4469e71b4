#include "commands/Herteken.h"
#include "editor/Kleurtjes.h"
#include "editor/Kurvel.h"
#include "geometry/Afronding.h"

#include <cstdint>
#include <limits>

namespace kurvel {

namespace {

// The canvas width and height as whole numbers, rounded half to even.
struct Afmeting {
  std::int32_t W;
  std::int32_t H;
};

Afmeting leesAfmeting(const Oppervlak &doek) {
  return {naarLong(doek.ScaleWidth()), naarLong(doek.ScaleHeight())};
}

// Doubles a 32-bit value; at the edge of the range it stays at the limit.
std::int32_t verdubbel(std::int32_t waarde) {
  const std::int64_t dubbel = static_cast<std::int64_t>(waarde) * 2;
  if (dubbel > std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  if (dubbel < std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(dubbel);
}

} // namespace

void Kurvel::mntBeeldInzoemen_Click() {
  Doek.Cls();
  const Afmeting a = leesAfmeting(Doek);
  // A view narrower than one unit would collapse to nothing and could not be
  // zoomed out again: there the view and the radius stay as they are.
  if (a.W != 0 && a.H != 0) {
    Straal = naarLong(static_cast<double>(Straal) / 2);
    const double L = Doek.ScaleLeft();
    const double T = Doek.ScaleTop();
    const double W = a.W, H = a.H;
    Doek.Scale(static_cast<float>(L + W / 4), static_cast<float>(T + H / 4), static_cast<float>(L + 3 * W / 4),
               static_cast<float>(T + 3 * H / 4));
  }
  Doek.Refresh();
}

void Kurvel::mntBeeldUitzoemen_Click() {
  Doek.Cls();
  const Afmeting a = leesAfmeting(Doek);
  Schaal = 2;
  const double L = Doek.ScaleLeft();
  const double T = Doek.ScaleTop();
  const double S = Schaal;
  // W * (S + 1) is a whole-number product; held in 64 bits so that a view
  // already zoomed far out cannot overflow it.
  const std::int64_t breedte3 = static_cast<std::int64_t>(a.W) * (Schaal + 1);
  const std::int64_t hoogte3 = static_cast<std::int64_t>(a.H) * (Schaal + 1);
  Doek.Scale(static_cast<float>(L - a.W / S), static_cast<float>(T - a.H / S),
             static_cast<float>(L + static_cast<double>(breedte3) / S),
             static_cast<float>(T + static_cast<double>(hoogte3) / S));
  Straal = verdubbel(Straal);
  Doek.Refresh();
}

void Kurvel::mntBeeldNormaal_Click() {
  Doek.Cls();
  // The main window's client area, not the canvas's current scale.
  Doek.Scale(0, 0, static_cast<float>(venster.ScaleWidth()), static_cast<float>(venster.ScaleHeight()));
  Straal = kleurtjes().leesRecord(6);
  Doek.Refresh();
}

// Each detail level clears one other mark, chosen by a single test, so that
// exactly one level carries a mark afterwards even when none did before.
void Kurvel::mntOptiesDetailLow_Click() {
  if (mnt("mntOptiesDetailMedium").Checked())
    mnt("mntOptiesDetailMedium").setChecked(false);
  else
    mnt("mntOptiesDetailHigh").setChecked(false);
  mnt("mntOptiesDetailLow").setChecked(true);
  cast->STAP = 0.03;
  hertekenPerModus(*this);
}

void Kurvel::mntOptiesDetailMedium_Click() {
  if (mnt("mntOptiesDetailLow").Checked())
    mnt("mntOptiesDetailLow").setChecked(false);
  else
    mnt("mntOptiesDetailHigh").setChecked(false);
  mnt("mntOptiesDetailMedium").setChecked(true);
  cast->STAP = 0.01;
  hertekenPerModus(*this);
}

void Kurvel::mntOptiesDetailHigh_Click() {
  if (mnt("mntOptiesDetailMedium").Checked())
    mnt("mntOptiesDetailMedium").setChecked(false);
  else
    mnt("mntOptiesDetailLow").setChecked(false);
  mnt("mntOptiesDetailHigh").setChecked(true);
  cast->STAP = 0.005;
  hertekenPerModus(*this);
}

// For the drag options and TekenVierkant the check mark decides, not the flag.
void Kurvel::mntOptiesSlepenDetail_Click() {
  MenuItem &item = mnt("mntOptiesSlepenDetail");
  if (item.Checked()) {
    slependetail = false;
    item.setChecked(false);
  } else {
    slependetail = true;
    item.setChecked(true);
  }
}

void Kurvel::mntOptiesSlepen2Punten_Click() {
  MenuItem &item = mnt("mntOptiesSlepen2Punten");
  if (item.Checked()) {
    beideslp = false;
    item.setChecked(false);
  } else {
    beideslp = true;
    item.setChecked(true);
  }
}

void Kurvel::mntOptiesTekenVierkant_Click() {
  MenuItem &item = mnt("mntOptiesTekenVierkant");
  if (item.Checked()) {
    item.setChecked(false);
    tekenvierkant = false;
  } else {
    tekenvierkant = true;
    item.setChecked(true);
  }
}

// Here the flag decides.
void Kurvel::mntOptiesPrint_Click() {
  MenuItem &item = mnt("mntOptiesPrint");
  if (printt) {
    item.setChecked(false);
    printt = false;
  } else {
    item.setChecked(true);
    printt = true;
  }
}

void Kurvel::mntOptiesKleuren_Click() {
  kleurtjes().toon();
}

} // namespace kurvel
