#pragma once
#include "platform/Oppervlak.h"

#include <string>
#include <vector>

namespace kurvel {

// One drawing call as the surface received it, with the pen, fill and mode
// state in force at that moment.
struct Tekenopdracht {
  enum class Soort { Cls, Lijn, Rechthoek, Cirkel, Verplaats, Schaal, Toon, Tekst };
  Soort soort;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0; // Lijn/Rechthoek: the ends; Cirkel: centre and radius in x2
  Kleur kleur = 0;
  Kleur fillColor = 0;
  int fillStyle = 0;
  int drawMode = 0;
  int drawWidth = 0;
  std::string inhoud = {}; // Tekst: the text

  // A compact readable form for assertions, for instance
  // "Lijn (0,0)-(10,0) k=0000FF w=3 m=13" or "Cirkel (5,5) r=3 k=00FF00 f=00FF00 s=0".
  std::string tekst() const;
};

// A surface that draws nothing and records every call in order.
class HeadlessOppervlak : public Oppervlak {
public:
  std::vector<Tekenopdracht> opdrachten;
  void wis() { opdrachten.clear(); }
  // The calls of one kind, in order.
  std::vector<Tekenopdracht> van(Tekenopdracht::Soort soort) const;
  // The calls since the last Cls (the picture now on the surface).
  std::vector<Tekenopdracht> sindsCls() const;

protected:
  void doeCls() override;
  void doeLijn(float x1, float y1, float x2, float y2, Kleur kleur) override;
  void doeRechthoek(float x1, float y1, float x2, float y2, Kleur kleur) override;
  void doeCirkel(float x, float y, float straal, Kleur kleur) override;
  void doeTekst(float x, float y, std::string_view tekst, Kleur kleur) override;
  void doeVerplaats() override;
  void doeSchaal() override;
  void doeToon() override;

private:
  Tekenopdracht nieuw(Tekenopdracht::Soort soort) const;
};

} // namespace kurvel
