/*
 * Tests the file commands: starting a new curve, opening, saving and closing. Dialog answers are
 * queued on the window before the menu command that asks for them, and the texts shown to the user
 * are collected in berichten. Results are checked against the curve, the history counters and the
 * bytes of real files below the test's own configuration directory. The history counts from 1, the
 * empty curve at start, and each point placed adds an entry. Several tests first move the state
 * away from its defaults, so that a reset, or the lack of one, can be seen.
 */
#include "Commandohulp.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kurvel::test {
namespace {

namespace fsys = std::filesystem;

// A split curve on the canvas: three points, halved into two pieces.
void maakGesplitsteKromme(Testeditor& t) {
  zetPunten(t, {{0, 0}, {1000, 0}, {1000, 1000}});
  t.venster.kiesMenu("mntBewerkenSplineHelft");
  // A failed ASSERT leaves only this helper, not the test that called it, so the caller still runs
  // on.
  ASSERT_TRUE(t.k->segment);
  // ord() is the index of the last piece: 0 for an unsplit curve, 1 for two pieces.
  ASSERT_EQ(t.c().ord(), 1);
}

// Saves through the menu and returns the path that was asked for. The answer must be queued before
// the command runs. When the name has no extension the file written has a longer name than the
// returned path, so callers must then build the real name themselves.
std::string bewaar(Testeditor& t, const std::string& naam) {
  const std::string pad = t.xdg.config() + "/" + naam;
  t.venster.bewaarAntwoorden.push_back(pad);
  t.venster.kiesMenu("mntBestandBewaren");
  return pad;
}

TEST(Nieuw, VanuitElkDetailniveau) {
  for (const char* menu : {"mntOptiesDetailLow", "mntOptiesDetailMedium", "mntOptiesDetailHigh"}) {
    SCOPED_TRACE(menu);
    Testeditor t;
    t.start();
    zetPunten(t, {{1000, 1000}, {2000, 3000}, {4000, 1000}});
    t.venster.kiesMenu(menu);
    t.venster.kiesMenu("mntBestandNieuw");
    EXPECT_EQ(detailmarks(t), "-M-");
    EXPECT_EQ(t.cast().STAP, 0.01);
  }
}

TEST(Nieuw, VerseKrommeEnAlleStandenTerug) {
  Testeditor t;
  t.start();
  t.zonderGelijkeSchaal();
  zetPunten(t, {{1000, 1000}, {2000, 3000}, {4000, 1000}});
  t.venster.kiesMenu("mntBewerkenMengfuncties");
  ASSERT_TRUE(t.venster.mengpaneel.zichtbaar());
  // Together with the panel above and the zoom below, this puts the panel, the print option and
  // the view in a state other than the default, so that each reset is visible.
  t.venster.kiesMenu("mntOptiesPrint");
  t.venster.kiesMenu("mntBeeldInzoemen");
  // Kept only to compare addresses later; it must not be dereferenced once New has replaced the
  // curve.
  const Coord* oud = t.k->c.get();
  const int versie = t.ops().versie;

  t.venster.kiesMenu("mntBestandNieuw");

  EXPECT_NE(t.k->c.get(), oud);
  // grd() is the number of points minus one, so -1 means an empty curve and 0 a single point.
  EXPECT_EQ(t.c().grd(), -1);
  EXPECT_EQ(t.c().ord(), 0);
  EXPECT_FALSE(t.k->mengstat);
  EXPECT_FALSE(t.venster.mengpaneel.zichtbaar());
  EXPECT_FALSE(t.k->segment);
  EXPECT_FALSE(t.k->printt);
  EXPECT_FALSE(t.k->mnt("mntOptiesPrint").Checked());
  EXPECT_FALSE(t.k->VerhoogGraad);
  EXPECT_EQ(t.k->Straal, 5);
  EXPECT_FLOAT_EQ(t.k->Doek.ScaleWidth(), 8760);
  EXPECT_FLOAT_EQ(t.k->Doek.ScaleLeft(), 0);
  // One history entry: the empty curve; its file holds no points.
  EXPECT_EQ(t.ops().versie, versie + 1);
  // The newest entry is also the current one, so there is nothing to redo.
  EXPECT_EQ(t.ops().maxversie, versie + 1);
  // Entry 1 is the empty curve recorded at start, which makes it the reference for the new entry.
  EXPECT_EQ(leesBytes(t.ops().entryPad(versie + 1)), leesBytes(t.ops().entryPad(1)));
  EXPECT_TRUE(t.k->Tb.Buttons("SplinePunt").Enabled());
  EXPECT_EQ(t.k->Tb.Buttons("SplinePunt").Value(), 0);
  // The canvas shows nothing but the cleared background.
  for (const auto& o : t.venster.doek.sindsCls())
    EXPECT_NE(o.soort, Tekenopdracht::Soort::Cirkel);
}

// The history still holds the curve before New, so Undo is enabled on the
// toolbar and in the menu, and brings it back.
TEST(Nieuw, UndoBlijftAanEnBereiktDeVorigeKromme) {
  Testeditor t;
  t.start();
  zetPunten(t, {{1000, 1000}, {2000, 3000}, {4000, 1000}});
  t.venster.kiesMenu("mntBestandNieuw");
  // Three points bring the history to entry 4 and New to entry 5. Undo has something to return to
  // as long as the current entry is above 1.
  ASSERT_GT(t.ops().versie, 1);
  EXPECT_TRUE(t.k->Tb.Buttons("undo").Enabled());
  EXPECT_TRUE(t.k->mnt("mntBewerkenUndo").Enabled());
  EXPECT_FALSE(t.k->Tb.Buttons("redo").Enabled());
  EXPECT_FALSE(t.k->mnt("mntBewerkenRedo").Enabled());

  t.venster.kiesMenu("mntBewerkenUndo");
  EXPECT_EQ(t.c().grd(), 2);
  EXPECT_EQ(t.c().Punten(2)->X, 4000);
  // Nothing has cleared this list, so it also shows that New asked no question about the unsaved
  // curve.
  EXPECT_TRUE(t.venster.berichten.empty());
}

TEST(Nieuw, StappenInVolgorde) {
  Testeditor t;
  t.start();
  zetPunten(t, {{1000, 1000}, {2000, 3000}, {4000, 1000}});
  t.venster.kiesMenu("mntOptiesDetailLow");
  t.venster.kiesMenu("mntOptiesPrint");
  // From here the log holds only what New itself does to the menu items and buttons.
  t.venster.bedieningslog.clear();

  t.venster.kiesMenu("mntBestandNieuw");

  const auto& log = t.venster.bedieningslog;
  // Gives the index of the first log line at or after vanaf that starts with begin, or -1 when
  // there is none. A vanaf of -1 becomes a huge unsigned index, so the loop is skipped and a
  // missing earlier step yields -1 again.
  auto plaats = [&](const std::string& begin, long vanaf = 0) {
    for (std::size_t i = static_cast<std::size_t>(vanaf); i < log.size(); ++i)
      if (log[i].rfind(begin, 0) == 0)
        return static_cast<long>(i);
    return -1L;
  };
  const long laag = plaats("mntOptiesDetailLow C=0");
  const long medium = plaats("mntOptiesDetailMedium C=1");
  const long print = plaats("mntOptiesPrint C=0");
  // The view reset redraws too; the redraw of the new model follows the flags.
  const long hertekend = plaats("Tb[redo]", print);
  // Only the first position needs its own check. Any later step that is missing has position -1
  // and breaks the chain of comparisons that follows.
  ASSERT_GE(laag, 0);
  EXPECT_LT(laag, medium);
  EXPECT_LT(medium, print);
  EXPECT_LT(print, hertekend);
  // The closing Tb[redo] line stands at size - 3. A position before it proves that an earlier
  // redraw wrote such a line as well.
  EXPECT_LT(hertekend, static_cast<long>(log.size()) - 3);
  // High's mark was not touched: the Low test succeeded.
  EXPECT_EQ(plaats("mntOptiesDetailHigh"), -1);
  // Last, the toolbar's split button, then the history's commands as the
  // new entry leaves them.
  ASSERT_GE(log.size(), 6u);
  EXPECT_EQ(log[log.size() - 6], "Tb[SplinePunt] E=1 V=0 Z=1");
  EXPECT_EQ(log[log.size() - 5], "Tb[SplinePunt] E=1 V=0 Z=1");
  EXPECT_EQ(log[log.size() - 4], "Tb[undo] E=1 V=0 Z=1");
  EXPECT_EQ(log[log.size() - 3], "Tb[redo] E=0 V=0 Z=1");
  EXPECT_EQ(log[log.size() - 2], "mntBewerkenUndo C=0 E=1");
  EXPECT_EQ(log[log.size() - 1], "mntBewerkenRedo C=0 E=0");
}

TEST(Nieuw, LaatOptiesEnPaneelvinkjeStaan) {
  Testeditor t;
  t.start();
  zetPunten(t, {{1000, 1000}, {2000, 3000}});
  t.venster.kiesMenu("mntBewerkenMengfuncties");
  t.venster.kiesMenu("mntOptiesSlepenDetail");
  t.venster.kiesMenu("mntOptiesSlepen2Punten");
  t.venster.kiesMenu("mntOptiesTekenVierkant");
  t.venster.kiesMenu("mntBeeldUitzoemen");
  // Set directly, without the toolbar button, to see that New leaves the flag alone.
  t.k->Rechthoek = true;

  t.venster.kiesMenu("mntBestandNieuw");

  EXPECT_EQ(t.k->Schaal, 2);
  EXPECT_TRUE(t.k->Rechthoek);
  EXPECT_FALSE(t.k->slependetail);
  EXPECT_FALSE(t.k->mnt("mntOptiesSlepenDetail").Checked());
  EXPECT_FALSE(t.k->beideslp);
  EXPECT_FALSE(t.k->mnt("mntOptiesSlepen2Punten").Checked());
  EXPECT_FALSE(t.k->tekenvierkant);
  EXPECT_FALSE(t.k->mnt("mntOptiesTekenVierkant").Checked());
  // The panel is off, but its mark and button are left as they were.
  EXPECT_FALSE(t.k->mengstat);
  EXPECT_TRUE(t.k->mnt("mntBewerkenMengfuncties").Checked());
  // The button stays pressed although the panel itself is hidden; code that reads the button's
  // value cannot conclude from it that the panel is showing.
  EXPECT_EQ(t.k->Tb.Buttons("MengFuncties").Value(), 1);
}

TEST(Nieuw, EenGewapendeRechthoekOpHetLegeDoekFaaltNiet) {
  Testeditor t;
  t.start();
  zetPunten(t, {{1000, 1000}, {2000, 3000}, {4000, 1000}});
  t.venster.klikKnop("SplineRechthoek");
  ASSERT_TRUE(t.k->Rechthoek);
  t.venster.kiesMenu("mntBestandNieuw");
  // A complete drag over the empty canvas. It must neither place a point nor split anything, since
  // there is no curve to cut.
  t.venster.doek.meldMouseDown(1, 0, 500, 500);
  t.venster.doek.meldMouseMove(1, 0, 3000, 3000);
  t.venster.doek.meldMouseUp(1, 0, 3000, 3000);
  EXPECT_EQ(t.c().grd(), -1);
  EXPECT_FALSE(t.k->segment);
  // The next click adds a point as usual once the rectangle is disarmed.
  t.venster.klikKnop("SplineRechthoek");
  t.klik(1000, 1000);
  EXPECT_EQ(t.c().grd(), 0);
}

TEST(Openen, GeannuleerdZetHetBeeldTerugEnLaatDeKrommeStaan) {
  Testeditor t;
  t.start();
  t.zonderGelijkeSchaal();
  zetPunten(t, {{1000, 1000}, {2000, 3000}, {4000, 1000}});
  t.venster.kiesMenu("mntBeeldInzoemen");
  // Confirms that the zoom changed the radius, so the 5 expected later can only come from a reset.
  ASSERT_EQ(t.k->Straal, 2);
  const int versie = t.ops().versie;
  t.venster.keuzeAntwoorden.push_back(1); // the unsaved curve: Niet bewaren
  // An empty optional stands for a dialog closed without a choice.
  t.venster.openAntwoorden.push_back(std::nullopt);

  t.venster.kiesMenu("mntBestandOpenen");

  EXPECT_TRUE(t.venster.openAntwoorden.empty()); // the dialog was shown
  // The view returns to normal even though no file was opened; only the curve and its history are
  // left alone.
  EXPECT_FLOAT_EQ(t.k->Doek.ScaleLeft(), 0);
  EXPECT_FLOAT_EQ(t.k->Doek.ScaleWidth(), 8760);
  EXPECT_EQ(t.k->Straal, 5);
  EXPECT_EQ(t.c().grd(), 2);
  EXPECT_EQ(t.ops().versie, versie);
  EXPECT_EQ(t.ops().maxversie, versie);
  ASSERT_EQ(t.venster.berichten.size(), 1u); // only the question
  EXPECT_EQ(t.venster.berichten[0].tekst, Document::Vraag);
}

TEST(Openen, GeannuleerdNaEenEerdereKeuzeOpentNietsOpnieuw) {
  Testeditor t;
  t.start();
  zetPunten(t, {{1000, 1000}, {2000, 3000}});
  const std::string pad = bewaar(t, "twee.kvl");
  t.venster.openAntwoorden.push_back(pad);
  t.venster.kiesMenu("mntBestandOpenen");
  // The chosen path stays behind in the dialog object. A cancelled dialog must not be mistaken for
  // choosing that path again.
  ASSERT_EQ(t.k->CD.FileName, pad);
  // The third point makes the curve differ from the saved file, so reopening it by mistake would
  // show as grd() 1.
  t.klik(4000, 1000);
  ASSERT_EQ(t.c().grd(), 2);
  const int versie = t.ops().versie;

  // A cancelled dialog can answer with no value or with an empty string, and both must count as no
  // choice.
  for (auto antwoord : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
    t.venster.keuzeAntwoorden.push_back(1);
    t.venster.openAntwoorden.push_back(antwoord);
    t.venster.kiesMenu("mntBestandOpenen");
    EXPECT_EQ(t.c().grd(), 2);
    EXPECT_EQ(t.ops().versie, versie);
  }
}

TEST(Openen, GesplitstBestandHerstartDeGeschiedenis) {
  Testeditor t;
  t.start();
  maakGesplitsteKromme(t);
  const std::string pad = bewaar(t, "gesplitst.kvl");
  // Clears the split state, so that finding pieces after opening proves they came from the file.
  t.venster.kiesMenu("mntBestandNieuw");
  ASSERT_FALSE(t.k->segment);
  t.venster.openAntwoorden.push_back(pad);

  t.venster.kiesMenu("mntBestandOpenen");

  EXPECT_TRUE(t.k->segment);
  EXPECT_EQ(t.c().ord(), 1);
  // Opening starts the history over: entry 1 is the empty curve and entry 2 the opened one,
  // whatever was recorded before.
  EXPECT_EQ(t.ops().versie, 2);
  EXPECT_EQ(t.ops().maxversie, 2);
  // Entry 2 holds the opened curve exactly as the file does.
  EXPECT_EQ(leesBytes(t.ops().entryPad(2)), leesBytes(pad));
  // Drawn as pieces, with the history buttons of entry 2 of 2.
  EXPECT_FALSE(t.k->mnt("mntBewerkenDelete").Enabled());
  EXPECT_FALSE(t.k->Tb.Buttons("MengFuncties").Visible());
  EXPECT_TRUE(t.k->Tb.Buttons("undo").Enabled());
  EXPECT_FALSE(t.k->Tb.Buttons("redo").Enabled());
  EXPECT_TRUE(t.venster.berichten.empty());
  // Undo goes back to the empty curve of entry 1.
  t.venster.kiesMenu("mntBewerkenUndo");
  EXPECT_EQ(t.c().grd(), -1);
  EXPECT_FALSE(t.k->segment);
}

TEST(Openen, OngesplitstBestandTekentAlsEenKromme) {
  Testeditor t;
  t.start();
  zetPunten(t, {{1000, 1000}, {2000, 3000}, {4000, 1000}});
  const std::string pad = bewaar(t, "drie.kvl");
  t.venster.kiesMenu("mntBestandNieuw");
  // The second New pushes the history to entry 6 (1 at start, 3 points, 2 times New), so ending at
  // 2 can only mean a restart.
  t.venster.kiesMenu("mntBestandNieuw");
  t.venster.doek.wis();
  t.venster.openAntwoorden.push_back(pad);

  t.venster.kiesMenu("mntBestandOpenen");

  EXPECT_FALSE(t.k->segment);
  EXPECT_EQ(t.c().grd(), 2);
  EXPECT_EQ(t.ops().versie, 2);
  EXPECT_EQ(t.ops().maxversie, 2);
  EXPECT_TRUE(t.k->mnt("mntBewerkenDelete").Enabled());
  EXPECT_EQ(krommelijnen(t.venster.doek), 101);
}

TEST(Openen, BeschadigdBestandLaatKrommeEnGeschiedenisOngemoeid) {
  const std::vector<std::vector<std::uint8_t>> inhouden = {
      {0x01, 0x02, 0x03},                   // shorter than one record
      {0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0}, // an absurd degree
      {},                                   // empty
  };
  for (const auto& inhoud : inhouden) {
    SCOPED_TRACE(inhoud.size());
    Testeditor t;
    t.start();
    zetPunten(t, {{1000, 1000}, {2000, 3000}, {4000, 1000}});
    // Leaves the current entry at 3 and the last at 4. With those two apart, the test also notices
    // when a failed open throws away the entries that Redo needs.
    t.venster.kiesMenu("mntBewerkenUndo");
    const int versie = t.ops().versie, maxversie = t.ops().maxversie;
    const std::string pad = t.xdg.config() + "/kapot.kvl";
    schrijfBytes(pad, inhoud);
    t.venster.keuzeAntwoorden.push_back(1);
    t.venster.openAntwoorden.push_back(pad);

    t.venster.kiesMenu("mntBestandOpenen");

    // The question about the changed curve, then the reader's message.
    ASSERT_EQ(t.venster.berichten.size(), 2u);
    EXPECT_NE(t.venster.berichten[1].tekst.find("kapot.kvl"), std::string::npos);
    // Two points, the state after the undo; the file's contents have replaced nothing.
    EXPECT_EQ(t.c().grd(), 1);
    EXPECT_EQ(t.c().Punten(1)->Y, 3000);
    EXPECT_FALSE(t.k->segment);
    EXPECT_EQ(t.ops().versie, versie);
    EXPECT_EQ(t.ops().maxversie, maxversie);
    // Redo still reaches the state after it.
    t.venster.kiesMenu("mntBewerkenRedo");
    EXPECT_EQ(t.c().grd(), 2);
  }
}

TEST(Openen, OntbrekendBestandMeldtHetEnVerandertNiets) {
  Testeditor t;
  t.start();
  zetPunten(t, {{1000, 1000}, {2000, 3000}});
  const int versie = t.ops().versie;
  t.venster.openAntwoorden.push_back(t.xdg.config() + "/bestaat-niet.kvl");
  t.venster.kiesMenu("mntBestandOpenen");
  EXPECT_EQ(t.venster.berichten.size(), 1u);
  EXPECT_EQ(t.c().grd(), 1);
  EXPECT_EQ(t.ops().versie, versie);
}

// A file of another format, whatever its name, is refused by what it holds,
// and the message says what that is.
TEST(Openen, EenBestandVanEenAndereSoortWordtGenoemd) {
  struct Geval {
    std::string inhoud;
    const char* melding;
  };
  const Geval gevallen[] = {
      {"<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"><path d=\"M0 0L1 1\"/></svg>\n",
       " is geen geldig kurvelbestand maar een SVG-afbeelding; die leest Bestand > Importeren... in."},
      {"%PDF-1.4\n%\xE2\xE3\n", " is geen geldig kurvelbestand maar een PDF-document."},
      {"stuk,index,X,Y\n0,0,1,2\n", " is geen geldig kurvelbestand."},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.melding);
    Testeditor t;
    t.start();
    // The name has the editor's own extension in each case, so it is the contents that decide.
    const std::string pad = t.xdg.config() + "/kromme.kvl";
    schrijfBytes(pad, std::vector<std::uint8_t>(g.inhoud.begin(), g.inhoud.end()));
    t.venster.openAntwoorden.push_back(pad);
    t.venster.kiesMenu("mntBestandOpenen");
    // The curve is still empty and unchanged, so no question about saving comes first and the
    // refusal is the only message.
    ASSERT_EQ(t.venster.berichten.size(), 1u);
    EXPECT_EQ(t.venster.berichten[0].tekst, "Het bestand " + pad + g.melding);
    EXPECT_EQ(t.c().grd(), -1);
    // A refused file must not leave its name in the title.
    EXPECT_EQ(t.venster.titel, "Kurvel");
  }
}

