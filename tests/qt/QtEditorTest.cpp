// The whole editor on the Qt platform: start-up with and without a settings
// file, mouse gestures on the real canvas widget, shortcuts and toolbar clicks
// reaching the commands, and the file dialogs answered by script.
#include "commands/Analysefunctie.h"
#include "commands/Functies.h"
#include "editor/Kurvel.h"
#include "platform/posix/PosixBestandssysteem.h"
#include "platform/qt/QtHoofdvenster.h"
#include "platform/qt/QtInstellingenvenster.h"
#include "qt/Antwoorddialoog.h"
#include "qt/Antwoordvenster.h"
#include "support/Testeditor.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kurvel {
namespace {

constexpr Kleur Achtergrond = 0x00E0FFFF; // light yellow
constexpr Kleur Datarood = 0x000000FF;

// Datakleur, krommekleur, controlkleur, doekkleur, lijnkleur, Straal,
// berngrootte, splinekleur.
std::vector<std::int32_t> instellingen() {
  return {std::int32_t(Datarood), 0xFF0000, 0x00A000, std::int32_t(Achtergrond), 0x808080, 60, 1500, 0xFF00FF};
}

struct Bericht {
  std::string tekst, titel;
  bool operator==(const Bericht&) const = default;
};

struct QtEditor : testing::Test {
  // XDG directories first: the file system and the editor read them.
  test::TijdelijkeXdg xdg;
  test::Antwoordvenster venster;
  test::Antwoorddialoog dialoog{&venster};
  PosixBestandssysteem fs;
  std::unique_ptr<Kurvel> k;
  std::vector<Bericht> berichten;
  std::vector<bool> gevraagd;

  void start(bool metInstellingen = true) {
    if (metInstellingen)
      xdg.schrijfInstellingen(instellingen());
    venster.berichtAntwoord = [this](const std::string& t, const std::string& titel) {
      berichten.push_back({t, titel});
    };
    k = std::make_unique<Kurvel>(venster, dialoog, fs);
    installeerFuncties(*k);
    k->Initialize();
    venster.show();
    venster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&venster));
    QApplication::processEvents();
  }

  QtOppervlak& doek() { return venster.doekWidget(); }
  std::string entry(int n) const { return xdg.undomap() + "/" + std::to_string(n) + ".kvl"; }
  // Window pixels of a canvas point, and back.
  QPoint pixel(float x, float y) {
    return QPoint(int(doek().naarPixelX(x, doek().width())), int(doek().naarPixelY(y, doek().height())));
  }
  void muis(QEvent::Type soort, QPoint p, Qt::MouseButton knop, Qt::MouseButtons knoppen) {
    QMouseEvent e(soort, QPointF(p), doek().mapToGlobal(QPointF(p)), knop, knoppen, Qt::NoModifier);
    QApplication::sendEvent(&doek(), &e);
  }
  void klik(QPoint p) { QTest::mouseClick(&doek(), Qt::LeftButton, {}, p); }
  void klikKnop(const char* key) {
    QTest::mouseClick(venster.werkbalkWidget().widgetForAction(venster.knopActie(key)), Qt::LeftButton);
  }
  // What the screen shows of the canvas at a window pixel of the canvas.
  Kleur opScherm(QPoint p) {
    const QImage beeld = doek().grab().toImage();
    // The grab is in device pixels: more than one per widget pixel on a
    // high-density screen.
    const qreal dpr = beeld.devicePixelRatio();
    const QRgb c = beeld.pixel(QPoint(int(p.x() * dpr), int(p.y() * dpr)));
    return rgb(unsigned(qRed(c)), unsigned(qGreen(c)), unsigned(qBlue(c)));
  }

  ~QtEditor() override {
    k.reset();
    venster.zetLuisteraar(nullptr);
  }
};

