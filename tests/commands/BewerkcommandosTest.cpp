/*
 * Tests the editing commands Undo, Redo and Delete. Points placed on the canvas build up history
 * entries, the commands step through or extend them, and the result is compared with the curve,
 * the drawing and the entry files. The history starts at entry 1 with the empty curve, and Delete
 * adds an entry just as placing a point does. Encoded descriptions are compared byte for byte, so
 * a state counts as restored only when it is identical.
 */
#include "Commandohulp.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace kurvel::test {
namespace {

TEST(UndoRedo, StaptDoorDeGeschiedenis) {
  Testeditor t;
  t.start();
  zetPunten(t, {{1000, 1000}, {2000, 3000}, {4000, 1000}});
  t.venster.kiesMenu("mntBewerkenUndo");
  t.venster.kiesMenu("mntBewerkenUndo");
  EXPECT_EQ(t.c().grd(), 0);
  // The three points are entries 2 to 4; two steps back from 4 gives entry 2, which holds one
  // point.
  EXPECT_EQ(t.ops().versie, 2);
  EXPECT_TRUE(t.k->Tb.Buttons("redo").Enabled());
  t.venster.doek.wis();
  t.venster.kiesMenu("mntBewerkenRedo");
  EXPECT_EQ(t.c().grd(), 1);
  EXPECT_EQ(t.ops().versie, 3);
  // Redrawn: two discs and their edge.
  EXPECT_EQ(t.venster.doek.van(Tekenopdracht::Soort::Cirkel).size(), 2u);
  EXPECT_TRUE(t.venster.berichten.empty());
}

TEST(UndoRedo, AanHetEindeDeMeldingEnTochHertekenen) {
  for (const char* menu : {"mntBewerkenUndo", "mntBewerkenRedo"}) {
    SCOPED_TRACE(menu);
    Testeditor t;
    t.start();
    // Undo is tried at the first entry and Redo at the last. The added point keeps the last entry
    // from also being the first.
    if (std::string(menu) == "mntBewerkenRedo")
      zetPunten(t, {{1000, 1000}});
    const int versie = t.ops().versie;
    t.venster.doek.wis();
    t.venster.kiesMenu(menu);
    ASSERT_EQ(t.venster.berichten.size(), 1u);
    EXPECT_EQ(t.venster.berichten[0].tekst, "Er is niets anders meer opgeslagen...");
    EXPECT_EQ(t.ops().versie, versie);
    ASSERT_FALSE(t.venster.doek.opdrachten.empty());
    // The canvas is cleared and redrawn even when there was no state to load.
    EXPECT_EQ(t.venster.doek.opdrachten[0].soort, Tekenopdracht::Soort::Cls);
  }
}

TEST(UndoRedo, HertekentInDeVormVanDeGeladenToestand) {
  Testeditor t;
  t.start();
  zetPunten(t, {{0, 0}, {1000, 0}, {1000, 1000}});
  t.venster.kiesMenu("mntBewerkenSplineHelft");
  ASSERT_TRUE(t.k->segment);

  t.venster.kiesMenu("mntBewerkenUndo");
  EXPECT_FALSE(t.k->segment);
  EXPECT_TRUE(t.k->mnt("mntBewerkenDelete").Enabled());
  EXPECT_TRUE(t.k->Tb.Buttons("MengFuncties").Visible());
  EXPECT_EQ(krommelijnen(t.venster.doek), 101);

  t.venster.kiesMenu("mntBewerkenRedo");
  EXPECT_TRUE(t.k->segment);
  EXPECT_FALSE(t.k->mnt("mntBewerkenDelete").Enabled());
  EXPECT_FALSE(t.k->Tb.Buttons("MengFuncties").Visible());
  // Two pieces of 101 lines each, against 101 for the whole curve after the undo.
  EXPECT_EQ(krommelijnen(t.venster.doek), 202);
}

// Delete is one undo step like every other change: it records the curve
// without the point, so Undo brings back exactly the curve before it and
// Redo the one after, and both commands are enabled when they would step.
TEST(Delete, IsEenStapInDeGeschiedenis) {
  Testeditor t;
  t.start();
  zetPunten(t, {{1000, 1000}, {2000, 3000}, {4000, 1000}});
  const int versie = t.ops().versie;
  // Copied before the delete, to compare with what Undo brings back.
  const std::vector<std::uint8_t> voor = leesBytes(t.ops().entryPad(versie));
  t.venster.kiesMenu("mntBewerkenDelete");
  EXPECT_EQ(t.c().grd(), 1);
  EXPECT_EQ(t.ops().versie, versie + 1);
  EXPECT_EQ(leesBytes(t.ops().entryPad(versie + 1)), codeer(t.ops().beschrijving()));
  int schijven = 0;
  for (const auto& o : t.venster.doek.sindsCls())
    schijven += o.soort == Tekenopdracht::Soort::Cirkel;
  EXPECT_EQ(schijven, 2);
  // Two points leave a straight edge and no curve to sample.
  EXPECT_EQ(krommelijnen(t.venster.doek), 0);
  EXPECT_TRUE(t.k->mnt("mntBewerkenUndo").Enabled());
  EXPECT_FALSE(t.k->mnt("mntBewerkenRedo").Enabled());

  t.venster.kiesMenu("mntBewerkenUndo");
  EXPECT_EQ(codeer(t.ops().beschrijving()), voor);
  EXPECT_TRUE(t.k->Tb.Buttons("redo").Enabled());
  EXPECT_TRUE(t.k->mnt("mntBewerkenRedo").Enabled());
  t.venster.kiesMenu("mntBewerkenRedo");
  EXPECT_EQ(t.c().grd(), 1);
  EXPECT_TRUE(t.venster.berichten.empty());
}

// Four clicks, Delete, F8, F8, then undo all the way back: every state the
// user saw comes back in turn, byte for byte as it was shown and recorded,
// the three points after Delete among them.
TEST(Delete, UndoBereiktElkeToestandNaDelete) {
  Testeditor t;
  t.start();
  std::vector<std::vector<std::uint8_t>> gezien = {codeer(t.ops().beschrijving())};
  // Runs one action, keeps the encoded state after it, and checks that the current history entry
  // holds the same bytes. Element i of gezien therefore belongs to entry i + 1.
  auto stap = [&](const std::function<void()>& doe) {
    doe();
    gezien.push_back(codeer(t.ops().beschrijving()));
    EXPECT_EQ(leesBytes(t.ops().entryPad(t.ops().versie)), gezien.back());
  };
  for (const Punt& p : std::vector<Punt>{{1000, 4000}, {2000, 1000}, {4000, 1000}, {5000, 4000}})
    stap([&] { t.klik(p.X, p.Y); });
  stap([&] { t.venster.kiesMenu("mntBewerkenDelete"); });
  stap([&] { t.venster.kiesMenu("mntBewerkenSplineHelft"); });
  stap([&] { t.venster.kiesMenu("mntBewerkenSplineHelft"); });
  // One entry at start, four points, one delete and two splits.
  ASSERT_EQ(t.ops().versie, 8);
  // Starts at the last but one element, because the last is the state now on screen, and ends with
  // the empty curve at index 0.
  for (int i = static_cast<int>(gezien.size()) - 2; i >= 0; --i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(t.k->mnt("mntBewerkenUndo").Enabled());
    t.venster.kiesMenu("mntBewerkenUndo");
    EXPECT_EQ(codeer(t.ops().beschrijving()), gezien[static_cast<std::size_t>(i)]);
  }
  // At entry 1 there is nothing left to undo, and the menu item and the toolbar button must both
  // say so.
  EXPECT_FALSE(t.k->mnt("mntBewerkenUndo").Enabled());
  EXPECT_FALSE(t.k->Tb.Buttons("undo").Enabled());
  EXPECT_TRUE(t.venster.berichten.empty());
}

TEST(Delete, HetLaatstePuntLaatEenLeegDoek) {
  Testeditor t;
  t.start();
  zetPunten(t, {{1000, 1000}});
  t.venster.kiesMenu("mntBewerkenDelete");
  EXPECT_EQ(t.c().grd(), -1);
  EXPECT_TRUE(t.venster.doek.sindsCls().empty());
}

TEST(Delete, ZonderPuntenMeldtHetModelEnTekentToch) {
  Testeditor t;
  t.start();
  t.venster.doek.wis();
  t.venster.kiesMenu("mntBewerkenDelete");
  ASSERT_EQ(t.venster.berichten.size(), 1u);
  EXPECT_EQ(t.venster.berichten[0].tekst, "Er zijn geen knooppunten meer");
  EXPECT_EQ(t.ops().versie, 1); // nothing changed, nothing recorded
  // Unlike the refusal in split mode, this case still redraws after its message.
  EXPECT_FALSE(t.venster.doek.opdrachten.empty());
}

TEST(Delete, HertekentHetPaneel) {
  Testeditor t;
  t.start();
  zetPunten(t, {{1000, 1000}, {2000, 3000}, {4000, 1000}});
  t.venster.kiesMenu("mntBewerkenMengfuncties");
  t.venster.kiesMenu("mntBewerkenDelete");
  // The panel shows the basis functions of degree 1: two polylines.
  int lijnen = 0;
  for (const auto& o : t.venster.mengpaneel.sindsCls())
    lijnen += o.soort == Tekenopdracht::Soort::Lijn;
  // Each polyline has 999 segments; the two other lines in the panel make the total 2000.
  EXPECT_EQ(lijnen, 2 + 2 * 999);
  EXPECT_EQ(t.k->graad, 1);
}

TEST(Delete, InDeSplitsstandDeMelding) {
  Testeditor t;
  t.start();
  zetPunten(t, {{1000, 1000}, {2000, 3000}, {4000, 1000}});
  // Right after SplinePunt the menu item is still enabled.
  t.venster.kiesMenu("mntBewerkenSplinePunt");
  // Removes what the split command drew, so the empty list at the end shows that the refused
  // delete draws nothing.
  t.venster.doek.wis();
  t.venster.kiesMenu("mntBewerkenDelete");
  ASSERT_EQ(t.venster.berichten.size(), 1u);
  EXPECT_EQ(t.venster.berichten[0].tekst, "U kan geen controlepunten verwijderen want u bent met segmenten bezig");
  // The message is given without a title of its own.
  EXPECT_FALSE(t.venster.berichten[0].titel.has_value());
  EXPECT_EQ(t.c().grd(), 2);
  EXPECT_TRUE(t.venster.doek.opdrachten.empty());
}

} // namespace
} // namespace kurvel::test
