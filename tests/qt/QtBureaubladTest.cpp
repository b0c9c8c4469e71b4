// What a desktop user meets first: the settings dialog that fits at any
// font and scale (the Qt tests also run at QT_SCALE_FACTOR=2), its colour
// swatches and its place beside the main window; and, on the main window,
// the pointer and hint line of the armed mode, Ctrl+wheel zooming and the
// framed blending panel.
#include "commands/Functies.h"
#include "editor/Kurvel.h"
#include "platform/posix/PosixBestandssysteem.h"
#include "platform/qt/QtHoofdvenster.h"
#include "platform/qt/QtInstellingenvenster.h"
#include "qt/Antwoorddialoog.h"
#include "support/Testeditor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kurvel {
namespace {

// p is in widget coordinates, while the image is in device pixels: at a ratio of 2, point (10, 5)
// reads pixel (20, 10). The channels are repacked as 0x00BBGGRR so that the result compares
// directly with a Kleur.
Kleur kleurVan(const QImage& beeld, QPoint p) {
  const qreal dpr = beeld.devicePixelRatio();
  const QRgb c = beeld.pixel(QPoint(int(p.x() * dpr), int(p.y() * dpr)));
  return rgb(unsigned(qRed(c)), unsigned(qGreen(c)), unsigned(qBlue(c)));
}

TEST(Instellingenvenster, EveryLabelsTextFitsItsBoxAndNoControlsOverlap) {
  test::Antwoorddialoog dialoog;
  dialoog.show();
  QApplication::processEvents();
  const QList<QLabel*> labels = dialoog.findChildren<QLabel*>();
  ASSERT_EQ(labels.size(), 5);
  for (const QLabel* l : labels) {
    SCOPED_TRACE(l->objectName().toStdString());
    const QFontMetrics fm(l->font());
    if (l->wordWrap()) {
      for (const QString& woord : l->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        EXPECT_LE(fm.horizontalAdvance(woord), l->contentsRect().width());
      EXPECT_LE(l->heightForWidth(l->width()), l->height());
    } else {
      EXPECT_LE(fm.horizontalAdvance(l->text()), l->contentsRect().width());
      EXPECT_LE(fm.height(), l->contentsRect().height());
    }
    // The label keeps its designed box.
    EXPECT_GT(l->width(), 0);
  }
  // The controls keep their designed places, none over another.
  QList<QWidget*> controls;
  for (QWidget* w : dialoog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (qobject_cast<QLabel*>(w) || qobject_cast<QPushButton*>(w) || qobject_cast<QLineEdit*>(w))
      controls << w;
  ASSERT_EQ(controls.size(), 5 + 8 + 2);
  for (int i = 0; i < controls.size(); ++i)
    for (int j = i + 1; j < controls.size(); ++j)
      EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
          << controls[i]->objectName().toStdString() << " over " << controls[j]->objectName().toStdString();
}

TEST(Instellingenvenster, ALabelTooWideForItsBoxGetsASmallerFont) {
  QWidget ouder;
  struct Geval {
    const char* tekst;
    bool wrap;
    int breedte, hoogte;
  };
  const Geval gevallen[] = {
      {"Straal Instellen:", false, 60, 40},
      {"Grootte Mengfuncties               Instellen:", true, 120, 60},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.tekst);
    // The label is declared after its parent and so is destroyed first, taking itself off the
    // parent's list of children; the parent never deletes it.
    QLabel l(QString::fromUtf8(g.tekst), &ouder);
    QFont f(QStringLiteral("DejaVu Serif"), 18);
    f.setBold(true);
    l.setFont(f);
    l.setWordWrap(g.wrap);
    l.setGeometry(0, 0, g.breedte, g.hoogte);
    // The case must start out too large for its box, otherwise the smaller font expected below
    // would prove nothing.
    ASSERT_FALSE(pastInVak(l));
    maakPassend(l);
    EXPECT_TRUE(pastInVak(l));
    EXPECT_LT(l.font().pointSizeF(), 18);
    EXPECT_TRUE(l.font().bold());
    // A label that fits keeps its size.
    l.setGeometry(0, 0, 2000, 400);
    // This is the size already reduced, not 18: a much larger box must not make the font grow
    // back.
    const double ervoor = l.font().pointSizeF();
    maakPassend(l);
    EXPECT_EQ(l.font().pointSizeF(), ervoor);
  }
}

TEST(Instellingenvenster, ColourButtonsShowTheirSwatchAndTheDialogStartsAtIt) {
  test::Antwoorddialoog dialoog;
  dialoog.show();
  QApplication::processEvents();
  for (const char* naam : {"Datakleur", "Kromme", "Control", "DKKleur", "Lijn", "Rechthoek"}) {
    SCOPED_TRACE(naam);
    const Kleur kleur = rgb(200, 30, 40) + Kleur(naam[0]);
    dialoog.toonKleur(naam, kleur);
    QApplication::processEvents();
    QWidget* staal = dialoog.staal(naam);
    ASSERT_NE(staal, nullptr);
    EXPECT_TRUE(staal->isVisible());
    // The strip lies inside its button, below the caption.
    QPushButton* knop = dialoog.knop(naam);
    EXPECT_EQ(staal->parentWidget(), knop);
    EXPECT_TRUE(knop->rect().contains(staal->geometry()));
    EXPECT_GT(staal->y(), knop->height() / 2);
    const QImage beeld = knop->grab().toImage();
    EXPECT_EQ(kleurVan(beeld, staal->geometry().center()), kleur);
  }
  EXPECT_EQ(dialoog.staal("Exit"), nullptr);
  dialoog.kleurAntwoord = [] { return std::optional<Kleur>(); };
  dialoog.ShowColor(rgb(1, 2, 3));
  EXPECT_EQ(dialoog.laatsteBegin(), QColor(1, 2, 3));
}

struct Bureaublad : testing::Test {
  test::TijdelijkeXdg xdg;
  QtHoofdvenster venster;
  test::Antwoorddialoog dialoog{&venster};
  PosixBestandssysteem fs;
  std::unique_ptr<Kurvel> k;

  void SetUp() override {
    // Line colour 0x808080, background light yellow, radius 60, panel 1500.
    xdg.schrijfInstellingen({0x0000FF, 0xFF0000, 0x00A000, 0xE0FFFF, 0x808080, 60, 1500, 0xFF00FF});
    k = std::make_unique<Kurvel>(venster, dialoog, fs);
    installeerFuncties(*k);
    k->Initialize();
    venster.move(0, 0);
    venster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
    QApplication::processEvents();
  }
  ~Bureaublad() override {
    k.reset();
    venster.zetLuisteraar(nullptr);
  }
  QtOppervlak& doek() { return venster.doekWidget(); }
  QPoint pixel(float x, float y) {
    return QPoint(int(doek().naarPixelX(x, doek().width())), int(doek().naarPixelY(y, doek().height())));
  }
  void wiel(int delta, Qt::KeyboardModifiers toetsen, std::optional<QPointF> waar = std::nullopt) {
    const QPointF p = waar.value_or(QPointF(doek().width() / 2.0, doek().height() / 2.0));
    QWheelEvent e(p, doek().mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, toetsen, Qt::NoScrollPhase,
                  false);
    QApplication::sendEvent(&doek(), &e);
  }
};

TEST_F(Bureaublad, ArmedModeShowsACrosshairAndItsHintWhileTheCanvasKeepsItsSize) {
  const double hoogte = venster.ScaleHeight();
  EXPECT_TRUE(venster.modusWidget().text().isEmpty());
  for (QPoint p : {QPoint(100, 300), QPoint(300, 100), QPoint(500, 300)})
    QTest::mouseClick(&doek(), Qt::LeftButton, {}, p);
  QTest::mouseClick(venster.werkbalkWidget().widgetForAction(venster.knopActie("SplinePunt")), Qt::LeftButton);
  EXPECT_EQ(
      venster.modusWidget().text(),
      QStringLiteral("Splitsen: klik op de kromme waar ze gesplitst moet worden  (Esc: terug naar punten zetten)"));
  EXPECT_TRUE(venster.modusWidget().isVisible());
  EXPECT_EQ(doek().cursor().shape(), Qt::CrossCursor);
  // Over a control point: the pointing hand.
  QTest::mouseMove(&doek(), QPoint(300, 100));
  EXPECT_EQ(doek().cursor().shape(), Qt::PointingHandCursor);
  // The hint line lies below the client area: the canvas scale is unchanged.
  EXPECT_DOUBLE_EQ(venster.ScaleHeight(), hoogte);
  EXPECT_GE(venster.statusBar()->geometry().top(), venster.centralWidget()->geometry().bottom());
}

TEST_F(Bureaublad, CtrlAndTheWheelZoomAboutTheMouse) {
  const float breedte = doek().ScaleWidth();
  // Off the centre: the canvas point under the pointer stays under it.
  for (QPointF p : {QPointF(120.5, 80.5), QPointF(450, 400), QPointF(10, 300)}) {
    SCOPED_TRACE(p.x());
    const float x = doek().naarLogischX(p.x(), doek().width()), y = doek().naarLogischY(p.y(), doek().height());
    wiel(120, Qt::ControlModifier, p);
    EXPECT_FLOAT_EQ(doek().ScaleWidth(), breedte / 2);
    EXPECT_NEAR(doek().naarPixelX(x, doek().width()), p.x(), 0.5);
    EXPECT_NEAR(doek().naarPixelY(y, doek().height()), p.y(), 0.5);
    EXPECT_EQ(k->Straal, 30);
    // Half a notch at a time, from a fine-grained wheel.
    wiel(-60, Qt::ControlModifier, p);
    EXPECT_FLOAT_EQ(doek().ScaleWidth(), breedte / 2);
    wiel(-60, Qt::ControlModifier, p);
    EXPECT_NEAR(doek().ScaleWidth(), breedte, 1);
    EXPECT_NEAR(doek().naarPixelX(x, doek().width()), p.x(), 0.5);
    EXPECT_NEAR(doek().naarPixelY(y, doek().height()), p.y(), 0.5);
    EXPECT_EQ(k->Straal, 60);
  }
  // Without Ctrl the wheel scrolls: the scale stays.
  const float boven = doek().ScaleTop();
  wiel(120, Qt::NoModifier);
  EXPECT_EQ(doek().ScaleWidth(), breedte);
  EXPECT_LT(doek().ScaleTop(), boven);
}

// A middle drag, or a left drag with Space held, pans: the canvas point
// grabbed stays under the pointer, and no point is added.
TEST_F(Bureaublad, AMiddleDragOrSpaceAndALeftDragPan) {
  auto muis = [&](QEvent::Type soort, QPoint p, Qt::MouseButton knop, Qt::MouseButtons knoppen) {
    QMouseEvent e(soort, QPointF(p), doek().mapToGlobal(QPointF(p)), knop, knoppen, Qt::NoModifier);
    QApplication::sendEvent(&doek(), &e);
  };
  for (bool spatie : {false, true}) {
    SCOPED_TRACE(spatie);
    k->menuKlik("mntBeeldNormaal");
    const Qt::MouseButton knop = spatie ? Qt::LeftButton : Qt::MiddleButton;
    if (spatie) {
      QKeyEvent druk(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
      QApplication::sendEvent(&venster, &druk);
    }
    const QPoint van(300, 300), naar(350, 250);
    const float x = doek().naarLogischX(van.x(), doek().width()), y = doek().naarLogischY(van.y(), doek().height());
    muis(QEvent::MouseButtonPress, van, knop, knop);
    muis(QEvent::MouseMove, QPoint(320, 280), Qt::NoButton, knop);
    muis(QEvent::MouseMove, naar, Qt::NoButton, knop);
    muis(QEvent::MouseButtonRelease, naar, knop, Qt::NoButton);
    if (spatie) {
      QKeyEvent los(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
      QApplication::sendEvent(&venster, &los);
    }
    EXPECT_NEAR(doek().naarPixelX(x, doek().width()), naar.x(), 0.5);
    EXPECT_NEAR(doek().naarPixelY(y, doek().height()), naar.y(), 0.5);
    EXPECT_EQ(k->c->grd(), -1);
  }
}

TEST_F(Bureaublad, TheCanvasHasItsDesignedSizeWhateverRowsAreBelowIt) {
  // 8880 x 8310 twips: 592 x 554 pixels at 96 dpi, the window growing by the
  // rows below the client area, shown or hidden.
  const int b = int(std::lround(8880 / venster.twipsPerPixelX())),
            h = int(std::lround(8310 / venster.twipsPerPixelY()));
  // The window system's frame, if any, counts as in the window's outer size.
  const int randB = venster.frameGeometry().width() - venster.width();
  const int rand = venster.frameGeometry().height() - venster.height();
  EXPECT_EQ(venster.width(), b);
  EXPECT_EQ(doek().width(), b + randB);
  EXPECT_EQ(doek().height(), h + rand);
  k->menuKlik("mntBeeldStatusbalk");
  QApplication::processEvents();
  ASSERT_FALSE(venster.statusveldenWidget().isVisible());
  EXPECT_EQ(doek().height(), h + rand);
  EXPECT_EQ(venster.height(), h + venster.statusBar()->sizeHint().height());
  k->menuKlik("mntBeeldStatusbalk");
  QApplication::processEvents();
  EXPECT_EQ(doek().height(), h + rand);
  // A resize gives the canvas the window's size less the rows.
  venster.resize(800, 700);
  QApplication::processEvents();
  EXPECT_EQ(doek().height(),
            700 + rand - venster.statusBar()->sizeHint().height() - venster.statusveldenWidget().sizeHint().height());
}

TEST_F(Bureaublad, ThePanelIsFramedInTheLineColour) {
  for (QPoint p : {QPoint(100, 300), QPoint(300, 100), QPoint(500, 300)})
    QTest::mouseClick(&doek(), Qt::LeftButton, {}, p);
  // The command is a toggle: this call shows the panel and the same call further down hides it.
  k->mntBewerkenMengfuncties_Click();
  QApplication::processEvents();
  const QRect paneel = venster.mengWidget().geometry();
  ASSERT_TRUE(venster.mengWidget().isVisible());
  const QImage beeld = venster.centralWidget()->grab().toImage();
  // These repeat the fifth and fourth values written in SetUp and have to change along with them.
  const Kleur lijn = 0x808080, achtergrond = 0xE0FFFF;
  EXPECT_EQ(kleurVan(beeld, paneel.topLeft()), lijn);
  EXPECT_EQ(kleurVan(beeld, QPoint(paneel.center().x(), paneel.top())), lijn);
  EXPECT_EQ(kleurVan(beeld, QPoint(paneel.left(), paneel.center().y())), lijn);
  // bottom() is the last row inside the panel. At a ratio of 2, a panel of 100 rows from 0 is read
  // at device row 198 of 0 to 199, so the frame must be two device pixels thick there.
  EXPECT_EQ(kleurVan(beeld, QPoint(paneel.center().x(), paneel.bottom())), lijn);
  EXPECT_EQ(kleurVan(beeld, QPoint(paneel.left() + 2, paneel.top() + 2)), achtergrond);
  // Clicks go through the frame to the panel's own handling.
  EXPECT_EQ(venster.centralWidget()->childAt(paneel.topLeft() + QPoint(1, 1)), &venster.mengWidget());
  // Off, the frame goes with the panel.
  k->mntBewerkenMengfuncties_Click();
  QApplication::processEvents();
  const QImage daarna = venster.centralWidget()->grab().toImage();
  // paneel still holds the place the panel had before it was hidden, where the canvas background
  // must now show.
  EXPECT_EQ(kleurVan(daarna, QPoint(paneel.left() + paneel.width() / 2, paneel.top() + 1)), achtergrond);
}

TEST_F(Bureaublad, TheDialogFromTheMenuOpensBesideTheMainWindow) {
  const QRect ruimte = venster.screen()->availableGeometry();
  // The 240 less the 40 kept free below leaves the main window at least 200 pixels wide. A smaller
  // screen skips the test instead of failing it.
  if (ruimte.width() < dialoog.width() + 240 || ruimte.height() < dialoog.height())
    GTEST_SKIP() << "the screen (" << ruimte.width() << " by " << ruimte.height()
                 << ") is too small for the dialog beside a window";
  // A narrow main window, so that the screen has room on either side.
  venster.resize(ruimte.width() - dialoog.width() - 40, venster.height());
  QApplication::processEvents();
  struct Geval {
    int links;   // of the main window
    bool rechts; // the dialog opens on its right
  };
  // right() is the last column inside, hence the + 1: on a screen of columns 0 to 1023 a frame 600
  // wide goes to 424 and ends at 1023. With the window at one edge, the only room for the dialog
  // is on the other side.
  const Geval gevallen[] = {{ruimte.left(), true}, {ruimte.right() + 1 - venster.frameGeometry().width(), false}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.links);
    venster.move(g.links, ruimte.top());
    QApplication::processEvents();
    k->mntOptiesKleuren_Click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialoog));
    // The frame geometries include title bar and borders, so the decorations may not overlap or
    // leave the screen either.
    const QRect d = dialoog.frameGeometry(), v = venster.frameGeometry();
    EXPECT_FALSE(d.intersects(v));
    EXPECT_TRUE(ruimte.contains(d));
    EXPECT_EQ(d.left() > v.left(), g.rechts);
    EXPECT_EQ(d.top(), v.top());
    // Closing the dialog makes the next case open it anew, so that its place is worked out again
    // for the moved window.
    dialoog.knop("Exit")->click();
    QApplication::processEvents();
  }
}

} // namespace
} // namespace kurvel
