// Export and import on the Qt platform: the export dialog's fields for each
// format and the choices it hands back, and an exported SVG read back by
// Qt's own SVG renderer against the canvas picture.
#include "commands/Functies.h"
#include "editor/Kurvel.h"
#include "persistence/Formaten.h"
#include "platform/posix/PosixBestandssysteem.h"
#include "platform/qt/QtExportdialoog.h"
#include "qt/Antwoorddialoog.h"
#include "qt/Antwoordvenster.h"
#include "support/Testeditor.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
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
    // The options the format's row gives the window's export dialog.
    const auto rij =
        std::find_if(formaten().begin(), formaten().end(), [&g](const Formaat& f) { return f.naam == g.soort; });
    ASSERT_NE(rij, formaten().end());
    QtExportdialoog d(Exportkeuze{g.soort, "0.01", false, 2, "0"}, rij->velden);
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
    installeerFuncties(*k);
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

// Exported from the window under every filter with every typed extension:
// the file is what its name says, read back by a real reader of that format
// (an XML parser, Qt's PNG decoder, poppler's pdftoppm, the table's lines).
TEST_F(QtUitwisseling, ElkFilterEnElkeExtensieGevenHetFormaatVanDeNaam) {
  const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  if (pdftoppm.isEmpty())
    GTEST_SKIP()
        << "pdftoppm (poppler-utils, in scripts/packages.txt) is not installed: no PDF reader to read back with";
  klik({80, 400});
  klik({150, 80});
  klik({520, 380});
  auto leesSvg = [](const QString& f) {
    QFile bestand(f);
    if (!bestand.open(QIODevice::ReadOnly))
      return false;
    QXmlStreamReader xml(&bestand);
    bool svg = false;
    while (!xml.atEnd())
      if (xml.readNext() == QXmlStreamReader::StartElement && !svg)
        svg = xml.name() == QLatin1String("svg");
    return svg && !xml.hasError();
  };
  auto leesPng = [](const QString& f) {
    QImage beeld;
    return beeld.load(f, "PNG") && beeld.width() > 0;
  };
  auto leesPdf = [&](const QString& f) {
    QProcess p;
    p.start(pdftoppm,
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("10"), f, f + QStringLiteral("-p")});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 &&
           QFile::exists(f + QStringLiteral("-p-1.png"));
  };
  auto leesCsv = [](const QString& f) {
    QFile bestand(f);
    return bestand.open(QIODevice::ReadOnly) && bestand.readLine().trimmed() == "stuk,index,X,Y";
  };
  struct Formaat {
    const char* ext;
    std::function<bool(const QString&)> lees;
  };
  const Formaat formaten[] = {{"svg", leesSvg}, {"pdf", leesPdf}, {"png", leesPng}, {"csv", leesCsv}};
  int n = 0;
  for (int filter = 1; filter <= 4; ++filter) {
    for (const char* getypt : {"", ".svg", ".PDF", ".Png", ".csv"}) {
      SCOPED_TRACE(std::to_string(filter) + " '" + getypt + "'");
      venster.filterAntwoord = filter;
      const std::string stam = xdg.state() + "/kromme" + std::to_string(++n);
      pad = stam + getypt;
      k->menuKlik("mntBestandExporteren");
      int soort = filter - 1;
      for (int i = 0; i < 4 && *getypt; ++i)
        if (QString::fromLatin1(getypt + 1).compare(QLatin1String(formaten[i].ext), Qt::CaseInsensitive) == 0)
          soort = i;
      const QString geschreven = QString::fromStdString(*getypt ? pad : stam + "." + formaten[soort].ext);
      ASSERT_TRUE(QFile::exists(geschreven)) << geschreven.toStdString();
      EXPECT_TRUE(formaten[soort].lees(geschreven)) << geschreven.toStdString();
      // Read as any other format, it is not one.
      for (int i = 0; i < 4; ++i) {
        if (i != soort && i != 3) {
          EXPECT_FALSE(formaten[i].lees(geschreven)) << formaten[i].ext;
        }
      }
    }
  }
}

} // namespace
} // namespace kurvel
