// The Qt canvas: logical units, colours, circles, exact inversion, stretching
// on resize, and mouse positions in logical units.
#include "platform/qt/QtOppervlak.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace kurvel {
namespace {

constexpr Kleur Wit = 0xFFFFFF;
constexpr Kleur Rood = 0x0000FF;  // red in the low byte
constexpr Kleur Blauw = 0xFF0000; // blue in the high byte
constexpr Kleur Geel = 0x00FFFF;

// A canvas of 200 x 100 pixels showing 0..1000 by 0..500 logical units.
struct Doekje : testing::Test {
  Doekje() {
    doek.resize(200, 100);
    doek.setBackColor(Wit);
    doek.Scale(0, 0, 1000, 500);
  }
  QtOppervlak doek;
  // A widget pixel in the image's device pixels (more than one per widget
  // pixel on a high-density screen).
  QPoint ruw(int x, int y) const {
    const qreal dpr = doek.beeld().devicePixelRatio();
    return QPoint(int(x * dpr), int(y * dpr));
  }
  void rubberbandOverPlaatje();
};

TEST_F(Doekje, ClsFillsWithTheBackgroundColour) {
  doek.Line(0, 0, 1000, 500, Rood);
  doek.setBackColor(Geel);
  doek.Cls();
  for (QPoint p : {QPoint(0, 0), QPoint(100, 50), QPoint(199, 99)})
    EXPECT_EQ(doek.pixel(p.x(), p.y()), Geel) << p.x() << "," << p.y();
}

TEST_F(Doekje, ColoursAreBlueGreenRedWithRedInTheLowByte) {
  struct Geval {
    Kleur kleur;
    QRgb qt;
  };
  for (const Geval g :
       {Geval{Rood, qRgb(255, 0, 0)}, Geval{Blauw, qRgb(0, 0, 255)}, Geval{0x123456, qRgb(0x56, 0x34, 0x12)}}) {
    doek.Cls();
    doek.Line(0, 250, 1000, 250, g.kleur);
    EXPECT_EQ(doek.beeld().pixel(ruw(100, 50)) & 0xFFFFFF, g.qt & 0xFFFFFF) << std::hex << g.kleur;
    EXPECT_EQ(doek.pixel(100, 50), g.kleur);
  }
}

TEST_F(Doekje, LogicalUnitsMapThroughTheScale) {
  // x 500 of 1000 is pixel 100 of 200; y 250 of 500 is pixel 50 of 100.
  doek.Line(500, 0, 500, 500, Rood);
  EXPECT_EQ(doek.pixel(100, 10), Rood);
  EXPECT_EQ(doek.pixel(103, 10), Wit);
  doek.Cls();
  // A scale with its origin elsewhere and y growing upwards.
  doek.Scale(-100, 50, 100, -50);
  doek.Line(0, 50, 0, -50, Blauw);    // x 0 is the middle column
  doek.Line(-100, 25, 100, 25, Rood); // y 25 is a quarter from the top
  EXPECT_EQ(doek.pixel(100, 80), Blauw);
  EXPECT_EQ(doek.pixel(20, 25), Rood);
}

TEST_F(Doekje, PenWidthIsInPixels) {
  doek.setDrawWidth(5);
  doek.Line(0, 250, 1000, 250, Rood);
  EXPECT_EQ(doek.pixel(100, 48), Rood);
  EXPECT_EQ(doek.pixel(100, 52), Rood);
  EXPECT_EQ(doek.pixel(100, 55), Wit);
  doek.Cls();
  doek.setDrawWidth(1);
  doek.Line(0, 250, 1000, 250, Rood);
  EXPECT_EQ(doek.pixel(100, 48), Wit);
}

TEST_F(Doekje, CircleIsRoundWithItsRadiusInHorizontalUnits) {
  // 0.2 px per unit across and down: radius 100 units is 20 px.
  doek.setFillStyle(Oppervlak::FillSolid);
  doek.setFillColor(Geel);
  doek.Circle(500, 250, 100, Rood);
  EXPECT_EQ(doek.pixel(100, 50), Geel); // filled inside
  EXPECT_EQ(doek.pixel(120, 50), Rood); // outline to the right
  EXPECT_EQ(doek.pixel(100, 70), Rood); // and below: a circle, not an ellipse
  EXPECT_EQ(doek.pixel(100, 75), Wit);
  EXPECT_EQ(doek.pixel(125, 50), Wit);

  doek.Cls();
  doek.Scale(0, 0, 1000, 1000); // y now 0.1 px per unit: still 20 px round
  doek.Circle(500, 500, 100, Rood);
  EXPECT_EQ(doek.pixel(100, 70), Rood);
  EXPECT_EQ(doek.pixel(100, 75), Wit);
}

TEST_F(Doekje, TransparentCircleAndBoxLeaveTheInsideAlone) {
  doek.setFillStyle(Oppervlak::FillTransparent);
  doek.setFillColor(Geel);
  doek.Circle(500, 250, 100, Rood);
  doek.Line(100, 100, 300, 400, Blauw, true);
  EXPECT_EQ(doek.pixel(100, 50), Wit);
  EXPECT_EQ(doek.pixel(40, 50), Wit);
  EXPECT_EQ(doek.pixel(20, 50), Blauw); // left edge of the box
  // Solid fill fills a box too.
  doek.setFillStyle(Oppervlak::FillSolid);
  doek.Line(100, 100, 300, 400, Blauw, true);
  EXPECT_EQ(doek.pixel(40, 50), Geel);
}

TEST_F(Doekje, InvertModeRestoresThePictureWhenDrawnTwice) {
  for (bool glad : {false, true}) {
    SCOPED_TRACE(glad ? "smooth" : "exact");
    doek.setGlad(glad);
    doek.setDrawMode(Oppervlak::DrawModeCopy);
    rubberbandOverPlaatje();
  }
}

// The rubber band over a picture of several colours; smooth or not, the
// band sets whole pixels.
void Doekje::rubberbandOverPlaatje() {
  doek.setBackColor(0x336699);
  doek.setDrawWidth(3);
  doek.Line(0, 0, 1000, 500, Rood);
  doek.setDrawWidth(1);
  doek.setFillStyle(Oppervlak::FillSolid);
  doek.setFillColor(Geel);
  doek.Circle(300, 200, 120, Blauw);
  const QImage voor = doek.beeld().copy();

  doek.setFillStyle(Oppervlak::FillTransparent);
  doek.setDrawMode(Oppervlak::DrawModeInvert);
  for (int keer = 0; keer < 2; ++keer) {
    doek.Line(150, 100, 700, 400, Rood, true);
    const QImage eenmaal = doek.beeld().copy();
    // Once: the outline's pixels are exactly the inverse of what was there.
    if (keer == 0) {
      const QPoint hoek = ruw(30, 20); // (150, 100) in pixels
      EXPECT_EQ(eenmaal.pixel(hoek) & 0xFFFFFF, ~voor.pixel(hoek) & 0xFFFFFF);
      EXPECT_NE(eenmaal, voor);
      // Inside the box nothing changes.
      EXPECT_EQ(eenmaal.pixel(ruw(80, 50)), voor.pixel(ruw(80, 50)));
    }
  }
  EXPECT_EQ(doek.beeld(), voor);

  // A rubber band dragged from one corner through several positions and back
  // (wipe the old outline, draw the new) restores it as well.
  std::vector<QPointF> eindpunten = {{400, 300}, {420, 310}, {900, 450}, {10, 10}};
  QPointF eind(150, 100);
  doek.Line(150, 100, float(eind.x()), float(eind.y()), Rood, true);
  for (QPointF p : eindpunten) {
    doek.Line(150, 100, float(eind.x()), float(eind.y()), Rood, true);
    eind = p;
    doek.Line(150, 100, float(eind.x()), float(eind.y()), Rood, true);
  }
  doek.Line(150, 100, float(eind.x()), float(eind.y()), Rood, true);
  EXPECT_EQ(doek.beeld(), voor);

  // Back in copy mode the colour shows again (wide enough to cover the
  // pixel whole when smooth).
  doek.setDrawMode(Oppervlak::DrawModeCopy);
  doek.setDrawWidth(3);
  doek.Line(0, 250, 1000, 250, Rood);
  EXPECT_EQ(doek.pixel(100, 50), Rood);
  doek.setDrawWidth(1);
}

// What the canvas drew before it gathered lines into polylines and stamped
// its discs: each shape drawn directly, in whole device pixels, without
// antialiasing. With smoothing off the canvas must give exactly this.
struct Losse {
  explicit Losse(const QtOppervlak& doek) : doek(doek), beeld(doek.beeld().size(), QImage::Format_RGB32) {
    beeld.setDevicePixelRatio(doek.beeld().devicePixelRatio());
    beeld.fill(QColor(Qt::white));
    p.begin(&beeld);
  }
  QPointF pixel(float x, float y) const {
    const qreal dpr = beeld.devicePixelRatio();
    return QPointF(std::round(doek.naarPixelX(x, doek.width()) * dpr) / dpr,
                   std::round(doek.naarPixelY(y, doek.height()) * dpr) / dpr);
  }
  void pen(Kleur k, int breedte) {
    QPen pen(QColor(int(rood(k)), int(groen(k)), int(blauw(k))));
    pen.setWidth(breedte);
    pen.setCapStyle(breedte > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
  }
  void lijn(float x1, float y1, float x2, float y2, Kleur k, int breedte) {
    pen(k, breedte);
    p.setBrush(Qt::NoBrush);
    p.drawLine(pixel(x1, y1), pixel(x2, y2));
  }
  void schijf(float x, float y, float straal, Kleur k, int breedte) {
    pen(k, breedte);
    p.setBrush(QColor(int(rood(k)), int(groen(k)), int(blauw(k))));
    const double r = std::abs(double(straal) * doek.width() / doek.ScaleWidth());
    p.drawEllipse(pixel(x, y), r, r);
  }
  const QtOppervlak& doek;
  QImage beeld;
  QPainter p;
};

// Thin smooth lines on their own (the polygon edges between the discs) are
// the pixels of QPainter's antialiased one-pixel line, blended over what is
// already there: long and short lines, shorter than a pixel and than 1/64
// of one, steep, flat, at 45 degrees, on whole and half pixels, touching
// and crossing the edges of the image and lying beyond them, in colours
// that overlap one another. Lines along the first and last rows and
// columns lie on either side of where their pixels pairs begin to reach
// beyond the image (a pair covers the rows or columns on both sides of the
// line's position less half a pixel): 0.5 and 31/64 of a pixel in, and
// the same from the far edge. Nothing is written beside the image's pixels
// in the memory of its rows.
TEST_F(Doekje, ThinSmoothLinesAreThoseOfQtsAntialiasedPen) {
  doek.resize(300, 200);
  doek.Scale(0, 0, 300, 200); // one unit a widget pixel: no conversion to differ in
  doek.setGlad(true);
  std::mt19937 toeval(1515);
  auto tussen = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(toeval); };
  const Kleur kleuren[] = {Rood, Blauw, 0x808080, 0x00A000, 0x123456, 0xFEDCBA, 0x000000, Wit};
  std::vector<QLineF> lijnen = {{0, 0, 300, 200},
                                {0, 200, 300, 0},
                                {10, 10, 10, 150},
                                {10.5, 20.5, 200.5, 20.5},
                                {50, 50, 100, 100},
                                {50, 60, 50.01, 60},
                                {70, 70, 70.2, 70.1},
                                {0, 100, 300, 100},
                                {299.9, 0, 299.9, 200},
                                {-5, 30, 120, 40},
                                {100, -20, 140, 220},
                                {-50, -50, -10, -5},
                                {120.25, 80.75, 121.75, 83.5},
                                {5, 195, 295, 199.99},
                                {150, 100, 150, 100.5},
                                {2, 0.5, 70, 0.5},
                                {80, 0.484375, 150, 0.484375},
                                {160, 0.5, 290, 3},
                                {2, 199.5, 70, 199.5},
                                {80, 199.484375, 150, 199.484375},
                                {160, 199.484375, 300, 190},
                                {0.5, 10, 0.5, 60},
                                {0.484375, 70, 0.484375, 120},
                                {0.5, 130, 3, 200},
                                {299.5, 10, 299.5, 60},
                                {299.484375, 70, 299.484375, 120},
                                {299.484375, 0, 297, 8},
                                {0, 50, 300, 52},
                                {300, 150, 0, 149},
                                {150, 0, 152, 200},
                                {221, 200, 220, 0}};
  for (int i = 0; i < 1200; ++i) {
    const double lengte = i % 3 == 0 ? 3 : i % 3 == 1 ? 40 : 400;
    const double x = tussen(0, 300), y = tussen(0, 200);
    lijnen.emplace_back(x, y, x + tussen(-lengte, lengte), y + tussen(-lengte, lengte));
  }
  // In rounds of a few dozen lines, so that a wrong pixel is not covered
  // up by the lines after it.
  const std::size_t ronde = 40;
  // Each round on another background, light, dark and in between.
  const Kleur achtergronden[] = {0xF0E0D0, 0x102030, 0x7F8081, Wit, 0x00FF00};
  for (std::size_t begin = 0; begin < lijnen.size(); begin += ronde) {
    const Kleur achter = achtergronden[begin / ronde % 5];
    doek.setBackColor(achter);
    doek.Cls();
    // The bytes between the end of a row's pixels and the next row, marked.
    const qsizetype pixelbytes = qsizetype(doek.beeld().width()) * 4;
    for (int y = 0; y < doek.beeld().height(); ++y)
      std::fill(const_cast<uchar*>(doek.beeld().constScanLine(y)) + pixelbytes,
                const_cast<uchar*>(doek.beeld().constScanLine(y)) + doek.beeld().bytesPerLine(), uchar(0xA5));
    QImage verwacht(doek.beeld().size(), QImage::Format_RGB32);
    verwacht.setDevicePixelRatio(doek.beeld().devicePixelRatio());
    verwacht.fill(QColor(int(rood(achter)), int(groen(achter)), int(blauw(achter))));
    QPainter p(&verwacht);
    p.setRenderHint(QPainter::Antialiasing);
    for (std::size_t i = begin; i < std::min(begin + ronde, lijnen.size()); ++i) {
      const Kleur k = kleuren[i % 8];
      const QLineF& l = lijnen[i];
      doek.Line(float(l.x1()), float(l.y1()), float(l.x2()), float(l.y2()), k);
      QPen pen(QColor(int(rood(k)), int(groen(k)), int(blauw(k))));
      pen.setWidth(1);
      pen.setCapStyle(Qt::SquareCap);
      p.setPen(pen);
      p.drawLine(QPointF(float(l.x1()), float(l.y1())), QPointF(float(l.x2()), float(l.y2())));
    }
    p.end();
    const QImage& beeld = doek.beeld();
    ASSERT_EQ(beeld.size(), verwacht.size());
    int verschil = 0, ernaast = 0;
    for (int y = 0; y < beeld.height(); ++y) {
      for (int x = 0; x < beeld.width(); ++x)
        verschil += (beeld.pixel(x, y) & 0xFFFFFF) != (verwacht.pixel(x, y) & 0xFFFFFF);
      ernaast += int(std::count_if(beeld.constScanLine(y) + pixelbytes, beeld.constScanLine(y) + beeld.bytesPerLine(),
                                   [](uchar b) { return b != 0xA5; }));
    }
    EXPECT_EQ(verschil, 0) << "lines " << begin << " on";
    EXPECT_EQ(ernaast, 0) << "lines " << begin << " on";
  }
}

// Pieces of a chain as the redraw draws them: discs, polygon edges over
// them, then the curve from each sample back to the one before, with
// dikte 3, in a few colours; pieces cross and overlap, some discs are large.
TEST_F(Doekje, WithoutSmoothingThePictureIsThatOfEveryShapeDrawnAlone) {
  doek.resize(300, 200);
  doek.Scale(0, 0, 4500, 3000); // 15 units a pixel, as twips at 96 dpi
  doek.setGlad(false);
  doek.setFillStyle(Oppervlak::FillSolid);
  doek.Cls();
  Losse losse(doek);
  std::mt19937 toeval(15);
  auto tussen = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(toeval); };
  const Kleur kleuren[] = {Rood, Blauw, Geel, 0x00A000};
  for (int stuk = 0; stuk < 40; ++stuk) {
    const Kleur k = kleuren[stuk % 4];
    const float straal = stuk % 7 == 0 ? tussen(200, 500) : tussen(0, 90);
    float x = tussen(0, 4500), y = tussen(0, 3000);
    std::vector<std::pair<float, float>> punten;
    for (int i = 0; i < 4; ++i) {
      punten.emplace_back(x, y);
      doek.setFillColor(k);
      doek.Circle(x, y, straal, k);
      losse.schijf(x, y, straal, k, 1);
      if (i > 0) {
        doek.Line(punten[i - 1].first, punten[i - 1].second, x, y, 0x808080);
        losse.lijn(punten[i - 1].first, punten[i - 1].second, x, y, 0x808080, 1);
      }
      x += tussen(-600, 600);
      y += tussen(-600, 600);
    }
    // The curve: samples close together, each segment drawn backwards.
    doek.setDrawWidth(3);
    float vx = punten[0].first, vy = punten[0].second;
    for (int s = 1; s <= 60; ++s) {
      const float t = float(s) / 60;
      const float px = punten[0].first + t * (punten[3].first - punten[0].first) + 300 * std::sin(6 * t);
      const float py = punten[0].second + t * (punten[3].second - punten[0].second);
      doek.Line(px, py, vx, vy, k);
      losse.lijn(px, py, vx, vy, k, 3);
      vx = px;
      vy = py;
    }
    doek.setDrawWidth(1);
  }
  losse.p.end();
  const QImage& beeld = doek.beeld();
  ASSERT_EQ(beeld.size(), losse.beeld.size());
  int verschil = 0;
  for (int y = 0; y < beeld.height(); ++y)
    for (int x = 0; x < beeld.width(); ++x)
      verschil += (beeld.pixel(x, y) & 0xFFFFFF) != (losse.beeld.pixel(x, y) & 0xFFFFFF);
  EXPECT_EQ(verschil, 0);
}