TEST_F(QtEditor, StartUpShowsTheCanvasInTheBackgroundColourOfTheSettings) {
  start();
  EXPECT_TRUE(berichten.empty());
  EXPECT_FALSE(dialoog.isVisible());
  for (QPoint p : {QPoint(5, 5), QPoint(doek().width() / 2, doek().height() / 2), QPoint(300, 400)}) {
    EXPECT_EQ(doek().pixel(p.x(), p.y()), Achtergrond);
    EXPECT_EQ(opScherm(p), Achtergrond);
  }
  // The canvas fills the client area from its top-left corner. With equal
  // scale (on at start) its logical extent is its own size in twips, one
  // unit a twip on both axes; without, the client area in twips.
  EXPECT_EQ(doek().pos(), QPoint(0, 0));
  EXPECT_FLOAT_EQ(doek().ScaleWidth(), float(doek().width() * venster.twipsPerPixelX()));
  EXPECT_FLOAT_EQ(doek().ScaleHeight(), float(doek().height() * venster.twipsPerPixelY()));
  k->menuKlik("mntBeeldGelijkeSchaal");
  EXPECT_FLOAT_EQ(doek().ScaleWidth(), float(venster.ScaleWidth()));
  EXPECT_FLOAT_EQ(doek().ScaleHeight(), float(venster.ScaleHeight()));
  k->menuKlik("mntBeeldGelijkeSchaal");
  EXPECT_FALSE(venster.mengWidget().isVisible());
  // The check marks after start-up, on the widgets.
  for (const char* naam :
       {"mntOptiesTekenVierkant", "mntOptiesSlepenDetail", "mntOptiesSlepen2Punten", "mntOptiesDetailMedium"})
    EXPECT_TRUE(venster.menuActie(naam)->isChecked()) << naam;
  for (const char* naam : {"mntOptiesDetailLow", "mntOptiesDetailHigh", "mntOptiesPrint"})
    EXPECT_FALSE(venster.menuActie(naam)->isChecked()) << naam;
  // The empty curve is history entry 1; nothing to undo or redo.
  EXPECT_EQ(test::leesBytes(entry(1)).size(), 8u);
  EXPECT_FALSE(venster.knopActie("undo")->isEnabled());
  EXPECT_FALSE(venster.knopActie("redo")->isEnabled());
}

TEST_F(QtEditor, FirstRunShowsTheMessageAndTheDialogModally) {
  bool modaal = false;
  dialoog.kleurAntwoord = [] { return std::optional<Kleur>(0x00FFE0C0); };
  dialoog.bijModaal = [&](QtInstellingenvenster& d) {
    modaal = QApplication::activeModalWidget() == &d;
    d.knop("DKKleur")->click();
    d.knop("Exit")->click();
  };
  start(false);
  ASSERT_EQ(berichten.size(), 1u);
  EXPECT_EQ(berichten[0].tekst,
            "File: " + xdg.instellingenbestand() +
                " wordt aangemaakt nu. Vergeet het instellingen formulier niet te initialiseren...");
  EXPECT_EQ(berichten[0].titel, "Kurvel");
  EXPECT_TRUE(modaal);
  EXPECT_FALSE(dialoog.isVisible());
  EXPECT_EQ(opScherm(QPoint(100, 100)), 0x00FFE0C0u);
  // Only the chosen record was written: record 4, the file 16 bytes long.
  const auto bytes = test::leesBytes(xdg.instellingenbestand());
  ASSERT_EQ(bytes.size(), 16u);
  EXPECT_EQ(bytes[12], 0xC0);
  EXPECT_EQ(bytes[13], 0xE0);
  EXPECT_EQ(bytes[14], 0xFF);
}

TEST_F(QtEditor, ClicksAddPointsAtTheirPlaceInCanvasUnits) {
  start();
  const QPoint p(150, 200);
  klik(p);
  ASSERT_EQ(k->c->grd(), 0);
  const float x = doek().naarLogischX(p.x(), doek().width());
  const float y = doek().naarLogischY(p.y(), doek().height());
  EXPECT_FLOAT_EQ(k->c->Punten(0)->X, x);
  EXPECT_FLOAT_EQ(k->c->Punten(0)->Y, y);
  // Not one unit per pixel: the scale maps twips.
  EXPECT_GT(x, 10 * p.x());
  EXPECT_EQ(test::leesBytes(entry(2)).size(), 16u);
  // The point shows in the data colour.
  EXPECT_EQ(opScherm(p), Datarood);
  EXPECT_TRUE(venster.knopActie("undo")->isEnabled());
}

