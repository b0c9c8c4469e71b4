#pragma once
#include "editor/Functie.h"
#include "editor/Klikmodus.h"
#include "persistence/Kurvelbestand.h"

#include <optional>
#include <span>
#include <string>

namespace kurvel {

class Functieomgeving;
template <class F> struct Commandorij;

// Editing single control points: a point inserted at the nearest edge of
// the control polygon, the nearest point deleted, exact coordinates typed.
// Each change is one history entry. The menu items arm the next left click
// on the canvas for it; Ctrl + left click inserts, Ctrl + right click
// deletes, a double click on a point opens its coordinates.
class Puntfunctie : public Functie {
public:
  explicit Puntfunctie(Functieomgeving& k);
  static std::span<const Commandorij<Puntfunctie>> rijen();

  void voegIn(float X, float Y);
  void verwijder(float X, float Y);
  void bewerkCoordinaten(float X, float Y);

  bool ctrlKlik(int Button, float X, float Y) override;
  void voorKlik(float X, float Y) override;
  bool neemtDubbelklik() const override { return voorklik_.geldig; }
  void dubbelklik(float X, float Y) override;
  void vergeetKlik() override { voorklik_.geldig = false; }

private:
  // A menu item's one-shot click: its hint, and the change it makes.
  class Eenmalig : public Klikmodus {
  public:
    Eenmalig(Puntfunctie& f, const char* hint, void (Puntfunctie::*doe)(float, float))
        : f_(f), hint_(gewapendeHint(hint)), doe_(doe) {}
    const std::string& hint() const override { return hint_; }
    bool gewapend() const override { return true; }
    void klik(float X, float Y, int /*Shift*/) override { (f_.*doe_)(X, Y); }

  private:
    Puntfunctie& f_;
    std::string hint_;
    void (Puntfunctie::*doe_)(float, float);
  };

  // The point nearest to (X, Y) and its coincident partner (i2, j2; -1 for
  // none), or nothing after a message when there are no points.
  struct Gekozen {
    bool stukken;
    int i, j, i2, j2;
  };
  std::optional<Gekozen> kiesPunt(float X, float Y);
  // Arms a command's click, or says at once that there is nothing to choose.
  void wapen(Eenmalig& modus, bool nodigPunten);
  // A typed coordinate (as is X or Y) by the number rules of the dialogs,
  // or nothing after a message.
  std::optional<float> leesCoordinaat(const std::string& as, const std::string& tekst);
  // The first press of a double click added a point or split the curve;
  // the double click means the point under it, so that press is undone.
  void neemKlikTerug();

  Functieomgeving& k_;
  Eenmalig invoegen_;
  Eenmalig verwijderen_;
  Eenmalig coordinaten_;
  // A left press that may be the first of a double click on a point keeps
  // what it found, so that the double click can take the press back.
  struct Voorklik {
    bool geldig = false;
    Kurvelbestand inhoud;
    bool segment = false;
    int versie = 0, maxversie = 0;
  };
  Voorklik voorklik_;
};

} // namespace kurvel
