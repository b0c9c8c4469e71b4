// Drawing on the Qt canvas allocates nothing per shape: a curve redrawn on
// every mouse move is a polyline of hundreds of segments in one colour, and
// a long chain of pieces thousands of discs in a few colours. The
// program's allocations are counted by standing in for malloc in this test
// program only.
#include "platform/qt/QtOppervlak.h"
#include "support/Toewijzingen.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace kurvel {
namespace {

enum class Vorm { Lijnen, Schijven };

// Allocations while drawing n shapes: a sine polyline of n segments in one
// colour, or n filled discs in a few colours along it. The picture is read
// at the end of each round, so that what the surface gathers is drawn
// inside the count.
long allocatiesVoor(QtOppervlak& doek, Vorm vorm, int n, int breedte, int modus, bool glad) {
  doek.setDrawWidth(breedte);
  doek.setDrawMode(modus);
  doek.setGlad(glad);
  doek.setFillStyle(Oppervlak::FillSolid);
  auto teken = [&] {
    for (int i = 0; i < n; ++i) {
      const double t0 = double(i) / n, t1 = double(i + 1) / n;
      const float x0 = float(1000 * t0), y0 = float(250 + 200 * std::sin(6 * t0));
      if (vorm == Vorm::Lijnen) {
        doek.Line(x0, y0, float(1000 * t1), float(250 + 200 * std::sin(6 * t1)), 0xFF0000);
      } else {
        const Kleur k = i % 3 == 0 ? 0x0000FF : i % 3 == 1 ? 0x00A000 : 0xFF00FF;
        doek.setFillColor(k);
        doek.Circle(x0, y0, 20, k);
      }
    }
    (void)doek.beeld();
  };
  teken(); // the painter, its pen, the discs' images and the rasteriser's buffers come first
  return test::tel(teken);
}

// A shown canvas of 400 x 300 pixels over 1000 x 500 units, white.
void toon(QtOppervlak& doek) {
  doek.resize(400, 300);
  doek.show();
  QApplication::processEvents();
  doek.Scale(0, 0, 1000, 500);
  doek.setBackColor(0xFFFFFF);
}

TEST(Allocaties, DrawingAllocatesNothingPerShapeOnceWarm) {
  QtOppervlak doek;
  toon(doek);
  // The count itself works: a new pen for every segment shows up.
  EXPECT_GE(test::tel([&] {
              for (int i = 0; i < 50; ++i)
                doek.Line(0, float(i), 1000, float(i), Kleur(i));
            }),
            50);

  struct Geval {
    Vorm vorm;
    int breedte, modus;
    bool glad;
  };
  for (const Geval g : {
           Geval{Vorm::Lijnen, 1, Oppervlak::DrawModeCopy, false},
           Geval{Vorm::Lijnen, 3, Oppervlak::DrawModeCopy, false},
           Geval{Vorm::Lijnen, 1, Oppervlak::DrawModeInvert, false},
           Geval{Vorm::Lijnen, 1, Oppervlak::DrawModeCopy, true},
           Geval{Vorm::Lijnen, 3, Oppervlak::DrawModeCopy, true},
           Geval{Vorm::Schijven, 1, Oppervlak::DrawModeCopy, false},
           Geval{Vorm::Schijven, 1, Oppervlak::DrawModeCopy, true},
       }) {
    SCOPED_TRACE(testing::Message() << (g.vorm == Vorm::Lijnen ? "lijnen" : "schijven") << " breedte " << g.breedte
                                    << " modus " << g.modus << (g.glad ? " glad" : ""));
    EXPECT_EQ(allocatiesVoor(doek, g.vorm, 100, g.breedte, g.modus, g.glad), 0);
    EXPECT_EQ(allocatiesVoor(doek, g.vorm, 1000, g.breedte, g.modus, g.glad), 0);
  }
}

// A line through many points at once (the levels of a construction, thin
// and smooth: drawn by the canvas's own pass), and as many separate
// segments at once (the teeth of a comb), allocate nothing once the longest
// run has been drawn.
TEST(Allocaties, ALineThroughManyPointsAllocatesNothingOnceWarm) {
  QtOppervlak doek;
  toon(doek);
  doek.setGlad(true);
  doek.setDrawWidth(1);
  float xs[100], ys[100];
  auto teken = [&] {
    for (int n = 100; n >= 2; --n) {
      for (int i = 0; i < n; ++i) {
        xs[i] = float(10 * i);
        ys[i] = float(250 + (200 - 2 * n) * std::sin(0.3 * i + n));
      }
      doek.Veellijn(xs, ys, std::size_t(n), n % 2 ? 0x0000FF : 0xFF0000);
      doek.Lijnstukken(xs, ys, std::size_t(n), n % 2 ? 0x00FF00 : 0xFF0000);
    }
    (void)doek.beeld();
  };
  teken();
  EXPECT_EQ(test::tel(teken), 0);
}

} // namespace
} // namespace kurvel