TEST_F(QtEditor, RightDragMovesTheNearestPoint) {
  start();
  klik({100, 300});
  klik({300, 100});
  klik({500, 300});
  muis(QEvent::MouseButtonPress, {310, 110}, Qt::RightButton, Qt::RightButton);
  for (int i = 1; i <= 5; ++i)
    muis(QEvent::MouseMove, {310, 110 + 30 * i}, Qt::NoButton, Qt::RightButton);
  muis(QEvent::MouseButtonRelease, {310, 260}, Qt::RightButton, Qt::NoButton);
  EXPECT_FLOAT_EQ(k->c->Punten(1)->X, doek().naarLogischX(310, doek().width()));
  EXPECT_FLOAT_EQ(k->c->Punten(1)->Y, doek().naarLogischY(260, doek().height()));
  EXPECT_FLOAT_EQ(k->c->Punten(0)->X, doek().naarLogischX(100, doek().width()));
  // Three clicks and one drag after entry 1.
  EXPECT_FALSE(test::leesBytes(entry(5)).empty());
  EXPECT_TRUE(test::leesBytes(entry(6)).empty());
  // An inner point, just above the polygon's edges.
  EXPECT_EQ(opScherm({310, 257}), 0x00A000u);
}

// The status fields follow the mouse on the real canvas: position in canvas
// units, nearest control point, nearest point of the curve; the line's length.
TEST_F(QtEditor, StatusFieldsFollowTheMouseOnTheCanvas) {
  start();
  klik({100, 300});
  klik({500, 300});
  muis(QEvent::MouseMove, {200, 250}, Qt::NoButton, Qt::NoButton);
  const QString x = QString::number(std::lround(doek().naarLogischX(200, doek().width())));
  EXPECT_TRUE(venster.statusWidget(Statusveld::Positie).text().startsWith(QStringLiteral("x ") + x));
  EXPECT_EQ(venster.statusWidget(Statusveld::Controlepunt).text(), QStringLiteral("punt P0"));
  EXPECT_TRUE(venster.statusWidget(Statusveld::Nabijstepunt).text().startsWith(QStringLiteral("dichtst t 0")));
  EXPECT_EQ(venster.statusWidget(Statusveld::Kromme).text(), QStringLiteral("graad 1, 1 stuk"));
  EXPECT_TRUE(venster.statusWidget(Statusveld::Booglengte).text().startsWith(QStringLiteral("lengte ")));
  // Switched off from the menu, the fields go and the canvas keeps its size.
  const QSize canvas = doek().size();
  venster.menuActie("mntBeeldStatusbalk")->trigger();
  QApplication::processEvents();
  EXPECT_FALSE(venster.statusveldenWidget().isVisible());
  EXPECT_EQ(doek().size(), canvas);
  venster.menuActie("mntBeeldStatusbalk")->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(venster.statusveldenWidget().isVisible());
  EXPECT_EQ(doek().size(), canvas);
}

