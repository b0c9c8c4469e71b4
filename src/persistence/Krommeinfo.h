#pragma once
#include "geometry/Overzichtsmaten.h"
#include "persistence/Kurvelbestand.h"

#include <string>
#include <vector>

namespace kurvel {

// A summary of a curve file's content: what `kurvel --info` prints.
struct Krommeinfo {
  bool gesplitst = false;
  int graad = -1;                 // the curve's degree (of a split curve: record 2 minus rest)
  std::vector<int> stukgraden;    // per piece; one entry for an unsplit curve with points
  std::size_t controlepunten = 0; // as stored: a shared end point counts in both pieces
  bool heeftOmvang = false;       // false for a curve without points
  Rechthoek omvang;               // of the curve itself
  double booglengte = 0;          // of all pieces together
};

Krommeinfo krommeinfo(const Kurvelbestand& k, int rest);

// The summary as lines of text, in Dutch, numbers that read back to the
// same values.
std::string infotekst(const Krommeinfo& info);

} // namespace kurvel
