// An exported SVG read by an independent reader: Qt's SVG module renders it,
// and the picture is compared with the curve itself drawn as a dense
// polyline with the same pen.
#include "persistence/Svgschrijver.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace kurvel {
namespace {

using Stukken = std::vector<std::vector<Punt>>;

QPointF casteljau(const std::vector<Punt>& p, double t) {
  std::vector<double> x, y;
  for (const Punt& q : p) {
    x.push_back(q.X);
    y.push_back(q.Y);
  }
  for (std::size_t r = 1; r < p.size(); ++r)
    for (std::size_t i = 0; i + r < p.size(); ++i) {
      x[i] += (x[i + 1] - x[i]) * t;
      y[i] += (y[i + 1] - y[i]) * t;
    }
  return {x[0], y[0]};
}

Stukken ketting(const std::vector<int>& graden, unsigned zaad) {
  std::mt19937 gen(zaad);
  std::uniform_real_distribution<float> d(0, 12000);
  Stukken s;
  Punt eind(d(gen), d(gen));
  for (int g : graden) {
    std::vector<Punt> stuk{eind};
    for (int i = 1; i <= g; ++i)
      stuk.emplace_back(d(gen), d(gen));
    eind = stuk.back();
    s.push_back(stuk);
  }
  return s;
}

// Pixels with ink (alpha above one half) in one picture and not the other,
// as a share of the pixels with ink in either.
double verschil(const QImage& a, const QImage& b) {
  long anders = 0, inkt = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const bool ia = qAlpha(a.pixel(x, y)) > 128, ib = qAlpha(b.pixel(x, y)) > 128;
      anders += ia != ib;
      inkt += ia || ib;
    }
  return inkt ? static_cast<double>(anders) / static_cast<double>(inkt) : 1.0;
}

TEST(QtSvgexport, RenderedByQtLikeTheCurveItself) {
  struct Geval {
    const char* naam;
    Stukken stukken;
  } gevallen[] = {
      {"graad 3", ketting({3}, 1)},
      {"ketting 1 2 3 7", ketting({1, 2, 3, 7}, 2)},
      {"graad 100", ketting({100}, 3)},
      {"graad 40 en 12", ketting({40, 12}, 4)},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // A pen of 10 pixels, so that edge pixels weigh little.
    Exportopties o;
    o.lijndikte = 200;
    const Svgexport e = schrijf_svg(g.stukken, o);
    QSvgRenderer svg(QByteArray::fromStdString(e.tekst));
    ASSERT_TRUE(svg.isValid());
    const Rechthoek& r = e.pad.omvang;
    const double w = r.xmax - r.xmin, h = r.ymax - r.ymin;
    // Qt reads the numbers as Doubles: a Single written as its shortest
    // decimal comes back within half a Single step.
    const QRectF vak = svg.viewBoxF();
    const double stap = 6e-8 * (std::fabs(r.xmin) + std::fabs(r.ymin) + w + h);
    EXPECT_NEAR(vak.x(), r.xmin, stap);
    EXPECT_NEAR(vak.y(), r.ymin, stap);
    EXPECT_NEAR(vak.width(), w, stap);
    EXPECT_NEAR(vak.height(), h, stap);

    // 600 pixels across: some 20 canvas units a pixel.
    const double schaal = 600 / w;
    const QSize maat(600, static_cast<int>(std::ceil(h * schaal)));
    QImage gelezen(maat, QImage::Format_ARGB32_Premultiplied), eigen(maat, QImage::Format_ARGB32_Premultiplied);
    gelezen.fill(Qt::transparent);
    eigen.fill(Qt::transparent);
    {
      QPainter p(&gelezen);
      svg.render(&p, QRectF(0, 0, w * schaal, h * schaal));
    }
    {
      QPainter p(&eigen);
      p.setRenderHint(QPainter::Antialiasing);
      p.scale(schaal, schaal);
      p.translate(-r.xmin, -r.ymin);
      p.setPen(QPen(Qt::black, 200, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      QPainterPath pad;
      pad.moveTo(casteljau(g.stukken.front(), 0));
      for (const std::vector<Punt>& stuk : g.stukken)
        for (int i = 1; i <= 4000; ++i)
          pad.lineTo(casteljau(stuk, i / 4000.0));
      p.drawPath(pad);
    }
    EXPECT_LT(verschil(gelezen, eigen), 0.02);
    // A blank rendering or a wrong transformation would differ entirely.
    QImage leeg(maat, QImage::Format_ARGB32_Premultiplied);
    leeg.fill(Qt::transparent);
    EXPECT_GT(verschil(gelezen, leeg), 0.99);
  }
}

} // namespace
} // namespace kurvel
