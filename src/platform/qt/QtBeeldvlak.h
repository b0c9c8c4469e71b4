#pragma once
// Picture surfaces on Qt: the canvas's own surface class in a client area
// of the main window's designed size, never shown, on Qt's offscreen
// platform. Behind a header without Qt types, as QtProgramma, so that the
// program's side needs no toolkit header.
#include "platform/Beeldvlak.h"

#include <memory>

namespace kurvel {

class QtBeeldvlakken : public Beeldvlakken {
public:
  // The first picture uses the process's Qt application, or makes one on
  // the offscreen platform (no display is needed) for as long as this
  // object lives.
  QtBeeldvlakken();
  ~QtBeeldvlakken() override;
  QtBeeldvlakken(const QtBeeldvlakken&) = delete;
  QtBeeldvlakken& operator=(const QtBeeldvlakken&) = delete;

  std::unique_ptr<Beeldvlak> maak(int schaal) override;

private:
  struct Binnen;
  std::unique_ptr<Binnen> binnen_;
};

} // namespace kurvel
