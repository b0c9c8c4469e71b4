/*
 * Turns the public drawing calls into toolkit hooks, keeps place and scale, and passes toolkit
 * events to one listener. Runs of segments fall back on doeLijn unless a toolkit overrides their
 * hooks. Move, Scale, setMousePointer and setBackColor store the new state before calling their
 * hook, so a hook that reads the getters sees the new values.
 */
#include "platform/Oppervlak.h"

namespace kurvel {

void Oppervlak::Cls() {
  doeCls();
}

void Oppervlak::Line(float x1, float y1, float x2, float y2, Kleur kleur, bool box) {
  if (box)
    doeRechthoek(x1, y1, x2, y2, kleur);
  else
    doeLijn(x1, y1, x2, y2, kleur);
}

void Oppervlak::Lines(const float* x, const float* y, std::size_t n, float vx, float vy, Kleur kleur) {
  doeLijnen(x, y, n, vx, vy, kleur);
}

void Oppervlak::doeLijnen(const float* x, const float* y, std::size_t n, float vx, float vy, Kleur kleur) {
  for (std::size_t k = 0; k < n; ++k) {
    doeLijn(x[k], y[k], vx, vy, kleur);
    // The point just drawn becomes the end of the next segment, so the run stays joined.
    vx = x[k];
    vy = y[k];
  }
}

void Oppervlak::Veellijn(const float* x, const float* y, std::size_t n, Kleur kleur) {
  doeVeellijn(x, y, n, kleur);
}

void Oppervlak::doeVeellijn(const float* x, const float* y, std::size_t n, Kleur kleur) {
  // Starting at 1 gives every point a predecessor; with n of 0 or 1 nothing is drawn.
  for (std::size_t k = 1; k < n; ++k)
    doeLijn(x[k - 1], y[k - 1], x[k], y[k], kleur);
}

void Oppervlak::Lijnstukken(const float* x, const float* y, std::size_t n, Kleur kleur) {
  doeLijnstukken(x, y, n, kleur);
}

void Oppervlak::doeLijnstukken(const float* x, const float* y, std::size_t n, Kleur kleur) {
  // Written as k + 1 < n because n - 1 would wrap around for an unsigned n of 0. With n = 5 it
  // draws 0-1 and 2-3.
  for (std::size_t k = 0; k + 1 < n; k += 2)
    doeLijn(x[k], y[k], x[k + 1], y[k + 1], kleur);
}

void Oppervlak::Circle(float x, float y, float straal, Kleur kleur) {
  doeCirkel(x, y, straal, kleur);
}

void Oppervlak::Tekst(float x, float y, std::string_view tekst, Kleur kleur) {
  doeTekst(x, y, tekst, kleur);
}

void Oppervlak::Refresh() {
  Cls();
  if (luisteraar_)
    luisteraar_->Paint();
  // Comes last, so the listener's drawing is already in the picture when it is shown.
  doeToon();
}

void Oppervlak::Move(double left, double top, double width, double height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  doeVerplaats();
}

void Oppervlak::Scale(float x1, float y1, float x2, float y2) {
  scaleLeft_ = x1;
  scaleTop_ = y1;
  // The extents keep their sign: y1 = 10 and y2 = -10 give a height of -20, so logical y grows
  // upwards.
  scaleWidth_ = x2 - x1;
  scaleHeight_ = y2 - y1;
  doeSchaal();
}

void Oppervlak::setMousePointer(Muisaanwijzer m) {
  // Set on every mouse move: only a change reaches the toolkit.
  if (m == mousePointer_)
    return;
  mousePointer_ = m;
  doeMuisaanwijzer();
}

void Oppervlak::setBackColor(Kleur k) {
  backColor_ = k;
  doeCls();
}

float Oppervlak::naarLogischX(double px, double pixelBreedte) const {
  if (pixelBreedte <= 0)
    return scaleLeft_;
  // With left -10, width 20 and 200 pixels, pixel 50 becomes -10 + 50 * 20 / 200 = -5.
  return static_cast<float>(scaleLeft_ + px * scaleWidth_ / pixelBreedte);
}

float Oppervlak::naarLogischY(double py, double pixelHoogte) const {
  if (pixelHoogte <= 0)
    return scaleTop_;
  return static_cast<float>(scaleTop_ + py * scaleHeight_ / pixelHoogte);
}

double Oppervlak::naarPixelX(double x, double pixelBreedte) const {
  // Only zero is refused, as it cannot be divided by; a negative extent is a valid mirrored axis.
  if (scaleWidth_ == 0)
    return 0;
  return (x - scaleLeft_) * pixelBreedte / scaleWidth_;
}

double Oppervlak::naarPixelY(double y, double pixelHoogte) const {
  if (scaleHeight_ == 0)
    return 0;
  return (y - scaleTop_) * pixelHoogte / scaleHeight_;
}

void Oppervlak::meldMouseDown(int knop, int shift, float x, float y) {
  if (luisteraar_)
    luisteraar_->MouseDown(knop, shift, x, y);
}
void Oppervlak::meldMouseMove(int knoppen, int shift, float x, float y) {
  if (luisteraar_)
    luisteraar_->MouseMove(knoppen, shift, x, y);
}
void Oppervlak::meldMouseUp(int knop, int shift, float x, float y) {
  if (luisteraar_)
    luisteraar_->MouseUp(knop, shift, x, y);
}
void Oppervlak::meldDblClick(int knop, int shift, float x, float y) {
  if (luisteraar_)
    luisteraar_->DblClick(knop, shift, x, y);
}
void Oppervlak::meldMouseWheel(int dx, int dy, int shift, float x, float y) {
  if (luisteraar_)
    luisteraar_->MouseWheel(dx, dy, shift, x, y);
}
// Unlike Refresh, this neither clears first nor calls doeToon afterwards.
void Oppervlak::meldPaint() {
  if (luisteraar_)
    luisteraar_->Paint();
}

} // namespace kurvel