// A run of samples handed over at once (Lines) gives the picture of its
// segments drawn one by one with Line: runs of one sample, samples repeated,
// runs split anywhere, discs between the curves, smooth or not, thin or wide.
TEST_F(Doekje, ARunOfSamplesDrawsThePictureOfItsSegmentsOneByOne) {
  for (const bool glad : {false, true})
    for (const int breedte : {1, 3}) {
      SCOPED_TRACE(testing::Message() << "glad " << glad << ", breedte " << breedte);
      QtOppervlak los;
      for (QtOppervlak* d : {&doek, &los}) {
        d->resize(300, 200);
        d->setBackColor(Wit);
        d->Scale(0, 0, 4500, 3000);
        d->setGlad(glad);
        d->setFillStyle(Oppervlak::FillSolid);
        d->Cls();
      }
      std::mt19937 toeval(16);
      auto tussen = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(toeval); };
      const Kleur kleuren[] = {Rood, Blauw, Geel};
      for (int stuk = 0; stuk < 12; ++stuk) {
        const Kleur k = kleuren[stuk % 3];
        float vx = tussen(0, 4500), vy = tussen(0, 3000);
        for (QtOppervlak* d : {&doek, &los}) {
          d->setDrawWidth(1);
          d->setFillColor(k);
          d->Circle(vx, vy, 60, k);
          d->setDrawWidth(breedte);
        }
        std::vector<float> xs, ys;
        for (int s = 0; s < 150; ++s) {
          // Every fifth sample repeats the one before; steps from a hair to many pixels.
          if (s % 5 == 4 && !xs.empty()) {
            xs.push_back(xs.back());
            ys.push_back(ys.back());
            continue;
          }
          const float stap = s % 7 == 0 ? 200 : 2;
          xs.push_back((xs.empty() ? vx : xs.back()) + tussen(-stap, stap));
          ys.push_back((ys.empty() ? vy : ys.back()) + tussen(-stap, stap));
        }
        float lx = vx, ly = vy;
        for (std::size_t i = 0; i < xs.size(); ++i) {
          los.Line(xs[i], ys[i], lx, ly, k);
          lx = xs[i];
          ly = ys[i];
        }
        for (std::size_t begin = 0; begin < xs.size();) {
          const std::size_t n = std::min<std::size_t>(xs.size() - begin, 1 + toeval() % 40);
          doek.Lines(xs.data() + begin, ys.data() + begin, n, vx, vy, k);
          vx = xs[begin + n - 1];
          vy = ys[begin + n - 1];
          begin += n;
        }
      }
      const QImage& a = doek.beeld();
      const QImage& b = los.beeld();
      ASSERT_EQ(a.size(), b.size());
      int verschil = 0;
      for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
          verschil += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
      EXPECT_EQ(verschil, 0);
    }
}

