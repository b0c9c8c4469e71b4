#pragma once
#include "platform/Oppervlak.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace kurvel {

// The canvas as a picture only: a surface of the main window's canvas at
// the window's designed size, never on a screen, whose picture becomes a
// PNG file. A command without a window draws into it.
class Beeldvlak {
public:
  virtual ~Beeldvlak() = default;

  // The canvas surface; it starts without a place or a scale.
  virtual Oppervlak& Doek() = 0;

  // The main window it stands for, as Hoofdvenster gives them: the outer
  // size and the client area below menu bar and toolbar, in twips.
  virtual double Width() const = 0;
  virtual double Height() const = 0;
  virtual double ScaleWidth() const = 0;
  virtual double ScaleHeight() const = 0;

  // The part of the canvas the window shows, as PNG file content; nothing
  // when it cannot be encoded.
  virtual std::optional<std::vector<std::uint8_t>> png() = 0;
};

// Makes picture surfaces; schaal (1, 2 or 4) times the pixels of the
// window's canvas. Nothing when the platform cannot make one here.
class Beeldvlakken {
public:
  virtual ~Beeldvlakken() = default;
  virtual std::unique_ptr<Beeldvlak> maak(int schaal) = 0;
};

} // namespace kurvel
