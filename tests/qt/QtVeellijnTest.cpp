// A line through many points handed to the Qt canvas at once (Veellijn):
// thin and smooth it is drawn by the canvas's own pass, which must look like
// the single smooth lines Qt draws; otherwise it is those single lines.
#include "platform/qt/QtOppervlak.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

namespace kurvel {
namespace {

constexpr Kleur Wit = 0xFFFFFF;
constexpr Kleur Rood = 0x0000FF;
constexpr Kleur Blauw = 0xFF0000;

// How far a pixel is from the white background, 0 (white) to 255.
int inkt(QRgb p) {
  return 255 - std::min({qRed(p), qGreen(p), qBlue(p)});
}

// Two canvases of 300 x 200 pixels over 0..4500 by 0..3000: the polyline
// goes to `veel` with Veellijn and to `los` as single Lines.
struct Tweeling {
  QtOppervlak veel, los;
  explicit Tweeling(bool glad, int breedte) {
    for (QtOppervlak* d : {&veel, &los}) {
      d->resize(300, 200);
      d->setBackColor(Wit);
      d->Scale(0, 0, 4500, 3000);
      d->setGlad(glad);
      d->setDrawWidth(breedte);
      d->Cls();
    }
  }
  void teken(const std::vector<float>& xs, const std::vector<float>& ys, Kleur k) {
    veel.Veellijn(xs.data(), ys.data(), xs.size(), k);
    for (std::size_t i = 1; i < xs.size(); ++i)
      los.Line(xs[i - 1], ys[i - 1], xs[i], ys[i], k);
  }
};

// A zigzag of steep and shallow legs, long and of a fraction of a pixel,
// partly outside the canvas, as the levels of a construction are.
void zigzag(std::mt19937& toeval, std::vector<float>& xs, std::vector<float>& ys) {
  auto tussen = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(toeval); };
  xs.assign(1, tussen(-300, 4800));
  ys.assign(1, tussen(-300, 3300));
  for (int s = 0; s < 120; ++s) {
    const float stap = s % 9 == 0 ? 3000.0f : s % 4 == 0 ? 5.0f : 400.0f;
    xs.push_back(xs.back() + tussen(-stap, stap));
    ys.push_back(ys.back() + tussen(-stap, stap));
  }
}

// Smooth and a pixel or two wide, the canvas's own pass shades the pixels
// Qt's smooth pen shades: each pixel shaded a quarter or more in one
// picture has a shaded pixel at most one pixel away in the other, and the
// two put down the same amount of ink within a tenth. (Measured: within 2%
// for one and two pixels, on screens of one to three device pixels per pixel.)
TEST(Veellijn, ThinAndSmoothItLooksLikeTheSingleSmoothLines) {
  std::mt19937 toeval(5);
  for (int keer = 0; keer < 8; ++keer) {
    const int breedte = 1 + keer / 4;
    SCOPED_TRACE(testing::Message() << "keer " << keer << ", breedte " << breedte);
    Tweeling t(true, breedte);
    std::vector<float> xs, ys;
    zigzag(toeval, xs, ys);
    t.teken(xs, ys, keer % 2 ? Rood : Blauw);
    const QImage& a = t.veel.beeld();
    const QImage& b = t.los.beeld();
    ASSERT_EQ(a.size(), b.size());
    // One pixel: as many device pixels as a pixel has across.
    const int r = int(std::ceil(a.devicePixelRatio()));
    auto dichtbij = [r](const QImage& beeld, int x, int y) {
      for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
          const int px = x + dx, py = y + dy;
          if (px >= 0 && py >= 0 && px < beeld.width() && py < beeld.height() && inkt(beeld.pixel(px, py)) > 0)
            return true;
        }
      return false;
    };
    long inktA = 0, inktB = 0;
    int zwerfA = 0, zwerfB = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) {
        const int ia = inkt(a.pixel(x, y)), ib = inkt(b.pixel(x, y));
        inktA += ia;
        inktB += ib;
        zwerfA += ia >= 64 && !dichtbij(b, x, y);
        zwerfB += ib >= 64 && !dichtbij(a, x, y);
      }
    if (std::getenv("KURVEL_VEELLIJN_MAAT"))
      std::printf("zwerf %d %d\n", zwerfA, zwerfB);
    EXPECT_EQ(zwerfA, 0);
    EXPECT_EQ(zwerfB, 0);
    ASSERT_GT(inktB, 0);
    EXPECT_NEAR(double(inktA) / double(inktB), 1.0, 0.1);
    if (std::getenv("KURVEL_VEELLIJN_MAAT"))
      std::printf("inkt %.3f\n", double(inktA) / double(inktB));
  }
}