TEST_F(Doekje, SmoothLinesBlendTheirEdgesAndStillCoverTheirMiddle) {
  struct Geval {
    bool glad;
    bool tussentinten;
  };
  for (const Geval g : {Geval{false, false}, Geval{true, true}}) {
    SCOPED_TRACE(g.glad);
    doek.setGlad(g.glad);
    doek.Cls();
    doek.setDrawWidth(3);
    doek.Line(0, 0, 1000, 370, Rood); // a shallow diagonal
    doek.setDrawWidth(1);
    doek.setFillStyle(Oppervlak::FillSolid);
    doek.setFillColor(Blauw);
    doek.Circle(800, 100, 40, Blauw);
    // The middle of both shapes has their colour.
    EXPECT_EQ(doek.pixel(100, 37), Rood);
    EXPECT_EQ(doek.pixel(160, 20), Blauw);
    int tussen = 0;
    const QImage& beeld = doek.beeld();
    for (int y = 0; y < beeld.height(); ++y)
      for (int x = 0; x < beeld.width(); ++x) {
        const QRgb c = beeld.pixel(x, y) & 0xFFFFFF;
        tussen += c != 0xFFFFFF && c != 0xFF0000 && c != 0x0000FF;
      }
    EXPECT_EQ(tussen > 0, g.tussentinten) << tussen;
  }
}

