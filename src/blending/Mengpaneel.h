#pragma once
#include "platform/Kleur.h"

#include <array>

namespace kurvel {

class Oppervlak;

// The blending-function panel: the Bernstein basis polynomials of one degree
// plotted on a surface of their own. Plain functions over the surface and the
// colours they need, so that the panel knows nothing of the editor.
struct Mengkleuren {
  Kleur achtergrond = 0;
  Kleur lijn = 0;
  Kleur data = 0;               // the two end functions
  std::array<Kleur, 8> tabel{}; // the inner ones, by index modulo 8
};

// Places the panel of `grootte` units in the top right corner of a canvas
// `doekbreedte` wide, with its own scale: the plot square [0, 100] x [0, 100]
// with a margin, y growing upwards. A size of 0 or less hides it.
void plaats_mengpaneel(Oppervlak& meng, float doekbreedte, int grootte, const Mengkleuren& kleuren);

// Plots the axes and the n + 1 basis polynomials of degree n.
void teken_basisfuncties(Oppervlak& meng, int n, const Mengkleuren& kleuren);

} // namespace kurvel
