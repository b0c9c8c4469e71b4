/*
 * Turns curve pieces into the complete bytes of a one-page PDF. The pieces first become an export
 * path, whose extent fixes both the page size and the coordinate mapping. The page's drawing
 * operators are then built as one string, and that string is wrapped in numbered objects, followed
 * by the cross-reference table and trailer. Byte offsets are recorded while the text grows, so
 * nothing may be inserted before an object once it is written.
 */
#include "persistence/Pdfschrijver.h"

#include "persistence/Getaltekst.h"

#include <cstdio>

namespace kurvel {

namespace {

// The lowest byte is red, then green, then blue: 0x0000FF gives 255/255, 0, 0. The operator
// chooses the target: "RG" sets the stroke colour, "rg" the fill colour.
std::string kleur(std::uint32_t k, const char* operatie) {
  auto deel = [](std::uint32_t v) { return tekst_double(static_cast<double>(v & 0xFFu) / 255.0); };
  return deel(k) + " " + deel(k >> 8) + " " + deel(k >> 16) + " " + operatie + "\n";
}

void punt(std::string& uit, const Vlakvector& p) {
  uit += tekst_getal(p.x);
  uit += ' ';
  uit += tekst_getal(p.y);
}

void cubisch(std::string& uit, const Vlakvector& a, const Vlakvector& b, const Vlakvector& c) {
  punt(uit, a);
  uit += ' ';
  punt(uit, b);
  uit += ' ';
  punt(uit, c);
  uit += " c\n";
}

std::string inhoud(const Exportpad& pad, const Exportopties& opties) {
  const Rechthoek& r = pad.omvang;
  std::string uit;
  // Canvas to page: x' = (x - xmin) / 20, y' = (ymax - y) / 20.
  uit += "0.05 0 0 -0.05 " + tekst_double(-r.xmin * 0.05) + " " + tekst_double(r.ymax * 0.05) + " cm\n";
  uit += "1 J 1 j\n";
  // The width is in canvas units, since the matrix above scales it too: 20 becomes 1 pt.
  uit += tekst_getal(opties.lijndikte) + " w\n";

  if (!pad.segmenten.empty()) {
    uit += kleur(opties.krommekleur, "RG");
    for (const Padsegment& s : pad.segmenten) {
      // Without a new start the segment continues from the current point, so p[0] is not written
      // again.
      if (s.nieuwBegin) {
        punt(uit, s.punten.front());
        uit += " m\n";
      }
      const std::vector<Vlakvector>& p = s.punten;
      if (p.size() == 2) {
        punt(uit, p[1]);
        uit += " l\n";
      } else if (p.size() == 3) {
        // The quadratic's exact cubic: the inner points two thirds of the
        // way from the ends to the middle point.
        cubisch(uit, {p[0].x + 2 * (p[1].x - p[0].x) / 3, p[0].y + 2 * (p[1].y - p[0].y) / 3},
                {p[2].x + 2 * (p[1].x - p[2].x) / 3, p[2].y + 2 * (p[1].y - p[2].y) / 3}, p[2]);
      } else if (p.size() == 4) {
        cubisch(uit, p[1], p[2], p[3]);
      }
    }
    uit += "S\n";
  }

  if (opties.metControlepunten) {
    uit += kleur(opties.polygoonkleur, "RG");
    for (const std::vector<Punt>& stuk : pad.stukken) {
      // A single point has no polygon, but still gets its circle below.
      if (stuk.size() < 2)
        continue;
      for (std::size_t i = 0; i < stuk.size(); ++i) {
        punt(uit, {stuk[i].X, stuk[i].Y});
        uit += i == 0 ? " m\n" : " l\n";
      }
      uit += "S\n";
    }
    uit += kleur(opties.puntkleur, "rg");
    // A circle as four cubic quarter arcs (the usual 0.5523 of the radius).
    const double q = opties.straal, k = 0.5522847498307936 * opties.straal;
    for (const std::vector<Punt>& stuk : pad.stukken)
      for (const Punt& p : stuk) {
        const double x = p.X, y = p.Y;
        punt(uit, {x + q, y});
        uit += " m\n";
        cubisch(uit, {x + q, y + k}, {x + k, y + q}, {x, y + q});
        cubisch(uit, {x - k, y + q}, {x - q, y + k}, {x - q, y});
        cubisch(uit, {x - q, y - k}, {x - k, y - q}, {x, y - q});
        cubisch(uit, {x + k, y - q}, {x + q, y - k}, {x + q, y});
        uit += "f\n";
      }
  }
  return uit;
}

} // namespace

Pdfexport schrijf_pdf(const std::vector<std::vector<Punt>>& stukken, const Exportopties& opties) {
  Pdfexport e;
  e.pad = maak_exportpad(stukken, opties);
  const Rechthoek& r = e.pad.omvang;
  // Built before any object, because object 4 states the stream's length ahead of its data.
  const std::string stroom = inhoud(e.pad, opties);

  std::string& uit = e.tekst;
  std::vector<std::size_t> plaats;
  uit += "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  // Numbers follow call order, so the fixed references (2 0 R to 5 0 R) hold only while the calls
  // below keep their order.
  auto object = [&](const std::string& lichaam) {
    plaats.push_back(uit.size());
    uit += std::to_string(plaats.size()) + " 0 obj\n" + lichaam + "\nendobj\n";
  };
  object("<< /Type /Catalog /Pages 2 0 R >>");
  object("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
  object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + tekst_double((r.xmax - r.xmin) * 0.05) + " " +
         tekst_double((r.ymax - r.ymin) * 0.05) + "] /Contents 4 0 R /Resources << >> >>");
  object("<< /Length " + std::to_string(stroom.size()) + " >>\nstream\n" + stroom + "endstream");
  object("<< /Title (Kurvel) /Producer (Kurvel) >>");

  const std::size_t xref = uit.size();
  uit += "xref\n0 " + std::to_string(plaats.size() + 1) + "\n0000000000 65535 f \n";
  for (std::size_t p : plaats) {
    char regel[24];
    // An entry must be exactly 20 bytes: 10 + 1 + 5 + 1 + 1, then a space and a newline. Readers
    // index the table by that size, so the trailing space matters.
    std::snprintf(regel, sizeof regel, "%010zu 00000 n \n", p);
    uit += regel;
  }
  uit += "trailer\n<< /Size " + std::to_string(plaats.size() + 1) + " /Root 1 0 R /Info 5 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return e;
}

} // namespace kurvel
