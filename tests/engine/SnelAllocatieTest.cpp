// A drag redraws the whole picture on every mouse move: once the editor has
// drawn a curve, redrawing it again (and moving a point of it) must not
// allocate memory at all, at any detail.
#include "commands/Analysefunctie.h"
#include "engine/Casteljau.h"
#include "support/Testeditor.h"
#include "support/Toewijzingen.h"

#include <gtest/gtest.h>

namespace kurvel {
namespace {

using test::tel;

struct GeenToewijzing : ::testing::Test {
  test::Testeditor t;
  void SetUp() override {
    t.start();
    // The headless window's log of control changes is a test aid that
    // allocates itself; the editor's own work is what is counted.
    t.venster.werkbalk.gewijzigd = nullptr;
    t.venster.menubalk.gewijzigd = nullptr;
    t.venster.doek.opdrachten.reserve(1 << 18);
    t.venster.mengpaneel.opdrachten.reserve(1 << 18);
  }
  void honderdPunten() {
    for (int i = 0; i < 100; ++i)
      t.c().voeg_toe(
          nieuwPunt(static_cast<float>(i) * 87.25f + 0.5f, static_cast<float>((i * 37) % 100) * 50.75f + 0.25f));
  }
};

TEST_F(GeenToewijzing, RedrawAndDragStepOfTheWholeCurveAtEveryDetail) {
  honderdPunten();
  for (double stap : {0.03, 0.01, 0.005, 0.25}) {
    SCOPED_TRACE(stap);
    t.cast().STAP = stap;
    t.cast().Drefresh(); // warms up
    t.venster.doek.wis();
    t.venster.mengpaneel.wis();
    EXPECT_EQ(tel([&] { t.cast().Drefresh(); }), 0);
    // A right-button drag of point 50: every move redraws.
    const Punt p = *t.c().Punten(50);
    t.k->MouseDown(2, 0, p.X, p.Y);
    t.k->MouseMove(2, 0, p.X + 30, p.Y);
    t.venster.doek.wis();
    t.venster.mengpaneel.wis();
    EXPECT_EQ(tel([&] {
                for (int i = 0; i < 5; ++i)
                  t.k->MouseMove(2, 0, p.X + static_cast<float>(10 * i), p.Y - 15);
              }),
              0);
    t.k->MouseUp(2, 0, p.X, p.Y);
  }
}

// With every analysis view, the blending panel and the status bar on, a drag
// step and a mouse
// move (the status bar's searches) allocate nothing once warmed up.
TEST_F(GeenToewijzing, DragStepAndMouseMoveWithEveryAnalysisViewOn) {
  honderdPunten();
  for (const char* menu : {"mntAnalyseCursor", "mntAnalyseConstructie", "mntAnalyseGewichten", "mntAnalyseKrommingskam",
                           "mntAnalyseHodograaf", "mntBewerkenMengfuncties"})
    t.k->menuKlik(menu);
  ASSERT_TRUE(t.k->functie<Analysefunctie>()->statusbalk);
  t.k->menuKlik("mntOptiesDetailHigh");
  const Punt p = *t.c().Punten(50);
  t.k->MouseMove(0, 0, p.X + 100, p.Y - 40); // warms up the searches
  t.k->MouseDown(2, 0, p.X, p.Y);
  t.k->MouseMove(2, 0, p.X + 30, p.Y);
  t.venster.doek.wis();
  t.venster.mengpaneel.wis();
  EXPECT_EQ(tel([&] {
              for (int i = 0; i < 5; ++i)
                t.k->MouseMove(2, 0, p.X + static_cast<float>(10 * i), p.Y - 15);
            }),
            0);
  t.k->MouseUp(2, 0, p.X, p.Y);
  t.k->MouseMove(0, 0, 10, 10);
  EXPECT_EQ(tel([&] {
              for (int i = 0; i < 20; ++i)
                t.k->MouseMove(0, 0, static_cast<float>(400 * i), static_cast<float>(5000 - 200 * i));
            }),
            0);
  // Stepping t redraws the views and the panel.
  t.k->menuKlik("mntAnalyseTGroter");
  t.venster.doek.wis();
  t.venster.mengpaneel.wis();
  EXPECT_EQ(tel([&] { t.k->functie<Analysefunctie>()->stapT(Analysefunctie::TStap); }), 0);
}

TEST_F(GeenToewijzing, RedrawAndDragStepOfAChainOfPieces) {
  for (Punt p : {Punt(0, 0), Punt(4000, 6000), Punt(8000, -2000), Punt(12000, 4000)})
    t.c().voeg_toe(nieuwPunt(p.X, p.Y));
  t.k->menuKlik("mntBewerkenSplineHelft");
  for (int i = 0; i < 6; ++i)
    t.k->menuKlik("mntBewerkenSplineHelft");
  ASSERT_EQ(t.c().ord(), 127);
  for (double stap : {0.01, 0.25}) {
    SCOPED_TRACE(stap);
    t.cast().STAP = stap;
    t.cast().Splinerefresh();
    t.venster.doek.wis();
    t.venster.mengpaneel.wis();
    EXPECT_EQ(tel([&] { t.cast().Splinerefresh(); }), 0);
    // A drag of the joint between pieces 0 and 64, moved together. The
    // model stores a moved piece point as a new point object (its sharing
    // rule), so each move may allocate the point and its partner, nothing
    // more: the redraw itself allocates nothing.
    const Punt p = t.c().segmenten(3, 0);
    t.k->MouseDown(2, 0, p.X, p.Y);
    t.k->MouseMove(2, 0, p.X + 30, p.Y);
    ASSERT_GE(t.cast().index2, 0);
    t.venster.doek.wis();
    t.venster.mengpaneel.wis();
    EXPECT_LE(tel([&] {
                for (int i = 0; i < 5; ++i)
                  t.k->MouseMove(2, 0, p.X + static_cast<float>(10 * i), p.Y - 15);
              }),
              5 * 2);
    t.k->MouseUp(2, 0, p.X, p.Y);
  }
}

} // namespace
} // namespace kurvel
