#pragma once
#include "model/Coord.h"

#include <string>

namespace kurvel {

// What the curve files and the history ask of the editor: the current model
// (New replaces it), the spline-mode flag a file sets, and the messages of
// the faults it reports.
class Opslagomgeving {
public:
  virtual Coord& model() = 0;
  virtual bool segmenteert() const = 0;
  virtual void zetSegmenteren(bool segment) = 0;
  virtual void bericht(const std::string& tekst) = 0;
  virtual void berichtZonderTitel(const std::string& tekst) = 0;

protected:
  ~Opslagomgeving() = default;
};

} // namespace kurvel