// t from the keyboard, from the status bar's box and by dragging the line in
// the blending panel; a bad t typed is refused with a message.
TEST_F(QtEditor, TCursorFromKeysBoxAndPanel) {
  start();
  klik({100, 300});
  klik({300, 100});
  klik({500, 300});
  QTest::keyClick(&venster, Qt::Key_Right);
  EXPECT_DOUBLE_EQ(k->functie<Analysefunctie>()->analyse.t(), 0.51);
  QTest::keyClick(&venster, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_DOUBLE_EQ(k->functie<Analysefunctie>()->analyse.t(), 0.509);
  QLineEdit& vak = venster.tWidget();
  QTest::mouseClick(&vak, Qt::LeftButton);
  vak.selectAll();
  QTest::keyClicks(&vak, QStringLiteral("0.25"));
  QTest::keyClick(&vak, Qt::Key_Return);
  EXPECT_DOUBLE_EQ(k->functie<Analysefunctie>()->analyse.t(), 0.25);
  EXPECT_TRUE(berichten.empty());
  QTest::mouseClick(&vak, Qt::LeftButton);
  vak.selectAll();
  QTest::keyClicks(&vak, QStringLiteral("2"));
  QTest::keyClick(&vak, Qt::Key_Return);
  EXPECT_DOUBLE_EQ(k->functie<Analysefunctie>()->analyse.t(), 0.25);
  ASSERT_EQ(berichten.size(), 1u);
  EXPECT_EQ(berichten[0].tekst, "\"2\" is geen waarde van t: geef een getal van 0 tot 1.");
  // The keys step t again after Enter.
  QTest::keyClick(&venster, Qt::Key_Right);
  EXPECT_DOUBLE_EQ(k->functie<Analysefunctie>()->analyse.t(), 0.26);
  // In the panel, with the cursor shown: a drag to x = 80 of its plot.
  QTest::keyClick(&venster, Qt::Key_F3);
  venster.menuActie("mntAnalyseCursor")->trigger();
  QtOppervlak& meng = venster.mengWidget();
  ASSERT_TRUE(meng.isVisible());
  const QPoint p(int(meng.naarPixelX(40, meng.width())), meng.height() / 2);
  const QPoint q(int(meng.naarPixelX(80, meng.width())), meng.height() / 2);
  QMouseEvent druk(QEvent::MouseButtonPress, QPointF(p), meng.mapToGlobal(QPointF(p)), Qt::LeftButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&meng, &druk);
  EXPECT_NEAR(k->functie<Analysefunctie>()->analyse.t(), 0.4, 0.02);
  QMouseEvent sleep(QEvent::MouseMove, QPointF(q), meng.mapToGlobal(QPointF(q)), Qt::NoButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&meng, &sleep);
  EXPECT_NEAR(k->functie<Analysefunctie>()->analyse.t(), 0.8, 0.02);
}

TEST_F(QtEditor, RubberBandIsInvertedAndWipedOnTheScreen) {
  start();
  klik({100, 300});
  klik({500, 300});
  k->mntBewerkenSplineRechthoek_Click();
  muis(QEvent::MouseButtonPress, {200, 100}, Qt::LeftButton, Qt::LeftButton);
  muis(QEvent::MouseMove, {260, 200}, Qt::NoButton, Qt::LeftButton);
  // The outline inverts the background under it.
  EXPECT_EQ(doek().pixel(200, 150), (~Achtergrond) & 0xFFFFFF);
  muis(QEvent::MouseMove, {400, 150}, Qt::NoButton, Qt::LeftButton);
  // The earlier outline is gone where the new one does not run.
  EXPECT_EQ(doek().pixel(260, 180), Achtergrond);
  EXPECT_EQ(doek().pixel(400, 120), (~Achtergrond) & 0xFFFFFF);
}

// On the screen each weight ring has the colour the blending panel plots
// its point's basis function in: the end points' in the data colour, P1's
// and P2's in table entries 1 and 2, and the panel shows those colours too.
TEST_F(QtEditor, WeightRingsHaveTheColoursOfTheirBasisFunctions) {
  start();
  k->menuKlik("mntOptiesGladdeLijnen"); // whole pixels, no shading to blur a colour
  const QPoint punten[] = {{100, 400}, {250, 150}, {400, 150}, {550, 400}};
  for (QPoint p : punten)
    klik(p);
  k->menuKlik("mntBewerkenMengfuncties");
  k->menuKlik("mntAnalyseGewichten");
  QApplication::processEvents();
  const Kleur verwacht[] = {Datarood, k->kleuren[1], k->kleuren[2], Datarood};
  // Away from the hull, where nothing else is drawn: left, up, up, right.
  const QPoint richting[] = {{-1, 0}, {0, -1}, {0, -1}, {1, 0}};
  const double b[] = {1.0 / 8, 3.0 / 8, 3.0 / 8, 1.0 / 8}; // the basis at t = 1/2
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const double klein = 1.5 * k->Straal, groot = 4.0 * k->Straal;
    const double r = std::sqrt(klein * klein + (groot * groot - klein * klein) * b[i]) / venster.twipsPerPixelX();
    bool gezien = false;
    for (int d = -1; d <= 1 && !gezien; ++d) {
      const int stap = int(std::lround(r)) + d;
      gezien = opScherm(punten[i] + richting[i] * stap) == verwacht[i];
    }
    EXPECT_TRUE(gezien);
  }
  // The panel draws B1 and B2 in the same colours.
  const QImage paneel = venster.mengWidget().grab().toImage();
  for (int i = 1; i <= 2; ++i) {
    bool gezien = false;
    for (int y = 0; y < paneel.height() && !gezien; ++y)
      for (int x = 0; x < paneel.width() && !gezien; ++x) {
        const QRgb c = paneel.pixel(x, y);
        gezien = rgb(unsigned(qRed(c)), unsigned(qGreen(c)), unsigned(qBlue(c))) == verwacht[i];
      }
    EXPECT_TRUE(gezien) << i;
  }
}