TEST(Bewaren, SchrijftAlleenHetBestand) {
  Testeditor t;
  t.start();
  maakGesplitsteKromme(t);
  const int versie = t.ops().versie;
  t.venster.doek.wis();
  // With the drawing and the control log both emptied, the checks below show that saving redraws
  // nothing and touches no button or menu item.
  t.venster.bedieningslog.clear();

  const std::string pad = bewaar(t, "stukken.kvl");

  // The file holds what the current history entry holds.
  ASSERT_FALSE(leesBytes(pad).empty());
  // A saved file and a history entry share one format, so they can be compared byte for byte.
  EXPECT_EQ(leesBytes(pad), leesBytes(t.ops().entryPad(versie)));
  EXPECT_EQ(t.ops().versie, versie);
  EXPECT_TRUE(t.venster.doek.opdrachten.empty());
  EXPECT_TRUE(t.venster.bedieningslog.empty());
  EXPECT_TRUE(t.venster.berichten.empty());
}

TEST(Bewaren, GeannuleerdNaEenEerdereKeuzeSchrijftNiets) {
  Testeditor t;
  t.start();
  zetPunten(t, {{1000, 1000}, {2000, 3000}});
  const std::string pad = bewaar(t, "eerder.kvl");
  const auto eerst = leesBytes(pad);
  ASSERT_FALSE(eerst.empty());
  // Changes the curve after saving, so an unwanted write to the earlier path would alter the
  // bytes.
  t.klik(4000, 1000);

  for (auto antwoord : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
    t.venster.bewaarAntwoorden.push_back(antwoord);
    t.venster.kiesMenu("mntBestandBewaren");
    EXPECT_EQ(leesBytes(pad), eerst);
  }
  // An empty answer with the extension added would become this name.
  EXPECT_FALSE(fsys::exists(t.xdg.config() + "/.kvl"));
}