// The picture shown after a clear that wipes only what was drawn: the next
// picture never keeps a trace of the one before, also after the background
// changed or the widget was resized.
TEST_F(Doekje, AClearLeavesNoTraceOfThePictureBefore) {
  doek.setGlad(true);
  doek.setFillStyle(Oppervlak::FillSolid);
  auto alleenAchtergrond = [&](Kleur achter) {
    const QImage& beeld = doek.beeld();
    const QRgb a = QColor(int(rood(achter)), int(groen(achter)), int(blauw(achter))).rgb();
    for (int y = 0; y < beeld.height(); ++y)
      for (int x = 0; x < beeld.width(); ++x)
        if (beeld.pixel(x, y) != a)
          return false;
    return true;
  };
  doek.setDrawWidth(3);
  doek.Line(-500, -200, 1500, 700, Rood); // beyond the edges too
  doek.setDrawWidth(1);
  doek.Circle(990, 10, 60, Blauw);
  doek.Cls();
  EXPECT_TRUE(alleenAchtergrond(Wit));
  doek.Line(100, 100, 900, 400, Rood);
  doek.setBackColor(Geel);
  EXPECT_TRUE(alleenAchtergrond(Geel));
  doek.Circle(500, 250, 100, Rood);
  doek.resize(240, 130);
  doek.Cls();
  EXPECT_TRUE(alleenAchtergrond(Geel));
}