TEST_F(QtEditor, ResizeRedrawsAndTheDrawingStretches) {
  start();
  k->menuKlik("mntBeeldGelijkeSchaal");
  klik({200, 200});
  const float x = k->c->Punten(0)->X;
  venster.resize(venster.width() + 200, venster.height());
  QApplication::processEvents();
  // Same logical place, further right on the wider canvas.
  const QPoint nieuw = pixel(x, k->c->Punten(0)->Y);
  EXPECT_GT(nieuw.x(), 250);
  EXPECT_EQ(opScherm(nieuw), Datarood);
  EXPECT_EQ(opScherm({200, 200}), Achtergrond);
}

TEST_F(QtEditor, ShortcutsAndToolbarButtonsRunTheirCommands) {
  start();
  // F1 and F2 at the first entry: nothing to undo or redo, so both are
  // disabled, in the menu and on the toolbar, and their keys do nothing.
  for (const char* naam : {"mntBewerkenUndo", "mntBewerkenRedo"})
    EXPECT_FALSE(venster.menuActie(naam)->isEnabled()) << naam;
  EXPECT_FALSE(venster.knopActie("undo")->isEnabled());
  QTest::keyClick(&venster, Qt::Key_F1);
  QTest::keyClick(&venster, Qt::Key_F2);
  EXPECT_TRUE(berichten.empty());

  klik({100, 300});
  klik({300, 100});
  klik({500, 300});
  // Shift+Del takes the last point off, as a history entry of its own.
  QTest::keyClick(&venster, Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_EQ(k->c->grd(), 1);
  EXPECT_TRUE(std::filesystem::exists(entry(5)));
  klik({500, 300});
  // F3: the blending panel on, in the top right corner; F3 again: off.
  QTest::keyClick(&venster, Qt::Key_F3);
  EXPECT_TRUE(k->mengstat);
  EXPECT_TRUE(venster.mengWidget().isVisible());
  EXPECT_GT(venster.mengWidget().x(), venster.width() / 2);
  QTest::keyClick(&venster, Qt::Key_F3);
  EXPECT_FALSE(k->mengstat);
  EXPECT_FALSE(venster.mengWidget().isVisible());
  // The toolbar button does the same and stays down while the panel is on.
  klikKnop("MengFuncties");
  EXPECT_TRUE(k->mengstat);
  EXPECT_TRUE(venster.knopActie("MengFuncties")->isChecked());
  EXPECT_TRUE(venster.menuActie("mntBewerkenMengfuncties")->isChecked());
  klikKnop("MengFuncties");
  EXPECT_FALSE(k->mengstat);

  // F4 raises the degree, F1 undoes it.
  QTest::keyClick(&venster, Qt::Key_F4);
  EXPECT_EQ(k->c->grd(), 3);
  QTest::keyClick(&venster, Qt::Key_F1);
  EXPECT_EQ(k->c->grd(), 2);
  klikKnop("redo");
  EXPECT_EQ(k->c->grd(), 3);

  // F8 halves: a split curve, and the panel button goes away.
  QTest::keyClick(&venster, Qt::Key_F8);
  EXPECT_TRUE(k->segment);
  EXPECT_FALSE(venster.knopActie("MengFuncties")->isVisible());
  // On a split curve Delete is disabled: its shortcut does nothing.
  EXPECT_FALSE(venster.menuActie("mntBewerkenDelete")->isEnabled());
  QTest::keyClick(&venster, Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_TRUE(berichten.empty());
  EXPECT_EQ(k->c->grd(), 3);

  // Del: a new, empty curve; undo still reaches the split one, so it
  // stays enabled on the toolbar and in the menu.
  QTest::keyClick(&venster, Qt::Key_Delete);
  EXPECT_FALSE(k->segment);
  EXPECT_EQ(k->c->grd(), -1);
  EXPECT_TRUE(venster.knopActie("undo")->isEnabled());
  EXPECT_TRUE(venster.menuActie("mntBewerkenUndo")->isEnabled());
  EXPECT_TRUE(venster.knopActie("MengFuncties")->isVisible());

  // Options from the menu: the mark follows the core's field.
  venster.menuActie("mntOptiesPrint")->trigger();
  EXPECT_TRUE(k->printt);
  EXPECT_TRUE(venster.menuActie("mntOptiesPrint")->isChecked());
  venster.menuActie("mntOptiesDetailHigh")->trigger();
  EXPECT_TRUE(venster.menuActie("mntOptiesDetailHigh")->isChecked());
  EXPECT_FALSE(venster.menuActie("mntOptiesDetailMedium")->isChecked());

  // Ctrl+C ends the program: the window closes.
  QTest::keyClick(&venster, Qt::Key_C, Qt::ControlModifier);
  EXPECT_FALSE(venster.isVisible());
}

// Every toolbar button clicked on the real window, on a curve of three points,
// with its effect on the editor.
TEST_F(QtEditor, EveryToolbarButtonRunsItsCommand) {
  struct Geval {
    const char* key;
    std::function<void(QtEditor&)> controleer;
    const char* eerst = nullptr; // a button clicked before
  };
  const std::vector<Geval> gevallen = {
      {"Nieuw", [](QtEditor& t) { EXPECT_EQ(t.k->c->grd(), -1); }},
      {"Openen",
       [](QtEditor& t) {
         EXPECT_EQ(t.gevraagd, (std::vector<bool>{false}));
         EXPECT_EQ(t.k->c->grd(), 2); // cancelled: the curve stays
       }},
      {"Save",
       [](QtEditor& t) {
         EXPECT_EQ(t.gevraagd, (std::vector<bool>{true}));
         EXPECT_FALSE(test::leesBytes(t.xdg.state() + "/knop.kvl").empty());
       }},
      // The opened curve is entry 2; entry 1 is the empty curve of start-up.
      {"undo", [](QtEditor& t) { EXPECT_EQ(t.k->c->grd(), -1); }},
      // After one step back (the button is disabled at the newest entry).
      {"redo", [](QtEditor& t) { EXPECT_EQ(t.k->c->grd(), 2); }, "undo"},
      {"MengFuncties", [](QtEditor& t) { EXPECT_TRUE(t.venster.mengWidget().isVisible()); }},
      {"Graad", [](QtEditor& t) { EXPECT_EQ(t.k->c->grd(), 3); }},
      {"SplinePunt",
       [](QtEditor& t) {
         EXPECT_TRUE(t.k->segment);
         EXPECT_FALSE(t.venster.knopActie("SplinePunt")->isEnabled());
         EXPECT_FALSE(t.venster.knopActie("MengFuncties")->isVisible());
       }},
      {"SplineRechthoek",
       [](QtEditor& t) {
         EXPECT_TRUE(t.k->Rechthoek);
         EXPECT_TRUE(t.venster.knopActie("SplineRechthoek")->isChecked());
       }},
      {"SplineHelft",
       [](QtEditor& t) {
         EXPECT_TRUE(t.k->segment);
         EXPECT_EQ(t.k->c->ord(), 1);
       }},
      {"Inzoemen", [](QtEditor& t) { EXPECT_EQ(t.k->Straal, 30); }},
      {"Uitzoemen", [](QtEditor& t) { EXPECT_EQ(t.k->Straal, 120); }},
      {"Normaal", [](QtEditor& t) { EXPECT_EQ(t.k->Straal, 60); }},
      {"Exit", [](QtEditor& t) { EXPECT_FALSE(t.venster.isVisible()); }},
  };
  start();
  klik({100, 300});
  klik({300, 100});
  klik({500, 300});
  venster.bestandAntwoord = [this](bool opslaan, const Bestandsdialoog&) -> std::optional<std::string> {
    gevraagd.push_back(opslaan);
    if (opslaan)
      return xdg.state() + "/knop";
    return std::nullopt;
  };
  const std::string drie = xdg.state() + "/drie.kvl";
  test::schrijfBytes(drie, test::leesBytes(entry(4)));
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.key);
    // Back to the three points, unsplit, at the normal view.
    k->openBestand(drie);
    ASSERT_EQ(k->c->grd(), 2);
    gevraagd.clear();
    berichten.clear();
    venster.show();
    if (g.eerst)
      klikKnop(g.eerst);
    klikKnop(g.key);
    g.controleer(*this);
    if (k->mengstat)
      k->mntBewerkenMengfuncties_Click();
    if (k->Rechthoek)
      klikKnop("SplineRechthoek");
    k->mntBeeldNormaal_Click();
  }
}