// Not smooth, or wider, it is the single lines exactly.
TEST(Veellijn, OtherwiseItIsTheSingleLinesExactly) {
  for (const bool glad : {false, true})
    for (const int breedte : {1, 2, 3}) {
      if (glad && breedte <= 2)
        continue;
      SCOPED_TRACE(testing::Message() << "glad " << glad << ", breedte " << breedte);
      Tweeling t(glad, breedte);
      std::mt19937 toeval(7);
      std::vector<float> xs, ys;
      zigzag(toeval, xs, ys);
      t.teken(xs, ys, Rood);
      EXPECT_TRUE(t.veel.beeld() == t.los.beeld());
    }
}

// Points far off or not finite draw nothing wrong: a segment to a point far
// away draws its part on the canvas, one with a NaN or infinite end nothing,
// and no point of it leaves the canvas's pixels. What it drew is shown.
TEST(Veellijn, FarOffAndNonFinitePointsAreHeldToTheCanvas) {
  Tweeling t(true, 1);
  const float nan = std::numeric_limits<float>::quiet_NaN(), oneindig = std::numeric_limits<float>::infinity();
  const std::vector<float> xs{2250, 4e9f, 2250, nan, 1000, 1000, -oneindig, 3000};
  const std::vector<float> ys{1500, 1500, 1500, 100, 100, 2900, 2900, -2e9f};
  t.veel.Veellijn(xs.data(), ys.data(), xs.size(), Rood);
  const QImage& a = t.veel.beeld();
  const qreal dpr = a.devicePixelRatio();
  // The segment to the far right covers the row at y = 100 from the middle
  // to the edge; the vertical one at x = 1000/15 from y = 100/15 to 2900/15.
  const int rij = int(std::floor(100 * dpr)), kolom = int(std::floor(1000 / 15.0 * dpr));
  int rechts = 0, omlaag = 0;
  for (int x = int(150 * dpr) + 2; x < a.width(); ++x)
    rechts += inkt(a.pixel(x, rij)) > 0 || inkt(a.pixel(x, rij - 1)) > 0;
  for (int y = int(10 * dpr); y < a.height(); ++y)
    omlaag += inkt(a.pixel(kolom, y)) > 0 || inkt(a.pixel(kolom - 1, y)) > 0 || inkt(a.pixel(kolom + 1, y)) > 0;
  EXPECT_EQ(rechts, a.width() - int(150 * dpr) - 2);
  EXPECT_GE(omlaag, int(2900 / 15.0 * dpr) - int(10 * dpr) - 1);
  EXPECT_LE(omlaag, int(2900 / 15.0 * dpr) - int(10 * dpr) + 2);
  // Shown on the widget as drawn.
  t.veel.show();
  t.veel.toonNu();
  QApplication::processEvents();
  const QImage scherm = t.veel.grab().toImage();
  const qreal sdpr = scherm.devicePixelRatio();
  EXPECT_NE(inkt(scherm.pixel(int(280 * sdpr), int(100 * sdpr))) +
                inkt(scherm.pixel(int(280 * sdpr), int(100 * sdpr) - 1)),
            0);
}

// Separate segments handed over at once (Lijnstukken, the teeth of a comb)
// are each exactly what a Veellijn of its two points draws, smooth or not,
// thin or wide: among them short and long ones, one of no length, one far
// off, one with a NaN end, and an odd last point that is left out.
TEST(Veellijn, SeparateSegmentsAreEachTheLineOfTheirTwoPoints) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  std::mt19937 toeval(11);
  auto tussen = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(toeval); };
  std::vector<float> xs{100, 4e9f, 2000, nan, 3000, 3000}, ys{100, 2000, 2000, 50, 700, 700};
  for (int k = 0; k < 60; ++k) {
    xs.push_back(tussen(-200, 4700));
    ys.push_back(tussen(-200, 3200));
    const float lang = k % 3 == 0 ? 2000.0f : 40.0f;
    xs.push_back(xs.back() + tussen(-lang, lang));
    ys.push_back(ys.back() + tussen(-lang, lang));
  }
  xs.push_back(4000);
  ys.push_back(100);
  const struct {
    bool glad;
    int breedte;
  } gevallen[] = {{true, 1}, {true, 2}, {true, 3}, {false, 1}, {false, 2}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(testing::Message() << "glad " << g.glad << ", breedte " << g.breedte);
    Tweeling t(g.glad, g.breedte);
    t.veel.Lijnstukken(xs.data(), ys.data(), xs.size(), Rood);
    for (std::size_t k = 0; k + 1 < xs.size(); k += 2)
      t.los.Veellijn(xs.data() + k, ys.data() + k, 2, Rood);
    EXPECT_TRUE(t.veel.beeld() == t.los.beeld());
  }
}

} // namespace
} // namespace kurvel
