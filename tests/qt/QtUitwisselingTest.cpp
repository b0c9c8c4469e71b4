// Export and import on the Qt platform: the export dialog's fields for each
// format and the choices it hands back, and an exported SVG read back by
// Qt's own SVG renderer against the canvas picture.
#include "editor/Kurvel.h"
#include "platform/posix/PosixBestandssysteem.h"
#include "platform/qt/QtExportdialoog.h"
#include "qt/Antwoorddialoog.h"
#include "qt/Antwoordvenster.h"
#include "support/Testeditor.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kurvel {
namespace {

TEST(QtExportdialoog, ElkeSoortZijnVeldenEnDeKeuzeTerug) {
  struct Geval {
    const char* soort;
    bool tolerantie, schaal, stap;
  };
  for (const Geval& g : {Geval{"SVG", true, false, false}, Geval{"PDF", true, false, false},
                         Geval{"PNG", false, true, false}, Geval{"CSV", false, false, true}}) {
    SCOPED_TRACE(g.soort);
    QtExportdialoog d(Exportkeuze{g.soort, "0.01", false, 2, "0"});
    d.show();
    EXPECT_EQ(d.tolerantie().isEnabled(), g.tolerantie);
    EXPECT_EQ(d.controlepunten().isEnabled(), g.tolerantie);
    EXPECT_EQ(d.schaal().isEnabled(), g.schaal);
    EXPECT_EQ(d.stap().isEnabled(), g.stap);
    EXPECT_EQ(d.schaal().currentText(), QStringLiteral("2x"));
    d.tolerantie().setText(QStringLiteral("0.5"));
    d.controlepunten().setChecked(true);
    d.schaal().setCurrentIndex(2);
    d.stap().setText(QStringLiteral("0.1"));
    QTest::mouseClick(&d.ok(), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.keuze(), (Exportkeuze{g.soort, "0.5", true, 4, "0.1"}));
  }
}

} // namespace
} // namespace kurvel

namespace kurvel {
namespace {

// The whole editor on Qt with the file and export dialogs answered.
struct QtUitwisseling : testing::Test {
  test::TijdelijkeXdg xdg;
  test::Antwoordvenster venster;
  test::Antwoorddialoog dialoog{&venster};
  PosixBestandssysteem fs;
  std::unique_ptr<Kurvel> k;
  std::string pad;

  void SetUp() override {
    // Datakleur, krommekleur, controlkleur, doekkleur, lijnkleur, Straal,
    // berngrootte, splinekleur.
    xdg.schrijfInstellingen({0x0000FF, 0xFF0000, 0x00A000, 0xFFFFFF, 0x808080, 60, 1500, 0xFF00FF});
    venster.berichtAntwoord = [](const std::string& tekst, const std::string&) { ADD_FAILURE() << tekst; };
    venster.bestandAntwoord = [this](bool, const Bestandsdialoog&) { return std::optional<std::string>(pad); };
    venster.exportAntwoord = [](const Exportkeuze& keuze) { return std::optional<Exportkeuze>(keuze); };
    k = std::make_unique<Kurvel>(venster, dialoog, fs);
    k->Initialize();
    venster.show();
    venster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&venster));
    QApplication::processEvents();
  }
  ~QtUitwisseling() override {
    k.reset();
    venster.zetLuisteraar(nullptr);
  }
  QtOppervlak& doek() { return venster.doekWidget(); }
  void klik(QPoint p) { QTest::mouseClick(&doek(), Qt::LeftButton, {}, p); }
};

// The share of the ink pixels of a that have no ink of b within r pixels.
double zonderBuur(const std::vector<QPoint>& a, const QImage& b, bool (*inkt)(QRgb), int r) {
  if (a.empty())
    return 1;
  long alleen = 0;
  for (const QPoint& p : a) {
    bool gevonden = false;
    for (int dy = -r; dy <= r && !gevonden; ++dy)
      for (int dx = -r; dx <= r && !gevonden; ++dx) {
        const QPoint q = p + QPoint(dx, dy);
        gevonden = b.valid(q) && inkt(b.pixel(q));
      }
    alleen += !gevonden;
  }
  return static_cast<double>(alleen) / static_cast<double>(a.size());
}

bool krommeOpDoek(QRgb c) {
  return (c & 0xFFFFFF) == 0x0000FFu; // krommekleur 0xFF0000 as 0x00BBGGRR is blue
}
bool inktInSvg(QRgb c) {
  return qAlpha(c) > 128;
}

std::vector<QPoint> punten(const QImage& beeld, bool (*inkt)(QRgb)) {
  std::vector<QPoint> uit;
  for (int y = 0; y < beeld.height(); ++y)
    for (int x = 0; x < beeld.width(); ++x)
      if (inkt(beeld.pixel(x, y)))
        uit.emplace_back(x, y);
  return uit;
}

// An SVG exported from the window, rendered by Qt's own SVG reader where the
// canvas shows the curve, lies on the canvas's curve and covers it: the
// curve of a cubic, and of the same curve halved twice into a chain.
TEST_F(QtUitwisseling, EenGeexporteerdeSvgLigtOpHetBeeldVanHetCanvas) {
  k->menuKlik("mntOptiesGladdeLijnen"); // whole pixels on the canvas
  klik({80, 400});
  klik({150, 80});
  klik({420, 60});
  klik({520, 380});
  for (int keer = 0; keer < 3; ++keer) {
    SCOPED_TRACE(keer);
    if (keer > 0)
      k->menuKlik("mntBewerkenSplineHelft");
    pad = xdg.state() + "/beeld" + std::to_string(keer) + ".svg";
    k->menuKlik("mntBestandExporteren");
    const std::vector<std::uint8_t> bytes = test::leesBytes(pad);
    ASSERT_FALSE(bytes.empty());
    QSvgRenderer svg(QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size())));
    ASSERT_TRUE(svg.isValid());

    const QImage canvas = doek().beeld().copy();
    const qreal dpr = canvas.devicePixelRatio();
    const QPoint o = doek().beeldOorsprong();
    auto apparaat = [&](double x, double y) {
      return QPointF((doek().naarPixelX(x, doek().width()) - o.x()) * dpr,
                     (doek().naarPixelY(y, doek().height()) - o.y()) * dpr);
    };
    const QRectF vb = svg.viewBoxF();
    QImage gelezen(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    gelezen.fill(Qt::transparent);
    {
      QPainter p(&gelezen);
      svg.render(&p, QRectF(apparaat(vb.left(), vb.top()), apparaat(vb.right(), vb.bottom())));
    }
    // Within the canvas's pen and the discs over the curve's ends and joints.
    const int r = static_cast<int>(std::ceil(6 * dpr));
    EXPECT_LT(zonderBuur(punten(canvas, krommeOpDoek), gelezen, inktInSvg, r), 0.01);
    EXPECT_LT(zonderBuur(punten(gelezen, inktInSvg), canvas, krommeOpDoek, r), 0.01);
  }
}

} // namespace
} // namespace kurvel
