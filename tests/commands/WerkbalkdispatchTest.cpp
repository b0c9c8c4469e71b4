/*
 * Checks what each toolbar button does, mostly by running editors side by side from the same setup
 * and comparing a text snapshot of their state. Buttons that merely forward to a menu command are
 * covered by one table. Those that first switch off the blending panel, or that stay pressed, have
 * tests of their own, which check that the flag in the editor, the menu mark, the button and the
 * panel keep agreeing, also when the command is refused.
 */
#include "Commandohulp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace kurvel::test {
namespace {

// A curve of three points with one step undone, so that every command has
// something to act on, and the file dialogs answered with one curve file.
void opzet(Testeditor& t) {
  t.start();
  zetPunten(t, {{1000, 1000}, {2000, 3000}, {4000, 1000}});
  const std::string pad = t.xdg.config() + "/kromme.kvl";
  // Saved before the undo, so the file holds all three points while the editor is one step back.
  // Opening the file then visibly changes the state.
  t.ops().opslaan(pad);
  t.venster.kiesMenu("mntBewerkenUndo");
  t.venster.openAntwoorden.push_back(pad);
  t.venster.bewaarAntwoorden.push_back(t.xdg.config() + "/bewaard.kvl");
  // The snapshot counts messages, so those of the setup are dropped and only the command under
  // test adds to the count.
  t.venster.berichten.clear();
}

// What a command leaves behind, in a comparable form.
std::string toestand(Testeditor& t) {
  const Oppervlak& d = t.k->Doek;
  // The lengths of the answer queues show whether a dialog was opened, since a dialog takes its
  // answer from the queue. The existence of bewaard.kvl shows that a save reached the disk. No
  // paths go into the text, because every editor has its own directories and the snapshots would
  // never match.
  std::string s = "grd=" + std::to_string(t.c().grd()) + " ord=" + std::to_string(t.c().ord()) +
                  " segment=" + std::to_string(t.k->segment) + " versie=" + std::to_string(t.ops().versie) + "/" +
                  std::to_string(t.ops().maxversie) + " Straal=" + std::to_string(t.k->Straal) +
                  " schaal=" + std::to_string(d.ScaleLeft()) + "," + std::to_string(d.ScaleTop()) + "," +
                  std::to_string(d.ScaleWidth()) + "," + std::to_string(d.ScaleHeight()) +
                  " mengstat=" + std::to_string(t.k->mengstat) + " VerhoogGraad=" + std::to_string(t.k->VerhoogGraad) +
                  " gesloten=" + std::to_string(t.venster.gesloten) +
                  " open=" + std::to_string(t.venster.openAntwoorden.size()) +
                  " bewaar=" + std::to_string(t.venster.bewaarAntwoorden.size()) +
                  " bewaard=" + std::to_string(std::filesystem::exists(t.xdg.config() + "/bewaard.kvl")) +
                  " berichten=" + std::to_string(t.venster.berichten.size());
  // Each button adds three digits: enabled, value, visible. For example "undo=101" is a button
  // that is enabled, not pressed and visible.
  for (const char* key : {"undo", "redo", "SplinePunt", "Graad", "MengFuncties"})
    s += std::string(" ") + key + "=" + std::to_string(t.k->Tb.Buttons(key).Enabled()) +
         std::to_string(t.k->Tb.Buttons(key).Value()) + std::to_string(t.k->Tb.Buttons(key).Visible());
  return s;
}

// Pairs a toolbar key with the menu entry that must have the same effect. A button that does more
// than its menu entry, such as SplinePunt, does not belong in this table.
struct Koppeling {
  const char* key;
  const char* menu;
};

// The buttons that only run their menu command.
const Koppeling koppelingen[] = {
    {"Openen", "mntBestandOpenen"},       {"Nieuw", "mntBestandNieuw"},     {"Save", "mntBestandBewaren"},
    {"undo", "mntBewerkenUndo"},          {"redo", "mntBewerkenRedo"},      {"Exit", "mntBestandExit"},
    {"Graad", "mntBewerkenVerhoogGraad"}, {"Inzoemen", "mntBeeldInzoemen"}, {"Uitzoemen", "mntBeeldUitzoemen"},
    {"Normaal", "mntBeeldNormaal"},
};

TEST(Werkbalk, ElkeKnopDoetWatZijnMenucommandoDoet) {
  for (const auto& k : koppelingen) {
    SCOPED_TRACE(k.key);
    // The third editor gets the same setup and zoom but no command. Without it, a button and a
    // menu entry that both did nothing would pass as equal.
    Testeditor viaKnop, viaMenu, niets;
    opzet(viaKnop);
    opzet(viaMenu);
    opzet(niets);
    // Start from a zoomed view, so that Normaal has something to undo.
    for (Testeditor* t : {&viaKnop, &viaMenu, &niets})
      t->venster.kiesMenu("mntBeeldInzoemen");
    viaKnop.venster.klikKnop(k.key);
    viaMenu.venster.kiesMenu(k.menu);
    EXPECT_EQ(toestand(viaKnop), toestand(viaMenu));
    // ... and the command did something.
    EXPECT_NE(toestand(viaKnop), toestand(niets));
  }
}

TEST(Werkbalk, ScheidingenEnOnbekendeSleutelsDoenNiets) {
  // "nieuw" and "UNDO" differ from real keys only in case, so the keys must be matched
  // case-sensitively. The empty key must fall through as well.
  for (const char* key : {"ln", "n", "rf", "h", "onbekend", "nieuw", "UNDO", ""}) {
    SCOPED_TRACE(key);
    Testeditor t, referentie;
    opzet(t);
    opzet(referentie);
    // The snapshot does not cover drawing or control changes, so both logs are emptied after the
    // setup and must still be empty after the call.
    t.venster.doek.wis();
    t.venster.bedieningslog.clear();
    // Calls the handler directly, so that keys without a button reach it too.
    t.k->Tb_ButtonClick(key);
    EXPECT_TRUE(t.venster.doek.opdrachten.empty());
    EXPECT_TRUE(t.venster.bedieningslog.empty());
    EXPECT_EQ(toestand(t), toestand(referentie));
  }
}

TEST(Werkbalk, SplinePuntZetHetPaneelUitEnDeKnopUit) {
  // zetKromme takes a degree, so 3 points become degree 2 and 0 points become degree -1, the empty
  // curve on which the command refuses.
  for (int punten : {3, 0}) {
    SCOPED_TRACE(punten);
    Testeditor t;
    t.start();
    zetKromme(t, punten - 1);
    t.venster.klikKnop("MengFuncties");
    ASSERT_TRUE(t.k->mengstat);

    t.venster.klikKnop("SplinePunt");

    // These checks hold for both cases: the panel is switched off before the command runs, so a
    // refusal does not bring it back.
    EXPECT_FALSE(t.k->mengstat);
    EXPECT_FALSE(t.k->mnt("mntBewerkenMengfuncties").Checked());
    EXPECT_FALSE(t.venster.mengpaneel.zichtbaar());
    EXPECT_EQ(t.k->Tb.Buttons("MengFuncties").Value(), 0);
    EXPECT_FALSE(t.k->Tb.Buttons("MengFuncties").Visible());
    // Disabled even when the command then refuses.
    EXPECT_FALSE(t.k->Tb.Buttons("SplinePunt").Enabled());
    if (punten == 0) {
      ASSERT_EQ(t.venster.berichten.size(), 1u);
      EXPECT_EQ(t.venster.berichten[0].tekst, "Er moet minstens 1 punt zijn");
      EXPECT_FALSE(t.k->segment);
    } else {
      EXPECT_TRUE(t.venster.berichten.empty());
      EXPECT_TRUE(t.k->segment);
    }
  }
}

TEST(Werkbalk, SplineRechthoekTweemaalArmeertEnOntwapent) {
  Testeditor t;
  t.start();
  zetKromme(t, 2);
  t.venster.klikKnop("SplineRechthoek");
  EXPECT_EQ(t.k->Tb.Buttons("SplineRechthoek").Value(), 1);
  EXPECT_TRUE(t.k->Rechthoek);
  // The second click disarms without a drag having taken place, and without a message.
  t.venster.klikKnop("SplineRechthoek");
  EXPECT_EQ(t.k->Tb.Buttons("SplineRechthoek").Value(), 0);
  EXPECT_FALSE(t.k->Rechthoek);
  EXPECT_TRUE(t.venster.berichten.empty());
}

TEST(Werkbalk, SplineRechthoekGeweigerdLaatDeKnopLos) {
  Testeditor t;
  t.start();
  zetKromme(t, 0);
  t.venster.klikKnop("SplineRechthoek");
  ASSERT_EQ(t.venster.berichten.size(), 1u);
  EXPECT_EQ(t.venster.berichten[0].tekst, "Er moet minstens 1 punt staan");
  // After a refusal the button and the flag must agree that nothing is armed. A button left
  // pressed would promise a drag that does nothing.
  EXPECT_EQ(t.k->Tb.Buttons("SplineRechthoek").Value(), 0);
  EXPECT_FALSE(t.k->Rechthoek);
}

TEST(Werkbalk, SplineRechthoekZetHetPaneelEerstUit) {
  Testeditor t;
  t.start();
  zetKromme(t, 2);
  t.venster.klikKnop("MengFuncties");
  t.venster.klikKnop("SplineRechthoek");
  EXPECT_FALSE(t.k->mengstat);
  EXPECT_FALSE(t.k->mnt("mntBewerkenMengfuncties").Checked());
  EXPECT_TRUE(t.k->Rechthoek);
  // The rectangle drag that follows splits the curve.
  t.venster.doek.meldMouseDown(1, 0, 100, 500);
  t.venster.doek.meldMouseMove(1, 0, 500, 5000);
  t.venster.doek.meldMouseUp(1, 0, 500, 5000);
  EXPECT_TRUE(t.k->segment);
  EXPECT_FALSE(t.k->Rechthoek);
}

TEST(Werkbalk, SplineHelftZetHetPaneelUitEnHalveert) {
  Testeditor t;
  t.start();
  zetKromme(t, 2);
  t.venster.klikKnop("MengFuncties");
  t.venster.klikKnop("SplineHelft");
  EXPECT_FALSE(t.k->mengstat);
  EXPECT_FALSE(t.venster.mengpaneel.zichtbaar());
  EXPECT_EQ(t.k->Tb.Buttons("MengFuncties").Value(), 0);
  EXPECT_FALSE(t.k->Tb.Buttons("MengFuncties").Visible());
  // ord() is the index of the last piece, so 1 means that the curve now has two pieces.
  EXPECT_EQ(t.c().ord(), 1);
}

TEST(Werkbalk, MengFunctiesAanEnUitZoalsF3) {
  Testeditor t, f3;
  t.start();
  f3.start();
  zetKromme(t, 3);
  zetKromme(f3, 3);
  // Both rounds use the same two editors: the first switches the panel on, the second switches it
  // off again. The snapshots are compared after each round.
  for (bool aan : {true, false}) {
    t.venster.klikKnop("MengFuncties");
    f3.venster.kiesMenu("mntBewerkenMengfuncties");
    EXPECT_EQ(t.k->mengstat, aan);
    EXPECT_EQ(t.k->mnt("mntBewerkenMengfuncties").Checked(), aan);
    EXPECT_EQ(t.k->Tb.Buttons("MengFuncties").Value(), aan ? 1 : 0);
    EXPECT_EQ(t.venster.mengpaneel.zichtbaar(), aan);
    EXPECT_EQ(toestand(t), toestand(f3));
  }
}

TEST(Werkbalk, MengFunctiesOpEenGesplitsteKrommeGeweigerd) {
  // The menu mark is set by hand to either value before the click, so the test shows that the
  // refusal clears it and does not just toggle it.
  for (bool vinkje : {false, true}) {
    SCOPED_TRACE(vinkje);
    Testeditor t;
    t.start();
    zetKromme(t, 2);
    t.venster.kiesMenu("mntBewerkenSplineHelft");
    t.k->mnt("mntBewerkenMengfuncties").setChecked(vinkje);

    t.venster.klikKnop("MengFuncties");

    ASSERT_EQ(t.venster.berichten.size(), 1u);
    EXPECT_EQ(t.venster.berichten[0].tekst, "Deze functie kan niet bij segmenten opgeroepen worden");
    EXPECT_FALSE(t.venster.berichten[0].titel.has_value());
    EXPECT_FALSE(t.k->mengstat);
    // The mark is brought into line with mengstat, and so is the button the
    // click had pressed.
    EXPECT_FALSE(t.k->mnt("mntBewerkenMengfuncties").Checked());
    EXPECT_EQ(t.k->Tb.Buttons("MengFuncties").Value(), 0);
    EXPECT_FALSE(t.venster.mengpaneel.zichtbaar());
  }
}

TEST(Werkbalk, GraadOpEenOngesplitsteKrommeEindigtLos) {
  Testeditor t;
  t.start();
  zetKromme(t, 2);
  // Starts with the button pressed, so the 0 afterwards shows that it was really released.
  t.k->Tb.Buttons("Graad").setValue(1);
  t.venster.klikKnop("Graad");
  EXPECT_EQ(t.k->Tb.Buttons("Graad").Value(), 0);
  EXPECT_EQ(t.c().grd(), 3);
}

} // namespace
} // namespace kurvel::test
