#pragma once
#include "platform/Kleur.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace kurvel {

// What a drawing surface reports to the core: mouse events in logical units
// and requests to draw itself again.
class Oppervlakluisteraar {
public:
  virtual ~Oppervlakluisteraar() = default;
  // Button: 1 left, 2 right, 4 middle; in MouseMove the set of buttons held.
  virtual void MouseDown(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {}
  virtual void MouseMove(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {}
  virtual void MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {}
  // The second press of a double click, in place of its MouseDown; a
  // listener that does not tell it apart takes it as a press.
  virtual void DblClick(int Button, int Shift, float X, float Y) { MouseDown(Button, Shift, X, Y); }
  // The wheel turned over (X, Y): dx sideways, dy away from the user, in
  // eighths of a degree (120 a notch; a fine wheel reports less at a time).
  virtual void MouseWheel(int /*dx*/, int /*dy*/, int /*Shift*/, float /*X*/, float /*Y*/) {}
  virtual void Paint() {}
};

// A picture surface with a logical coordinate system and immediate drawing
// (the canvas Doek and the blending panel meng). This class keeps the whole
// drawing state; a toolkit implements only the protected do... hooks, which
// read the state in force through the public getters.
class Oppervlak {
public:
  static constexpr int DrawModeCopy = 13;
  static constexpr int DrawModeInvert = 6;
  static constexpr int FillSolid = 0;
  static constexpr int FillTransparent = 1;

  // The mouse pointer over the surface.
  enum class Muisaanwijzer { Standaard, Kruis, Wijzer };

  virtual ~Oppervlak() = default;

  void zetLuisteraar(Oppervlakluisteraar* l) { luisteraar_ = l; }
  Oppervlakluisteraar* luisteraar() const { return luisteraar_; }

  // Drawing, in logical units.
  void Cls();
  void Line(float x1, float y1, float x2, float y2, Kleur kleur, bool box = false);
  // Segments from each point (x[k], y[k]) back to the point before, the
  // first back to (vx, vy): the same as Line for each in turn.
  void Lines(const float* x, const float* y, std::size_t n, float vx, float vy, Kleur kleur);
  // A line through the n points in turn, for figures of many short
  // segments (the levels of a construction): Line from each point to the
  // next. A smooth surface may draw a thin one (a pixel or two) in a pass of its own, whose
  // pixels differ from those of the single lines only in the shading of the
  // smoothing.
  void Veellijn(const float* x, const float* y, std::size_t n, Kleur kleur);
  // Separate segments, each from point 2k to point 2k + 1 of the n points
  // (an odd last point is left out), for figures of many short lines apart
  // (the teeth of a comb): Line for each in turn. A smooth surface may draw
  // thin ones as Veellijn draws a line of two points, with the set-up done
  // once for them all.
  void Lijnstukken(const float* x, const float* y, std::size_t n, Kleur kleur);
  void Circle(float x, float y, float straal, Kleur kleur);
  // A short text in a small font, its left end at (x, y) halfway up its
  // height. A surface that shows no text ignores it.
  void Tekst(float x, float y, std::string_view tekst, Kleur kleur);
  // Repaint at once: clear, then the Paint handler runs.
  void Refresh();

  // Place and size in the parent's units; a width or height of 0 hides it.
  void Move(double left, double top, double width, double height);
  double Left() const { return left_; }
  double Top() const { return top_; }
  double Width() const { return width_; }
  double Height() const { return height_; }
  bool zichtbaar() const { return width_ > 0 && height_ > 0; }

  // Logical system: (x1, y1) at the top-left, (x2, y2) at the bottom-right.
  void Scale(float x1, float y1, float x2, float y2);
  float ScaleLeft() const { return scaleLeft_; }
  float ScaleTop() const { return scaleTop_; }
  float ScaleWidth() const { return scaleWidth_; }
  float ScaleHeight() const { return scaleHeight_; }

  // Setting the background colour also erases the surface.
  Kleur BackColor() const { return backColor_; }
  void setBackColor(Kleur k);
  Kleur FillColor() const { return fillColor_; }
  void setFillColor(Kleur k) { fillColor_ = k; }
  int FillStyle() const { return fillStyle_; }
  void setFillStyle(int s) { fillStyle_ = s; }
  int DrawMode() const { return drawMode_; }
  void setDrawMode(int m) { drawMode_ = m; }
  int DrawWidth() const { return drawWidth_; }
  void setDrawWidth(int w) { drawWidth_ = w < 1 ? 1 : w; }
  // Smooth (anti-aliased) drawing in copy mode. The invert mode always sets
  // whole pixels, so that a shape drawn twice restores the picture exactly.
  // Off on a new surface: the editor switches it on for its canvas and panel.
  bool Glad() const { return glad_; }
  void setGlad(bool g) { glad_ = g; }

  // The pointer shown while the mouse is over the surface.
  Muisaanwijzer MousePointer() const { return mousePointer_; }
  void setMousePointer(Muisaanwijzer m);

  // A one-pixel frame in this colour along the surface's edges, over its
  // picture; none when empty. The window system draws it with the control.
  std::optional<Kleur> Rand() const { return rand_; }
  void setRand(std::optional<Kleur> k) { rand_ = k; }

  // Conversions between device pixels of a surface of the given pixel size
  // and the logical system.
  float naarLogischX(double px, double pixelBreedte) const;
  float naarLogischY(double py, double pixelHoogte) const;
  double naarPixelX(double x, double pixelBreedte) const;
  double naarPixelY(double y, double pixelHoogte) const;

  // For a toolkit: deliver its events to the core.
  void meldMouseDown(int knop, int shift, float x, float y);
  void meldMouseMove(int knoppen, int shift, float x, float y);
  void meldMouseUp(int knop, int shift, float x, float y);
  void meldDblClick(int knop, int shift, float x, float y);
  void meldMouseWheel(int dx, int dy, int shift, float x, float y);
  void meldPaint();

protected:
  virtual void doeCls() = 0;
  virtual void doeLijn(float x1, float y1, float x2, float y2, Kleur kleur) = 0;
  // By default one doeLijn a segment; a toolkit may take the run at once.
  virtual void doeLijnen(const float* x, const float* y, std::size_t n, float vx, float vy, Kleur kleur);
  // By default one doeLijn a segment.
  virtual void doeVeellijn(const float* x, const float* y, std::size_t n, Kleur kleur);
  // By default one doeLijn a segment.
  virtual void doeLijnstukken(const float* x, const float* y, std::size_t n, Kleur kleur);
  virtual void doeRechthoek(float x1, float y1, float x2, float y2, Kleur kleur) = 0;
  virtual void doeCirkel(float x, float y, float straal, Kleur kleur) = 0;
  virtual void doeTekst(float /*x*/, float /*y*/, std::string_view /*tekst*/, Kleur /*kleur*/) {}
  virtual void doeVerplaats() = 0;
  virtual void doeSchaal() {}
  // Called after Refresh has redrawn the picture: show it.
  virtual void doeToon() {}
  virtual void doeMuisaanwijzer() {}

private:
  Oppervlakluisteraar* luisteraar_ = nullptr;
  double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  float scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 1, scaleHeight_ = 1;
  Kleur backColor_ = 0xFFFFFF, fillColor_ = 0;
  int fillStyle_ = FillTransparent, drawMode_ = DrawModeCopy, drawWidth_ = 1;
  Muisaanwijzer mousePointer_ = Muisaanwijzer::Standaard;
  std::optional<Kleur> rand_;
  bool glad_ = false;
};

} // namespace kurvel