// The extension is added only when the last part of the path has none. "kromme.dat" is kept as it
// is, and the dot in "map.d/kromme" belongs to the directory, so that name does get .kvl.
TEST(Bewaren, ZonderExtensieKrijgtDeNaamKvl) {
  struct Geval {
    const char* gekozen;
    const char* geschreven;
  };
  const Geval gevallen[] = {
      {"kromme", "kromme.kvl"},
      {"kromme.kvl", "kromme.kvl"},
      {"kromme.dat", "kromme.dat"},
      {"map.d/kromme", "map.d/kromme.kvl"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.gekozen);
    Testeditor t;
    t.start();
    // The directory has to be there already, because saving does not create one.
    fsys::create_directories(t.xdg.config() + "/map.d");
    zetPunten(t, {{1000, 1000}, {2000, 3000}});
    bewaar(t, g.gekozen);
    const std::string geschreven = t.xdg.config() + "/" + g.geschreven;
    EXPECT_TRUE(fsys::exists(geschreven));
    EXPECT_EQ(t.k->CD.FileName, geschreven);
    if (std::string(g.gekozen) != g.geschreven) {
      // The name without extension must not be written alongside the completed one.
      EXPECT_FALSE(fsys::exists(t.xdg.config() + "/" + g.gekozen));
    }
    // What was written opens again as the same curve.
    t.venster.kiesMenu("mntBestandNieuw");
    t.venster.openAntwoorden.push_back(geschreven);
    t.venster.kiesMenu("mntBestandOpenen");
    EXPECT_EQ(t.c().grd(), 1);
    EXPECT_EQ(t.c().Punten(1)->Y, 3000);
  }
}

