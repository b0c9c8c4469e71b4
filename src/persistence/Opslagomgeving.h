#pragma once
#include "model/Coord.h"
#include "platform/Bestandssysteem.h"

#include <string>
#include <vector>

namespace kurvel {

// What the curve files and the history ask of the editor: the current model
// (New replaces it), the spline-mode flag a file sets, the messages of the
// faults it reports, and the question whether to restore a lost session.
class Opslagomgeving {
public:
  virtual Coord& model() = 0;
  virtual bool segmenteert() const = 0;
  virtual void zetSegmenteren(bool segment) = 0;
  virtual void bericht(const std::string& tekst) = 0;
  virtual void berichtZonderTitel(const std::string& tekst) = 0;
  // The user's words for a write that failed.
  virtual std::string schrijfmelding(const Schrijfresultaat& r) const = 0;
  // The user's words for a directory of its own that could not be had.
  virtual std::string mapmelding(const Mapfout& f) const = 0;
  // A question with the window's caption as title: the index of the button
  // chosen (the last when the box is closed without a choice).
  virtual int vraag(const std::string& tekst, const std::vector<std::string>& knoppen) = 0;

protected:
  ~Opslagomgeving() = default;
};

} // namespace kurvel
