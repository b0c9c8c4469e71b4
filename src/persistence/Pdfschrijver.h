#pragma once
#include "persistence/Exportpad.h"

#include <string>
#include <vector>

namespace kurvel {

// A curve as a one-page PDF with vector paths. The page is the picture's
// extent at 1/20 pt per canvas unit (a canvas unit is a twip); the content
// keeps the canvas's coordinates and one transformation maps them, turning
// y round: the canvas grows downwards, PDF upwards, so the canvas's top edge
// is the page's top edge.
//
// Lines, quadratics (as their exact cubics) and cubics as path operators;
// pieces of higher degree as the cubics of the approximation; with
// metControlepunten the control polygons and the points as filled circles.
// The file is PDF 1.4 with an uncompressed content stream and an exact
// cross-reference table.
struct Pdfexport {
  std::string tekst; // the bytes of the file
  Exportpad pad;
};

Pdfexport schrijf_pdf(const std::vector<std::vector<Punt>>& stukken, const Exportopties& opties = {});

} // namespace kurvel