TEST(Bewaren, OnschrijfbaarPadGeeftEenMeldingEnVerandertNiets) {
  Testeditor t;
  t.start();
  zetPunten(t, {{1000, 1000}, {2000, 3000}});
  const int versie = t.ops().versie;
  t.venster.bewaarAntwoorden.push_back(t.xdg.config() + "/bestaat-niet/kromme.kvl");
  t.venster.kiesMenu("mntBestandBewaren");
  ASSERT_EQ(t.venster.berichten.size(), 1u);
  EXPECT_FALSE(t.venster.berichten[0].tekst.empty());
  EXPECT_EQ(t.c().grd(), 1);
  EXPECT_EQ(t.ops().versie, versie);
  // A failed save leaves no trace, not even the missing directory.
  EXPECT_FALSE(fsys::exists(t.xdg.config() + "/bestaat-niet"));
}

TEST(Bewaren, EenMapAlsNaamSchrijftGeenVerborgenBestand) {
  Testeditor t;
  t.start();
  fsys::create_directories(t.xdg.config() + "/map");
  zetPunten(t, {{1000, 1000}, {2000, 3000}});
  // The path ends in a slash and so has no file name. Adding the extension to it would give
  // "map/.kvl", a hidden file on Unix that the user never chose.
  bewaar(t, "map/");
  EXPECT_EQ(t.venster.berichten.size(), 1u);
  EXPECT_FALSE(fsys::exists(t.xdg.config() + "/map/.kvl"));
  EXPECT_TRUE(fsys::is_directory(t.xdg.config() + "/map"));
}

TEST(Afsluiten, SluitBeideVensters) {
  // Closing through the window manager and choosing Exit must have the same effect, including the
  // question about unsaved work.
  for (bool viaVensterbeheer : {false, true}) {
    SCOPED_TRACE(viaVensterbeheer);
    Testeditor t;
    t.start();
    zetPunten(t, {{1000, 1000}});
    // Opens the second window first, so that its closing can be observed.
    t.venster.kiesMenu("mntOptiesKleuren");
    ASSERT_TRUE(t.instellingen.getoond);
    const int versie = t.ops().versie;
    // The one point placed above is unsaved, so closing asks first and needs this answer ready.
    t.venster.keuzeAntwoorden.push_back(1); // Niet bewaren
    if (viaVensterbeheer)
      t.venster.vraagSluiten();
    else
      t.venster.kiesMenu("mntBestandExit");
    EXPECT_TRUE(t.venster.gesloten);
    EXPECT_FALSE(t.instellingen.getoond);
    EXPECT_EQ(t.ops().versie, versie);
    ASSERT_EQ(t.venster.berichten.size(), 1u);
    EXPECT_EQ(t.venster.berichten[0].tekst, Document::Vraag);
  }
}

} // namespace
} // namespace kurvel::test