// Redraws a vertical line at x = 500 on every Paint.
struct Tekenaar : Oppervlakluisteraar {
  explicit Tekenaar(Oppervlak& o) : doek(o) {}
  void Paint() override {
    ++keer;
    doek.Line(500, 0, 500, 500, Rood);
  }
  Oppervlak& doek;
  int keer = 0;
};

TEST_F(Doekje, ResizeStretchesTheDrawing) {
  Tekenaar tekenaar(doek);
  doek.zetLuisteraar(&tekenaar);
  doek.show();
  doek.Refresh();
  ASSERT_EQ(tekenaar.keer, 1);
  EXPECT_EQ(doek.pixel(100, 50), Rood);

  doek.resize(400, 300);
  QApplication::sendPostedEvents();
  // The picture stretches at once, before anything is redrawn...
  EXPECT_EQ(doek.beeld().size(), QSize(400, 300) * doek.beeld().devicePixelRatio());
  EXPECT_EQ(doek.pixel(200, 150), Rood);
  EXPECT_EQ(doek.pixel(100, 150), Wit);
  // ...and a redraw lands at the same logical place: the extent stayed.
  EXPECT_EQ(doek.ScaleWidth(), 1000);
  EXPECT_EQ(doek.ScaleHeight(), 500);
  doek.Refresh();
  EXPECT_EQ(doek.pixel(200, 10), Rood);
  EXPECT_EQ(doek.pixel(200, 290), Rood);
  EXPECT_EQ(doek.pixel(205, 150), Wit);
  doek.zetLuisteraar(nullptr);
}

