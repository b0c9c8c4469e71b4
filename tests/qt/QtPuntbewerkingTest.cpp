// Editing single control points on the Qt platform: Ctrl + left and right
// click and the double click on the real canvas widget, and the
// coordinates dialog itself.
#include "commands/Functies.h"
#include "editor/Kurvel.h"
#include "platform/posix/PosixBestandssysteem.h"
#include "platform/qt/QtCoordinatendialoog.h"
#include "qt/Antwoorddialoog.h"
#include "qt/Antwoordvenster.h"
#include "support/Testeditor.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kurvel {
namespace {

TEST(QtCoordinatendialoog, ToontDeTekstenEnGeeftWatGetyptIs) {
  for (bool bevestigd : {true, false}) {
    SCOPED_TRACE(bevestigd);
    QtCoordinatendialoog d(Coordinaatteksten{"1500", "66.666664"});
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Coördinaten"));
    EXPECT_EQ(d.vakX().text(), QStringLiteral("1500"));
    EXPECT_EQ(d.vakY().text(), QStringLiteral("66.666664"));
    d.vakY().clear();
    QTest::keyClicks(&d.vakY(), QStringLiteral("-20.5"));
    QTest::mouseClick(bevestigd ? &d.ok() : &d.annuleren(), Qt::LeftButton);
    EXPECT_EQ(d.result(), bevestigd ? QDialog::Accepted : QDialog::Rejected);
    EXPECT_EQ(d.teksten(), (Coordinaatteksten{"1500", "-20.5"}));
  }
}

struct QtPuntbewerking : testing::Test {
  test::TijdelijkeXdg xdg;
  test::Antwoordvenster venster;
  test::Antwoorddialoog dialoog{&venster};
  PosixBestandssysteem fs;
  std::unique_ptr<Kurvel> k;
  std::vector<Coordinaatteksten> gevraagd;
  std::optional<Coordinaatteksten> antwoord;

  void SetUp() override {
    // Datakleur, krommekleur, controlkleur, doekkleur, lijnkleur, Straal,
    // berngrootte, splinekleur.
    xdg.schrijfInstellingen({0x0000FF, 0xFF0000, 0x00A000, 0xFFFFFF, 0x808080, 60, 1500, 0xFF00FF});
    venster.berichtAntwoord = [](const std::string& tekst, const std::string&) { ADD_FAILURE() << tekst; };
    venster.coordinaatAntwoord = [this](const Coordinaatteksten& huidig) {
      gevraagd.push_back(huidig);
      return antwoord;
    };
    k = std::make_unique<Kurvel>(venster, dialoog, fs);
    installeerFuncties(*k);
    k->Initialize();
    venster.show();
    venster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&venster));
    QApplication::processEvents();
  }
  ~QtPuntbewerking() override {
    k.reset();
    venster.zetLuisteraar(nullptr);
  }

  QtOppervlak& doek() { return venster.doekWidget(); }
  Punt logisch(QPoint p) {
    return {doek().naarLogischX(p.x(), doek().width()), doek().naarLogischY(p.y(), doek().height())};
  }
  void klik(QPoint p, Qt::MouseButton knop = Qt::LeftButton, Qt::KeyboardModifiers mod = {}) {
    QTest::mouseClick(&doek(), knop, mod, p);
  }
  std::vector<Punt> punten() {
    std::vector<Punt> uit;
    for (int i = 0; i <= k->c->grd(); ++i)
      uit.push_back(*k->c->Punten(i));
    return uit;
  }
};

TEST_F(QtPuntbewerking, CtrlKlikkenVoegenInEnVerwijderen) {
  klik({100, 300});
  klik({300, 300});
  klik({300, 100});
  const int versie = k->ops->versie;
  // On the first edge of the polygon.
  klik({200, 310}, Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(punten(),
            (std::vector<Punt>{logisch({100, 300}), logisch({200, 310}), logisch({300, 300}), logisch({300, 100})}));
  // Near the corner point, which goes.
  klik({305, 295}, Qt::RightButton, Qt::ControlModifier);
  EXPECT_EQ(punten(), (std::vector<Punt>{logisch({100, 300}), logisch({200, 310}), logisch({300, 100})}));
  EXPECT_EQ(k->ops->versie, versie + 2);
}

TEST_F(QtPuntbewerking, DubbelklikOpEenPuntOpentDeCoordinaten) {
  klik({100, 300});
  klik({300, 300});
  const int versie = k->ops->versie;
  antwoord = Coordinaatteksten{"2000", "3000"};
  // What a widget receives of a double click: press, release, the double
  // click in place of the second press, release.
  klik({300, 300});
  QTest::mouseDClick(&doek(), Qt::LeftButton, {}, {300, 300});
  QTest::mouseRelease(&doek(), Qt::LeftButton, {}, {300, 300});
  ASSERT_EQ(gevraagd.size(), 1u);
  const Punt oud = logisch({300, 300});
  EXPECT_EQ(std::stof(gevraagd[0].X), oud.X);
  EXPECT_EQ(std::stof(gevraagd[0].Y), oud.Y);
  // The first click of the double click added no point.
  EXPECT_EQ(punten(), (std::vector<Punt>{logisch({100, 300}), Punt{2000, 3000}}));
  EXPECT_EQ(k->ops->versie, versie + 1);
}

// The canvas picture for a PNG export: drawn anew at the scale, not the
// screen's pixels stretched, and the canvas itself as it was afterwards.
TEST_F(QtPuntbewerking, HetDoekAlsPngOpSchaal) {
  klik({100, 300});
  klik({300, 100});
  const QImage scherm = doek().beeld().copy();
  for (int schaal : {1, 2, 4}) {
    SCOPED_TRACE(schaal);
    const std::optional<std::vector<std::uint8_t>> png = venster.doekAlsPng(schaal);
    ASSERT_TRUE(png.has_value());
    QImage beeld;
    ASSERT_TRUE(beeld.loadFromData(png->data(), static_cast<int>(png->size()), "PNG"));
    EXPECT_EQ(beeld.size(), scherm.size() * schaal);
    // A data point in the data colour (red) beside the polygon edge that
    // ends in its centre, its radius of 4 pixels scaled too: a pixel off
    // along both axes lies inside it, 6 pixels off outside.
    const qreal dpr = scherm.devicePixelRatio();
    const QPoint midden(int((300 - doek().beeldOorsprong().x()) * dpr * schaal),
                        int((100 - doek().beeldOorsprong().y()) * dpr * schaal));
    const int d = int(dpr * schaal);
    EXPECT_EQ(beeld.pixel(midden + QPoint(d, d)) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(beeld.pixel(midden + QPoint(6 * d, 6 * d)) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(doek().beeld(), scherm);
  }
}

} // namespace
} // namespace kurvel
