#pragma once
#include <string>

namespace kurvel {

// What the curve model asks of the editor that holds it: whether the curve is
// being split (then points can neither be added nor removed), the two kinds
// of refusal message, and recording a history entry after a change.
class Modelomgeving {
public:
  // The spline-mode flag: the curve is being split into pieces.
  virtual bool segmenteert() const = 0;
  // A refusal with the window's caption as title, or without a title.
  virtual void bericht(const std::string& tekst) = 0;
  virtual void berichtZonderTitel(const std::string& tekst) = 0;
  // Records the model as it is now as the next history entry.
  virtual void legVast() = 0;

protected:
  ~Modelomgeving() = default;
};

} // namespace kurvel