TEST_F(Doekje, AHugePanelKeepsOnlyWhatItsWindowShows) {
  // A panel size of 300000 twips typed in the settings would otherwise ask
  // for an image of 20000 x 20000 pixels.
  QWidget ouder;
  ouder.resize(300, 200);
  QtOppervlak paneel(&ouder);
  paneel.setBackColor(Wit);
  paneel.Scale(-20, 120, 120, -20);
  paneel.Move(-296000, 0, 300000, 300000);
  const qreal dpr = paneel.beeld().devicePixelRatio();
  EXPECT_LE(paneel.beeld().width(), 300 * dpr);
  EXPECT_LE(paneel.beeld().height(), 200 * dpr);
  // Drawing still lands where the whole panel's scale puts it: a line ten
  // pixels left of the panel's right edge, which lies inside the window.
  const int w = paneel.width();
  ASSERT_LT(paneel.pos().x() + w, 300);
  const float x = -20.0f + float(w - 10) * 140.0f / float(w);
  paneel.Line(x, 120, x, -20, Rood);
  EXPECT_EQ(paneel.pixel(w - 10, 50), Rood);
  EXPECT_EQ(paneel.pixel(w - 20, 50), Wit);
}

TEST_F(Doekje, MoveIsInTwipsAndZeroSizeHides) {
  QWidget ouder;
  ouder.resize(800, 600);
  QtOppervlak paneel(&ouder);
  ouder.show();
  const double t = paneel.twipsPerPixelX();
  paneel.Move(150, 300, 1500, 750);
  EXPECT_EQ(paneel.geometry(), QRect(int(150 / t + 0.5), int(300 / paneel.twipsPerPixelY() + 0.5), int(1500 / t + 0.5),
                                     int(750 / paneel.twipsPerPixelY() + 0.5)));
  EXPECT_TRUE(paneel.isVisible());
  paneel.Move(0, 0, 0, 0);
  EXPECT_FALSE(paneel.isVisible());
  paneel.Move(0, 0, 1500, 1500);
  EXPECT_TRUE(paneel.isVisible());
}

