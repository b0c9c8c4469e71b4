/*
 * Records drawing calls instead of performing them: each hook of Oppervlak appends one
 * Tekenopdracht to opdrachten. A record starts in nieuw, which copies the fill, mode and pen width
 * in force, so later state changes leave earlier records as they were. The log is read back in
 * call order, filtered by van or sindsCls, and tekst turns one record into a line for comparison.
 */
#include "platform/headless/HeadlessOppervlak.h"

#include <cstdio>
#include <sstream>

namespace kurvel {

namespace {
std::string hex(Kleur k) {
  char buf[16];
  // Pads to six digits, so 0xFF becomes "0000FF"; a value above 0xFFFFFF would print more digits,
  // not be cut.
  std::snprintf(buf, sizeof buf, "%06X", static_cast<unsigned>(k));
  return buf;
}
std::string getal(float f) {
  std::ostringstream s;
  // Default stream format: six significant digits without trailing zeros, so 10 prints as "10" and
  // 1234567 as "1.23457e+06". Coordinates that differ only beyond that read the same.
  s << f;
  return s.str();
}
} // namespace

std::string Tekenopdracht::tekst() const {
  std::string t;
  switch (soort) {
  case Soort::Cls:
    return "Cls";
  case Soort::Toon:
    return "Toon";
  case Soort::Verplaats:
    return "Verplaats " + getal(x1) + "," + getal(y1) + " " + getal(x2) + "x" + getal(y2);
  case Soort::Schaal:
    return "Schaal (" + getal(x1) + "," + getal(y1) + ")-(" + getal(x2) + "," + getal(y2) + ")";
  case Soort::Lijn:
  case Soort::Rechthoek:
    t = soort == Soort::Lijn ? "Lijn" : "Rechthoek";
    t += " (" + getal(x1) + "," + getal(y1) + ")-(" + getal(x2) + "," + getal(y2) + ") k=" + hex(kleur) +
         " w=" + std::to_string(drawWidth) + " m=" + std::to_string(drawMode);
    if (soort == Soort::Rechthoek)
      t += " s=" + std::to_string(fillStyle);
    return t;
  case Soort::Tekst:
    return "Tekst (" + getal(x1) + "," + getal(y1) + ") \"" + inhoud + "\" k=" + hex(kleur);
  case Soort::Cirkel:
    // The radius travels in x2. Pen width and draw mode are recorded too but left out of this
    // text.
    return "Cirkel (" + getal(x1) + "," + getal(y1) + ") r=" + getal(x2) + " k=" + hex(kleur) + " f=" + hex(fillColor) +
           " s=" + std::to_string(fillStyle);
  }
  return t;
}

Tekenopdracht HeadlessOppervlak::nieuw(Tekenopdracht::Soort soort) const {
  Tekenopdracht o;
  o.soort = soort;
  o.fillColor = FillColor();
  o.fillStyle = FillStyle();
  o.drawMode = DrawMode();
  o.drawWidth = DrawWidth();
  return o;
}

std::vector<Tekenopdracht> HeadlessOppervlak::van(Tekenopdracht::Soort soort) const {
  std::vector<Tekenopdracht> r;
  for (const auto& o : opdrachten)
    if (o.soort == soort)
      r.push_back(o);
  return r;
}

std::vector<Tekenopdracht> HeadlessOppervlak::sindsCls() const {
  std::vector<Tekenopdracht> r;
  for (const auto& o : opdrachten) {
    // Each Cls drops what was gathered and is not kept itself: Lijn, Cls, Cirkel, Toon gives
    // Cirkel, Toon. Without a Cls the whole log comes back.
    if (o.soort == Tekenopdracht::Soort::Cls)
      r.clear();
    else
      r.push_back(o);
  }
  return r;
}

void HeadlessOppervlak::doeCls() {
  auto o = nieuw(Tekenopdracht::Soort::Cls);
  o.kleur = BackColor();
  opdrachten.push_back(o);
}

void HeadlessOppervlak::doeLijn(float x1, float y1, float x2, float y2, Kleur kleur) {
  auto o = nieuw(Tekenopdracht::Soort::Lijn);
  o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2, o.kleur = kleur;
  opdrachten.push_back(o);
}

void HeadlessOppervlak::doeRechthoek(float x1, float y1, float x2, float y2, Kleur kleur) {
  auto o = nieuw(Tekenopdracht::Soort::Rechthoek);
  o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2, o.kleur = kleur;
  opdrachten.push_back(o);
}

void HeadlessOppervlak::doeCirkel(float x, float y, float straal, Kleur kleur) {
  auto o = nieuw(Tekenopdracht::Soort::Cirkel);
  o.x1 = x, o.y1 = y, o.x2 = straal, o.kleur = kleur;
  opdrachten.push_back(o);
}

void HeadlessOppervlak::doeTekst(float x, float y, std::string_view tekst, Kleur kleur) {
  auto o = nieuw(Tekenopdracht::Soort::Tekst);
  o.x1 = x, o.y1 = y, o.kleur = kleur;
  // Copies the characters, because the view need not outlive this call.
  o.inhoud = tekst;
  opdrachten.push_back(o);
}

void HeadlessOppervlak::doeVerplaats() {
  auto o = nieuw(Tekenopdracht::Soort::Verplaats);
  o.x1 = static_cast<float>(Left()), o.y1 = static_cast<float>(Top());
  o.x2 = static_cast<float>(Width()), o.y2 = static_cast<float>(Height());
  opdrachten.push_back(o);
}

void HeadlessOppervlak::doeSchaal() {
  auto o = nieuw(Tekenopdracht::Soort::Schaal);
  o.x1 = ScaleLeft(), o.y1 = ScaleTop();
  // The surface keeps origin and size, the record the opposite corner: left -1 with width 2 gives
  // x2 = 1.
  o.x2 = ScaleLeft() + ScaleWidth(), o.y2 = ScaleTop() + ScaleHeight();
  opdrachten.push_back(o);
}

void HeadlessOppervlak::doeToon() {
  opdrachten.push_back(nieuw(Tekenopdracht::Soort::Toon));
}

} // namespace kurvel
