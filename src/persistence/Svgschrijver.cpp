/*
 * Writes the curve as SVG text from the segments and pieces that maak_exportpad prepares: the
 * header sized by their bounding box, one path for the curve, and on request the control polygons
 * and points. The text is built up in order, so what comes later is painted on top.
 */
#include "persistence/Svgschrijver.h"

#include "persistence/Getaltekst.h"

#include <cstdio>

namespace kurvel {

std::string kleurtekst(std::uint32_t kleur) {
  char buf[8];
  // Red sits in the lowest byte: 0x00FF8000 becomes "#0080ff".
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", kleur & 0xFFu, (kleur >> 8) & 0xFFu, (kleur >> 16) & 0xFFu);
  return buf;
}

namespace {

void punt(std::string& uit, const Vlakvector& p) {
  uit += tekst_getal(p.x);
  uit += ' ';
  uit += tekst_getal(p.y);
}

} // namespace

Svgexport schrijf_svg(const std::vector<std::vector<Punt>>& stukken, const Exportopties& opties) {
  Svgexport e;
  e.pad = maak_exportpad(stukken, opties);
  const Rechthoek& r = e.pad.omvang;
  const double w = r.xmax - r.xmin, h = r.ymax - r.ymin;
  std::string& uit = e.tekst;
  uit += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n";
  // The size is in points and the viewBox in canvas units: a width of 2880 units is written as
  // 144pt.
  uit += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + tekst_double(w / 20) +
         "pt\" height=\"" + tekst_double(h / 20) + "pt\" viewBox=\"" + tekst_getal(r.xmin) + " " + tekst_getal(r.ymin) +
         " " + tekst_getal(w) + " " + tekst_getal(h) + "\">\n";
  uit += "<title>Kurvel</title>\n";

  if (!e.pad.segmenten.empty()) {
    std::string d;
    for (const Padsegment& s : e.pad.segmenten) {
      // Without a new start the first point is left out, as the path already stands there.
      if (s.nieuwBegin) {
        if (!d.empty())
          d += ' ';
        d += 'M';
        punt(d, s.punten.front());
      }
      // Indexed by the number of points less one: two give L, three Q, four C. A segment may
      // therefore hold no more than four.
      static constexpr char Commando[] = {0, 'L', 'Q', 'C'};
      if (s.punten.size() < 2)
        continue;
      d += ' ';
      d += Commando[s.punten.size() - 1];
      for (std::size_t i = 1; i < s.punten.size(); ++i) {
        if (i > 1)
          d += ' ';
        punt(d, s.punten[i]);
      }
    }
    uit += "<path class=\"kromme\" d=\"" + d + "\" fill=\"none\" stroke=\"" + kleurtekst(opties.krommekleur) +
           "\" stroke-width=\"" + tekst_getal(opties.lijndikte) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
  }

  if (opties.metControlepunten) {
    for (const std::vector<Punt>& stuk : e.pad.stukken) {
      // A single point has no polygon, but still gets its circle below.
      if (stuk.size() < 2)
        continue;
      std::string d = "M";
      for (std::size_t i = 0; i < stuk.size(); ++i) {
        // One L serves all later points, by implicit repetition: "M0 0 L 10 5 20 0".
        if (i == 1)
          d += " L";
        if (i > 0)
          d += ' ';
        punt(d, {stuk[i].X, stuk[i].Y});
      }
      uit += "<path class=\"controlepolygoon\" d=\"" + d + "\" fill=\"none\" stroke=\"" +
             kleurtekst(opties.polygoonkleur) + "\" stroke-width=\"" + tekst_getal(opties.lijndikte) + "\"/>\n";
    }
    // A second loop, so that the circles lie over every polygon.
    for (const std::vector<Punt>& stuk : e.pad.stukken)
      for (const Punt& p : stuk)
        uit += "<circle class=\"controlepunt\" cx=\"" + tekst_single(p.X) + "\" cy=\"" + tekst_single(p.Y) + "\" r=\"" +
               tekst_getal(opties.straal) + "\" fill=\"" + kleurtekst(opties.puntkleur) + "\"/>\n";
  }
  uit += "</svg>\n";
  return e;
}

} // namespace kurvel
