#include "editor/Detailniveau.h"
#include "editor/Kleurtjes.h"
#include "editor/Kurvel.h"
#include "geometry/Afronding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace kurvel {

namespace {

// The canvas width and height rounded to whole numbers, half to even. They
// are held in double rather than 32 bits: within the 32-bit range that gives
// the same values and the same exact products, and a view zoomed out beyond
// it still keeps its centre instead of sliding sideways.
struct Afmeting {
  double W;
  double H;
};

Afmeting leesAfmeting(const Oppervlak& doek) {
  return {rondEven(doek.ScaleWidth()), rondEven(doek.ScaleHeight())};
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

// Sets the corners as the canvas stores them, as floats; a view whose corners
// or extent no longer fit a float is not set.
void zetSchaal(Oppervlak& doek, double x1, double y1, double x2, double y2) {
  const float f[] = {static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2)};
  const float breedte = f[2] - f[0], hoogte = f[3] - f[1];
  for (float v : {f[0], f[1], f[2], f[3], breedte, hoogte})
    if (!std::isfinite(v))
      return;
  doek.Scale(f[0], f[1], f[2], f[3]);
}

} // namespace

void Kurvel::mntBeeldInzoemen_Click() {
  Doek.Cls();
  const Afmeting a = leesAfmeting(Doek);
  // Halving a view less than two units wide or high would leave one that
  // rounds to nothing and could not be zoomed out again: there zooming in
  // stops, and the radius stays with the view.
  if (a.W >= 2 && a.H >= 2) {
    Straal = naarLong(static_cast<double>(Straal) / 2);
    const double L = Doek.ScaleLeft();
    const double T = Doek.ScaleTop();
    zetSchaal(Doek, L + a.W / 4, T + a.H / 4, L + 3 * a.W / 4, T + 3 * a.H / 4);
    aanzicht.onthoud();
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
  // W * (S + 1) and H * (S + 1) are whole-number products, exact in double.
  // A view that no longer fits a float stays as it is.
  zetSchaal(Doek, L - a.W / S, T - a.H / S, L + a.W * (S + 1) / S, T + a.H * (S + 1) / S);
  aanzicht.onthoud();
  Straal = verdubbel(Straal);
  Doek.Refresh();
}

void Kurvel::mntBeeldNormaal_Click() {
  Doek.Cls();
  // Without equal scale the main window's client area, not the canvas's
  // current scale. With it the canvas's size, which load and resize make
  // the window's (at start-up, before the load, the canvas has none yet).
  aanzicht.normaal(venster.ScaleWidth(), venster.ScaleHeight(), venster.Width(), venster.Height());
  Straal = kleurtjes().lees(Instelling::Straal);
  Doek.Refresh();
}

void Kurvel::zoomStap(float X, float Y, bool in) {
  const Afmeting a = leesAfmeting(Doek);
  if (in) {
    // As the zoom command: a view too small to halve stays.
    if (a.W < 2 || a.H < 2 || !aanzicht.zoom(X, Y, 2))
      return;
    Straal = naarLong(static_cast<double>(Straal) / 2);
  } else {
    if (!aanzicht.zoom(X, Y, 0.5))
      return;
    Straal = verdubbel(Straal);
  }
}

void Kurvel::mntOptiesDetailLow_Click() {
  kiesDetailniveau(*this, item.DetailLow, item.DetailMedium, item.DetailHigh, 0.03);
  herteken();
}

void Kurvel::mntOptiesDetailMedium_Click() {
  kiesDetailniveau(*this, item.DetailMedium, item.DetailLow, item.DetailHigh, 0.01);
  herteken();
}

void Kurvel::mntOptiesDetailHigh_Click() {
  kiesDetailniveau(*this, item.DetailHigh, item.DetailMedium, item.DetailLow, 0.005);
  herteken();
}

// For the drag options and TekenVierkant the check mark decides, not the flag.
void Kurvel::mntOptiesSlepenDetail_Click() {
  MenuItem& optie = item.SlepenDetail;
  if (optie.Checked()) {
    slependetail = false;
    optie.setChecked(false);
  } else {
    slependetail = true;
    optie.setChecked(true);
  }
}

void Kurvel::mntOptiesSlepen2Punten_Click() {
  MenuItem& optie = item.Slepen2Punten;
  if (optie.Checked()) {
    beideslp = false;
    optie.setChecked(false);
  } else {
    beideslp = true;
    optie.setChecked(true);
  }
}

void Kurvel::mntOptiesTekenVierkant_Click() {
  MenuItem& optie = item.TekenVierkant;
  if (optie.Checked()) {
    optie.setChecked(false);
    tekenvierkant = false;
  } else {
    tekenvierkant = true;
    optie.setChecked(true);
  }
}

// Here the flag decides.
void Kurvel::mntOptiesPrint_Click() {
  MenuItem& optie = item.Print;
  if (printt) {
    optie.setChecked(false);
    printt = false;
  } else {
    optie.setChecked(true);
    printt = true;
  }
}

void Kurvel::mntOptiesKleuren_Click() {
  kleurtjes().toon();
}

} // namespace kurvel