TEST_F(QtEditor, SaveNewOpenThroughTheFileDialogs) {
  start();
  klik({100, 300});
  klik({300, 100});
  klik({500, 300});
  QTest::keyClick(&venster, Qt::Key_F8);
  const std::string naam = xdg.state() + "/gesplitst";
  std::vector<bool> gevraagd;
  std::optional<std::string> antwoord = naam;
  venster.bestandAntwoord = [&](bool opslaan, const Bestandsdialoog&) {
    gevraagd.push_back(opslaan);
    return antwoord;
  };
  klikKnop("Save");
  const auto bewaard = test::leesBytes(naam + ".kvl");
  ASSERT_FALSE(bewaard.empty());
  EXPECT_EQ(bewaard, test::leesBytes(entry(5)));

  klikKnop("Nieuw");
  EXPECT_EQ(k->c->grd(), -1);
  antwoord = naam + ".kvl";
  klikKnop("Openen");
  EXPECT_TRUE(k->segment);
  // The opened curve is entry 2.
  EXPECT_EQ(test::leesBytes(entry(2)), bewaard);
  EXPECT_EQ(gevraagd, (std::vector<bool>{true, false}));

  // A cancelled save writes nothing, also after an earlier choice.
  std::filesystem::remove(naam + ".kvl");
  antwoord = std::nullopt;
  klikKnop("Save");
  EXPECT_FALSE(std::filesystem::exists(naam + ".kvl"));
}

TEST_F(QtEditor, ColoursFromTheModelessDialogApplyAtOnce) {
  start();
  klik({200, 200});
  venster.menuActie("mntOptiesKleuren")->trigger();
  ASSERT_TRUE(dialoog.isVisible());
  EXPECT_FALSE(dialoog.isModal());
  EXPECT_EQ(dialoog.Text(Tekstvak::Straal), "60");
  dialoog.kleurAntwoord = [] { return std::optional<Kleur>(0x00008000); };
  dialoog.knop("Datakleur")->click();
  EXPECT_EQ(opScherm({200, 200}), 0x00008000u);
  dialoog.kleurAntwoord = [] { return std::optional<Kleur>(); };
  dialoog.knop("DKKleur")->click();
  EXPECT_EQ(opScherm({20, 20}), Achtergrond);
  dialoog.knop("Exit")->click();
  EXPECT_FALSE(dialoog.isVisible());
  EXPECT_TRUE(venster.isVisible());
}

} // namespace
} // namespace kurvel
