/*
 * Summarises a curve in two steps: krommeinfo measures it and infotekst turns the result into
 * lines. The pieces come from stukken_van, so split and unsplit curves go through one loop, which
 * adds up points and arc lengths and joins the pieces' boxes. infotekst works from the Krommeinfo
 * alone.
 */
#include "persistence/Krommeinfo.h"

#include <initializer_list>
#include <string_view>

#include "geometry/Booglengte.h"
#include "geometry/Hornerkromme.h"
#include "persistence/Exportpad.h"
#include "persistence/Getaltekst.h"

#include <algorithm>

namespace kurvel {

Krommeinfo krommeinfo(const Kurvelbestand& k, int rest) {
  Krommeinfo info;
  info.gesplitst = k.gesplitst;
  info.graad = k.gesplitst ? k.tabelgrootte - rest : k.grd;
  for (const std::vector<Punt>& stuk : stukken_van(k)) {
    // Four points give degree 3; an empty piece is still listed, as -1, before the loop passes it
    // over.
    info.stukgraden.push_back(static_cast<int>(stuk.size()) - 1);
    info.controlepunten += stuk.size();
    if (stuk.empty())
      continue;
    std::vector<double> x, y;
    std::vector<Vlakvector> P;
    for (const Punt& p : stuk) {
      x.push_back(p.X);
      y.push_back(p.Y);
      P.push_back({p.X, p.Y});
    }
    // x and y are given up here; P keeps the same points for booglengte below.
    const Hornerkromme h(std::move(x), std::move(y));
    const Rechthoek r = omsluitende_rechthoek(h);
    // The first piece with points sets the box outright, so that no default coordinates enter the
    // union.
    if (!info.heeftOmvang) {
      info.omvang = r;
      info.heeftOmvang = true;
    } else {
      info.omvang.xmin = std::min(info.omvang.xmin, r.xmin);
      info.omvang.ymin = std::min(info.omvang.ymin, r.ymin);
      info.omvang.xmax = std::max(info.omvang.xmax, r.xmax);
      info.omvang.ymax = std::max(info.omvang.ymax, r.ymax);
    }
    // The status bar's own arc length, so both show the same figure.
    info.booglengte += booglengte(P);
  }
  return info;
}

std::string infotekst(const Krommeinfo& info) {
  // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a literal
  // joined to a temporary string with + in an optimised build.
  std::string uit;
  // The views may point into temporaries such as the result of std::to_string, which live only
  // until the call's full expression ends, so the text is copied at once.
  const auto regel = [&uit](std::initializer_list<std::string_view> delen) {
    for (std::string_view d : delen)
      uit.append(d);
    uit.push_back('\n');
  };
  regel({"Vorm: ", info.gesplitst ? "gesplitst" : "ongesplitst"});
  regel({"Graad: ", std::to_string(info.graad)});
  regel({"Stukken: ", std::to_string(info.stukgraden.size())});
  if (info.gesplitst) {
    uit.append("Graden van de stukken:");
    for (int g : info.stukgraden) {
      uit.push_back(' ');
      uit.append(std::to_string(g));
    }
    uit.push_back('\n');
  }
  regel({"Controlepunten: ", std::to_string(info.controlepunten)});
  if (info.heeftOmvang)
    regel({"Omsluitende rechthoek: X van ", tekst_getal(info.omvang.xmin), " tot ", tekst_getal(info.omvang.xmax),
           ", Y van ", tekst_getal(info.omvang.ymin), " tot ", tekst_getal(info.omvang.ymax)});
  else
    regel({"Omsluitende rechthoek: geen"});
  regel({"Booglengte: ", tekst_getal(info.booglengte)});
  return uit;
}

} // namespace kurvel