struct Muisluisteraar : Oppervlakluisteraar {
  struct Gebeurtenis {
    char soort;
    int knop;
    float x, y;
  };
  void MouseDown(int b, int, float x, float y) override { log.push_back({'D', b, x, y}); }
  void MouseMove(int b, int, float x, float y) override { log.push_back({'M', b, x, y}); }
  void MouseUp(int b, int, float x, float y) override { log.push_back({'U', b, x, y}); }
  std::vector<Gebeurtenis> log;
};

void stuur(QWidget& w, QEvent::Type soort, QPoint p, Qt::MouseButton knop, Qt::MouseButtons knoppen) {
  QMouseEvent e(soort, QPointF(p), w.mapToGlobal(QPointF(p)), knop, knoppen, Qt::NoModifier);
  QApplication::sendEvent(&w, &e);
}

TEST_F(Doekje, MouseEventsArriveInLogicalUnitsWithTheirButtons) {
  Muisluisteraar muis;
  doek.zetLuisteraar(&muis);
  struct Geval {
    QEvent::Type soort;
    QPoint pixel;
    Qt::MouseButton knop;
    Qt::MouseButtons knoppen;
    char verwachtSoort;
    int verwachtKnop;
    float x, y;
  };
  const std::vector<Geval> gevallen = {
      {QEvent::MouseButtonPress, {50, 20}, Qt::LeftButton, Qt::LeftButton, 'D', 1, 250, 100},
      {QEvent::MouseMove, {60, 30}, Qt::NoButton, Qt::LeftButton, 'M', 1, 300, 150},
      {QEvent::MouseButtonRelease, {60, 30}, Qt::LeftButton, Qt::NoButton, 'U', 1, 300, 150},
      {QEvent::MouseButtonPress, {200, 100}, Qt::RightButton, Qt::RightButton, 'D', 2, 1000, 500},
      // Two buttons held: the set of both.
      {QEvent::MouseMove, {0, 0}, Qt::NoButton, Qt::RightButton | Qt::LeftButton, 'M', 3, 0, 0},
      {QEvent::MouseButtonRelease, {1, 1}, Qt::RightButton, Qt::LeftButton, 'U', 2, 5, 5},
      {QEvent::MouseButtonPress, {100, 50}, Qt::MiddleButton, Qt::MiddleButton, 'D', 4, 500, 250},
      {QEvent::MouseMove, {100, 50}, Qt::NoButton, Qt::NoButton, 'M', 0, 500, 250},
  };
  for (const Geval& g : gevallen)
    stuur(doek, g.soort, g.pixel, g.knop, g.knoppen);
  ASSERT_EQ(muis.log.size(), gevallen.size());
  for (std::size_t i = 0; i < gevallen.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(muis.log[i].soort, gevallen[i].verwachtSoort);
    EXPECT_EQ(muis.log[i].knop, gevallen[i].verwachtKnop);
    EXPECT_FLOAT_EQ(muis.log[i].x, gevallen[i].x);
    EXPECT_FLOAT_EQ(muis.log[i].y, gevallen[i].y);
  }
  doek.zetLuisteraar(nullptr);
}

TEST_F(Doekje, PaintOnlyCopiesTheImage) {
  // Showing the widget or covering and uncovering it never calls the core:
  // the image holds the picture.
  Tekenaar tekenaar(doek);
  doek.zetLuisteraar(&tekenaar);
  doek.show();
  doek.repaint();
  doek.hide();
  doek.show();
  doek.repaint();
  EXPECT_EQ(tekenaar.keer, 0);
  const QImage opScherm = doek.grab().toImage();
  EXPECT_EQ(QColor(opScherm.pixel(10, 10)), QColor(Qt::white));
  doek.zetLuisteraar(nullptr);
}

} // namespace
} // namespace kurvel
