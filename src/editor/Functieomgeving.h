#pragma once
#include "editor/Commandorij.h"
#include "editor/Functie.h"
#include "editor/Klikmodus.h"
#include "geometry/Punt.h"
#include "platform/Platform.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kurvel {

class Aanzicht;
class Casteljau;
class Coord;
class Document;
class Kleurtjes;
class Opslag;
struct Schrijfresultaat;

// What a feature (commands/) reaches of the main window: the curve model
// with its pieces and history, record-and-redraw, the window's surfaces and
// messages, the drawing style, and the registration of its overlays and
// commands. The window implements it; a feature holds nothing else of it.
class Functieomgeving {
public:
  virtual ~Functieomgeving() = default;

  // --- The curve ---
  virtual Coord& model() = 0;
  // False only before start-up has made the first model.
  virtual bool heeftModel() const = 0;
  // The pieces the curve is split into.
  virtual Casteljau& stukken() = 0;
  // The history: a feature that changes the curve records it here.
  virtual Opslag& historie() = 0;
  // Spline mode: the pieces, not the whole curve, are being edited.
  virtual bool segmenteert() const = 0;
  virtual void zetSegmenteren(bool s) = 0;
  // Spline mode with at least one cut: the pieces are what the canvas shows.
  virtual bool opStukken() const = 0;
  // A curve read from outside replaces the model: the rectangle and the
  // degree-raise modes of the left button do not carry over to it.
  virtual void zetModiUit() = 0;
  // The file, changed state and title of the curve.
  virtual Document& huidigDocument() = 0;

  // --- Redraw ---
  virtual void herteken() = 0;
  // The normal view, redrawn; a feature that changes what the normal view
  // means (one scale on both axes) shows it at once.
  virtual void beeldNormaal() = 0;

  // --- The window ---
  virtual Hoofdvenster& hoofdvenster() = 0;
  virtual Oppervlak& doek() = 0;
  // The blending panel and whether it is shown.
  virtual Oppervlak& paneel() = 0;
  virtual bool paneelGetoond() const = 0;
  virtual MenuItem& mnt(const std::string& naam) = 0;
  virtual Bestandssysteem& bestanden() = 0;
  // The view beyond the canvas's scale (zoom about a point, equal scale, pan).
  virtual Aanzicht& beeldaanzicht() = 0;
  // The settings, for the radius the view scales from.
  virtual Kleurtjes& kleurtjes() = 0;
  // Messages with the window's caption as title; a write's outcome in words.
  virtual void bericht(const std::string& tekst) = 0;
  virtual std::string schrijfmelding(const Schrijfresultaat& r) const = 0;

  // --- The drawing style ---
  virtual std::int32_t straal() const = 0;
  // Zooming about the mouse scales the control points' radius with the view.
  virtual void zetStraal(std::int32_t straal) = 0;
  virtual Kleur kleurKromme() const = 0;
  virtual Kleur kleurLijn() const = 0;
  virtual Kleur kleurPunt() const = 0;
  virtual Kleur kleurDoek() const = 0;
  // The blending functions' colours, also the analysis views'.
  virtual const std::array<Kleur, 8>& kleurenreeks() const = 0;

  // --- The mouse on the canvas ---
  // A control point's drawn circle covers (X, Y).
  virtual bool puntOnder(float X, float Y) const = 0;
  // A right-button drag of a point is in progress.
  virtual bool puntSleept() const = 0;
  // Where the mouse was last seen over the canvas; nothing before that.
  virtual std::optional<Punt> muispositie() const = 0;
  // One zoom step in (halving the view) or out about (X, Y).
  virtual void zoomStap(float X, float Y, bool in) = 0;
  // The next left click on the canvas taken by this mode, once; nullptr
  // leaves an armed one.
  virtual void wapen(Klikmodus* modus) = 0;

  // --- Features, overlays, commands ---
  // Each is installed once, before start-up, and lives as long as the window.
  virtual void neemFunctie(std::unique_ptr<Functie> functie) = 0;
  // Every installed feature, in the order they were installed.
  virtual std::span<const std::unique_ptr<Functie>> functies() const = 0;
  // An overlay drawn on each picture of that place, in the fixed order of
  // the places.
  virtual void registreerOverlay(Overlayplek plek, Overlayplaats plaats, Overlay& overlay) = 0;
  // A menu item's name, or a toolbar key, and what it runs.
  virtual void registreerCommando(std::string naam, std::function<void()> uitvoeren) = 0;

  // The installed feature of type T; nullptr when there is none.
  template <class T> T* functie() const {
    for (const auto& f : functies())
      if (auto* t = dynamic_cast<T*>(f.get()))
        return t;
    return nullptr;
  }
  // Tells every feature of an event, in the order they were installed.
  template <class F> void meld(const F& wat) const {
    for (const auto& f : functies())
      wat(*f);
  }
  // Every row of f that runs something, run on f.
  template <class F> void registreerCommandos(F& f, std::span<const Commandorij<F>> rijen) {
    for (const Commandorij<F>& r : rijen)
      if (r.uitvoeren)
        registreerCommando(r.menu.naam, [&f, u = r.uitvoeren] { u(f); });
  }

protected:
  Functieomgeving() = default;
  Functieomgeving(const Functieomgeving&) = default;
  Functieomgeving& operator=(const Functieomgeving&) = default;
};

} // namespace kurvel
