/*
 * Drives a headless editor with mouse events and menu names to check inserting, deleting and
 * typing the coordinates of control points. A test starts a fresh Testeditor, lays down its
 * points, notes the history version and then makes its gesture. Afterwards it compares the points,
 * the version counters, the messages and the mode text with what that gesture should leave. Tests
 * on pieces start from a halved cubic. Answers for the coordinate dialog wait in a queue, so they
 * have to be pushed before the click that opens it.
 */
#include "Commandohulp.h"
#include "persistence/Modeltoestand.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kurvel::test {
namespace {

// Goes in as the shift argument of the mouse events, where a plain click passes 0.
constexpr int Ctrl = 2;

// Press and release share one position with no move in between, so the editor sees a click and not
// a drag.
void ctrlLinks(Testeditor& t, float x, float y) {
  t.venster.doek.meldMouseDown(1, Ctrl, x, y);
  t.venster.doek.meldMouseUp(1, Ctrl, x, y);
}

void ctrlRechts(Testeditor& t, float x, float y) {
  t.venster.doek.meldMouseDown(2, Ctrl, x, y);
  t.venster.doek.meldMouseUp(2, Ctrl, x, y);
}

// A whole click comes first, so its effect, an added point, is already in the model and the
// history when the double click arrives. No second press is sent, just the double click and its
// release.
void dubbelklik(Testeditor& t, float x, float y) {
  t.klik(x, y);
  t.venster.doek.meldDblClick(1, 0, x, y);
  t.venster.doek.meldMouseUp(1, 0, x, y);
}

// The degree is one less than the number of points, hence the <=. An empty curve has degree -1:
// the loop does not run and the result is empty.
std::vector<Punt> punten(Testeditor& t) {
  std::vector<Punt> uit;
  for (int i = 0; i <= t.c().grd(); ++i)
    uit.push_back(*t.c().Punten(i));
  return uit;
}

// Returns a copy, so points taken before a command can be compared with those after it.
std::vector<Punt> stukpunten(Testeditor& t, int j) {
  return t.c().stuk(j).punten;
}

// The bytes have the same form as a history entry on disk, so they can be compared with each other
// and with the file at entryPad.
std::vector<std::uint8_t> toestand(Testeditor& t) {
  return codeer(t.ops().beschrijving());
}

// A cubic halved: piece 0 (0,0) (0,1500) (750,2250) (1500,2250), piece 1
// (1500,2250) (2250,2250) (3000,1500) (3000,0).
void zetGehalveerdeKubiek(Testeditor& t) {
  // Halving takes midpoints: (0,3000) and (3000,3000) give (1500,3000), and that with (3000,1500)
  // gives (2250,2250), the inner point checked below. An ASSERT here leaves this helper alone; the
  // calling test carries on with the failure recorded.
  zetPunten(t, {{0, 0}, {0, 3000}, {3000, 3000}, {3000, 0}});
  t.venster.kiesMenu("mntBewerkenSplineHelft");
  ASSERT_TRUE(t.k->segment);
  ASSERT_EQ(t.c().ord(), 1);
  ASSERT_EQ(stukpunten(t, 1)[1], (Punt{2250, 2250}));
}

// An open polygon: one horizontal and one vertical edge that meet at (1000,0), with no edge from
// the last point back to the first.
const std::vector<Punt> Driehoek = {{0, 0}, {1000, 0}, {1000, 1000}};

TEST(PuntInvoegen, TussenDeBurenVanDeDichtsteZijde) {
  struct Geval {
    const char* naam;
    std::vector<Punt> vooraf;
    Punt klik;
    std::vector<Punt> verwacht;
  };
  // The first two clicks lie 100 from the edge they should hit and much further from the other:
  // (500,100) is 500 from the vertical edge, (1100,600) about 608 from the horizontal one. With
  // fewer than two points there is no edge to choose, and the click is appended.
  const std::vector<Geval> gevallen = {
      {"op de eerste zijde", Driehoek, {500, 100}, {{0, 0}, {500, 100}, {1000, 0}, {1000, 1000}}},
      {"op de tweede zijde", Driehoek, {1100, 600}, {{0, 0}, {1000, 0}, {1100, 600}, {1000, 1000}}},
      // Beyond the last point the last edge is nearest: the point goes
      // before the end point, not after it.
      {"voorbij het eindpunt", Driehoek, {1000, 1500}, {{0, 0}, {1000, 0}, {1000, 1500}, {1000, 1000}}},
      // Both edges are as near at their shared corner: the first one wins.
      {"op een hoek", Driehoek, {1000, 0}, {{0, 0}, {1000, 0}, {1000, 0}, {1000, 1000}}},
      {"een punt zonder zijde", {{100, 100}}, {900, 900}, {{100, 100}, {900, 900}}},
      {"een lege kromme", {}, {300, 400}, {{300, 400}}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Testeditor t;
    t.start();
    zetPunten(t, g.vooraf);
    // Read after the setup, so that the difference below counts the insertion alone.
    const int versie = t.ops().versie;
    ctrlLinks(t, g.klik.X, g.klik.Y);
    EXPECT_EQ(punten(t), g.verwacht);
    EXPECT_EQ(t.ops().versie, versie + 1);
    // The new entry is also the newest, so nothing is left to redo.
    EXPECT_EQ(t.ops().maxversie, versie + 1);
    EXPECT_TRUE(t.venster.berichten.empty());
    // Redrawn with the new point.
    std::size_t schijven = 0;
    // One disc is drawn per control point. Counting from the last clear leaves out the discs of
    // earlier drawings; the comparison adds 1 for a circle and 0 for any other call.
    for (const auto& o : t.venster.doek.sindsCls())
      schijven += o.soort == Tekenopdracht::Soort::Cirkel;
    EXPECT_EQ(schijven, g.verwacht.size());
  }
}

TEST(PuntInvoegen, HetMenuWachtOpEenKlikEnGeldtVoorEenKlik) {
  Testeditor t;
  t.start();
  zetPunten(t, Driehoek);
  // Armed from the menu, a plain click does what Ctrl with the left button does without it.
  t.venster.kiesMenu("mntBewerkenPuntInvoegen");
  EXPECT_EQ(
      t.venster.modus,
      "Punt invoegen: klik waar het nieuwe punt in de controlepolygoon moet komen  (Esc: terug naar punten zetten)");
  EXPECT_EQ(t.venster.doek.MousePointer(), Oppervlak::Muisaanwijzer::Kruis);
  t.klik(500, 100);
  EXPECT_EQ(punten(t), (std::vector<Punt>{{0, 0}, {500, 100}, {1000, 0}, {1000, 1000}}));
  EXPECT_EQ(t.venster.modus, "");
  // The next click adds at the end again.
  t.klik(2000, 2000);
  // Had the mode stayed armed, this click would have gone before the end point and (1000,1000)
  // would still be last.
  EXPECT_EQ(punten(t).back(), (Punt{2000, 2000}));

  // Another command disarms it.
  t.venster.kiesMenu("mntBewerkenPuntInvoegen");
  // A command that has nothing to do with points is enough. If insertion were still armed,
  // (3000,3000) would land before (2000,2000), and back() would show that.
  t.venster.kiesMenu("mntOptiesPrint");
  t.klik(3000, 3000);
  EXPECT_EQ(punten(t).back(), (Punt{3000, 3000}));
}

TEST(PuntInvoegen, InHetStukDatDeZijdeHeeft) {
  Testeditor t;
  t.start();
  zetGehalveerdeKubiek(t);
  const std::vector<Punt> stuk0 = stukpunten(t, 0);
  const int versie = t.ops().versie;
  // On the first edge of piece 1; piece 0's nearest edge is 375 away.
  ctrlLinks(t, 1875, 2250);
  EXPECT_EQ(stukpunten(t, 1), (std::vector<Punt>{{1500, 2250}, {1875, 2250}, {2250, 2250}, {3000, 1500}, {3000, 0}}));
  // Five points make degree 4 for this piece. grd() stays 3, so it does not follow the degree of a
  // single piece.
  EXPECT_EQ(t.c().SPGrd(1), 4);
  EXPECT_EQ(stukpunten(t, 0), stuk0);
  EXPECT_EQ(t.c().grd(), 3);
  EXPECT_EQ(t.ops().versie, versie + 1);
  EXPECT_TRUE(t.k->segment);
}

// Takes the first, the middle and the last point in turn. The click is 10 off in both directions,
// about 14 from its target and over 900 from the others, so it need not hit the point exactly.
TEST(PuntVerwijderen, HetDichtstePuntOpElkePlaats) {
  for (int weg = 0; weg < 3; ++weg) {
    SCOPED_TRACE(weg);
    Testeditor t;
    t.start();
    zetPunten(t, Driehoek);
    const int versie = t.ops().versie;
    ctrlRechts(t, Driehoek[weg].X + 10, Driehoek[weg].Y + 10);
    std::vector<Punt> verwacht = Driehoek;
    verwacht.erase(verwacht.begin() + weg);
    EXPECT_EQ(punten(t), verwacht);
    EXPECT_EQ(t.ops().versie, versie + 1);
    EXPECT_TRUE(t.venster.berichten.empty());
  }
}

TEST(PuntVerwijderen, TotDeKrommeLeegIsEnHetMenu) {
  Testeditor t;
  t.start();
  zetPunten(t, {{100, 100}});
  t.venster.kiesMenu("mntBewerkenPuntVerwijderen");
  EXPECT_EQ(t.venster.modus, "Punt verwijderen: klik bij het punt dat weg moet  (Esc: terug naar punten zetten)");
  // Far from the one point there is: deletion takes the nearest point, whatever the distance. The
  // curve is then empty, which is degree -1.
  t.klik(5000, 5000);
  EXPECT_EQ(t.c().grd(), -1);
  EXPECT_EQ(t.venster.modus, "");
  // A right press without Ctrl after it is a drag again, not a deletion.
  zetPunten(t, {{100, 100}, {200, 200}});
  t.sleepRechts(200, 200, 300, 300);
  EXPECT_EQ(punten(t), (std::vector<Punt>{{100, 100}, {300, 300}}));
}

TEST(PuntVerwijderen, EenPuntBinnenEenStuk) {
  Testeditor t;
  t.start();
  zetGehalveerdeKubiek(t);
  const int versie = t.ops().versie;
  // The click is 10 from the inner point (2250,2250), while the shared end point is 750 away.
  // Three points remain, so piece 1 drops to degree 2 and piece 0 keeps its 3.
  ctrlRechts(t, 2250, 2260);
  EXPECT_EQ(stukpunten(t, 1), (std::vector<Punt>{{1500, 2250}, {3000, 1500}, {3000, 0}}));
  EXPECT_EQ(t.c().SPGrd(1), 2);
  EXPECT_EQ(t.c().SPGrd(0), 3);
  EXPECT_EQ(t.ops().versie, versie + 1);
}

// Each refusal: its message, and the model, the flag and the history as
// they were.
TEST(Puntcommandos, WeigeringenLatenAllesZoalsHetWas) {
  struct Geval {
    const char* naam;
    std::function<void(Testeditor&)> vooraf;
    std::function<void(Testeditor&)> doe;
    std::string melding;
  };
  // Degree 99 means 100 points, exactly the maximum named in the message.
  auto honderdPunten = [](Testeditor& t) { zetKromme(t, 99); };
  // Ten insertions raise piece 1 from degree 3 to 13, its limit. They all use the same spot, so
  // coinciding points are accepted. The ASSERT leaves just this lambda.
  auto stukTotDeGrens = [](Testeditor& t) {
    zetGehalveerdeKubiek(t);
    for (int i = 0; i < 10; ++i)
      ctrlLinks(t, 1875, 2250);
    ASSERT_EQ(t.c().SPGrd(1), 13);
  };
  // The two menu cases are refused as soon as the command is chosen, with no click after it. The
  // last two differ in their message: (1500,2250) belongs to both pieces, (0,0) to one.
  const std::vector<Geval> gevallen = {
      {"invoegen bij 100 punten", honderdPunten, [](Testeditor& t) { ctrlLinks(t, 500, 2000); },
       "Het maximaal aantal knooppunten is: 100"},
      {"invoegen in een stuk op de grens", stukTotDeGrens, [](Testeditor& t) { ctrlLinks(t, 1875, 2250); },
       "De verhooging van de graad kan maximaal gaan tot: 13"},
      {"verwijderen zonder punten", [](Testeditor&) {}, [](Testeditor& t) { ctrlRechts(t, 10, 10); },
       "Er zijn geen knooppunten meer"},
      {"verwijderen zonder punten uit het menu", [](Testeditor&) {},
       [](Testeditor& t) { t.venster.kiesMenu("mntBewerkenPuntVerwijderen"); }, "Er zijn geen knooppunten meer"},
      {"coordinaten zonder punten uit het menu", [](Testeditor&) {},
       [](Testeditor& t) { t.venster.kiesMenu("mntBewerkenCoordinaten"); }, "Er zijn geen knooppunten meer"},
      {"een eindpunt van twee stukken", zetGehalveerdeKubiek, [](Testeditor& t) { ctrlRechts(t, 1500, 2250); },
       "Dit punt is het eindpunt van twee splines en kan niet verwijderd worden."},
      {"het begin van de keten", zetGehalveerdeKubiek, [](Testeditor& t) { ctrlRechts(t, 0, 0); },
       "Een eindpunt van een spline kan niet verwijderd worden."},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Testeditor t;
    t.start();
    g.vooraf(t);
    const Modeltoestand voor = Modeltoestand::van(*t.k);
    const int versie = t.ops().versie, maxversie = t.ops().maxversie;
    // Drops whatever the setup reported, so that the count below is of the refusal alone.
    t.venster.berichten.clear();
    g.doe(t);
    ASSERT_EQ(t.venster.berichten.size(), 1u);
    EXPECT_EQ(t.venster.berichten[0].tekst, g.melding);
    EXPECT_EQ(t.venster.berichten[0].titel, std::optional<std::string>("Kurvel"));
    EXPECT_EQ(Modeltoestand::van(*t.k), voor);
    EXPECT_EQ(t.ops().versie, versie);
    EXPECT_EQ(t.ops().maxversie, maxversie);
    // A refused command leaves no mode armed. With pieces the hint of the splitting mode shows,
    // otherwise the line is empty.
    EXPECT_EQ(t.venster.modus,
              t.k->segment
                  ? "Splitsen: klik op de kromme waar ze gesplitst moet worden  (Esc: terug naar punten zetten)"
                  : "");
  }
}

// Each change is one history entry holding exactly the new state; undo
// gives back the bytes of the state before, redo those after.
TEST(Puntcommandos, EenGeschiedenisstapDieOngedaanEnOverGedaanWordt) {
  struct Geval {
    const char* naam;
    bool stukken;
    std::function<void(Testeditor&)> doe;
  };
  const std::vector<Geval> gevallen = {
      {"invoegen", false, [](Testeditor& t) { ctrlLinks(t, 500, 100); }},
      {"verwijderen", false, [](Testeditor& t) { ctrlRechts(t, 1000, 0); }},
      {"coordinaten", false,
       [](Testeditor& t) {
         // Pushed before the click, since the dialog opens during it and takes its answer from
         // this queue.
         t.venster.coordinaatAntwoorden.push_back(Coordinaatteksten{"1234.5", "-20"});
         t.venster.kiesMenu("mntBewerkenCoordinaten");
         t.klik(1000, 10);
       }},
      {"invoegen in een stuk", true, [](Testeditor& t) { ctrlLinks(t, 1875, 2250); }},
      {"verwijderen uit een stuk", true, [](Testeditor& t) { ctrlRechts(t, 0, 1500); }},
      {"coordinaten van een verbinding", true,
       [](Testeditor& t) {
         t.venster.coordinaatAntwoorden.push_back(Coordinaatteksten{"1600", "2300"});
         t.venster.kiesMenu("mntBewerkenCoordinaten");
         t.klik(1500, 2250);
       }},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Testeditor t;
    t.start();
    if (g.stukken)
      zetGehalveerdeKubiek(t);
    else
      zetPunten(t, Driehoek);
    const int v = t.ops().versie;
    const std::vector<std::uint8_t> voor = toestand(t);
    g.doe(t);
    // Fatal, because the entry file for v + 1 is read further on.
    ASSERT_EQ(t.ops().versie, v + 1);
    const std::vector<std::uint8_t> na = toestand(t);
    EXPECT_NE(na, voor);
    EXPECT_EQ(leesBytes(t.ops().entryPad(v + 1)), na);

    t.venster.kiesMenu("mntBewerkenUndo");
    EXPECT_EQ(toestand(t), voor);
    // The entry before the change must still hold its old bytes; the command may add an entry but
    // not rewrite this one.
    EXPECT_EQ(leesBytes(t.ops().entryPad(v)), voor);
    t.venster.kiesMenu("mntBewerkenRedo");
    EXPECT_EQ(toestand(t), na);
    EXPECT_TRUE(t.venster.berichten.empty());
  }
}

TEST(Coordinaten, DeDialoogToontEnNeemtDeWaarden) {
  Testeditor t;
  t.start();
  zetPunten(t, {{0, 0}, {100, 0}, {100, 100}});
  t.venster.kiesMenu("mntBewerkenVerhoogGraad"); // point 1 becomes (66.666664, 0)
  // Spaces around and inside the number are dropped, and &H marks a hexadecimal value: the point
  // becomes (1234.5, 16).
  t.venster.coordinaatAntwoorden.push_back(Coordinaatteksten{" 1 234.5 ", "&H10"});
  t.venster.kiesMenu("mntBewerkenCoordinaten");
  EXPECT_EQ(t.venster.modus,
            "Coördinaten: klik bij het punt waarvan u de coördinaten wilt invullen  (Esc: terug naar punten zetten)");
  // About 8 from point 1 at (66.666664, 0) and about 60 from point 0, so point 1 is the one asked
  // about.
  t.klik(60, 5);
  ASSERT_EQ(t.venster.coordinaatVragen.size(), 1u);
  // Prefilled in the program's decimal separator (a comma here).
  EXPECT_EQ(t.venster.coordinaatVragen[0], (Coordinaatteksten{"66,666664", "0"}));
  EXPECT_EQ(*t.c().Punten(1), (Punt{1234.5f, 16}));
  EXPECT_EQ(t.venster.modus, "");
}

TEST(Coordinaten, FouteWaardenKrijgenEenMeldingEnDeDialoogOpnieuw) {
  struct Geval {
    const char* x;
    const char* y;
    std::string melding;
  };
  // A comma and a point in one number are refused rather than read as a thousand. 1e999, too large
  // for a double, is reported as out of range and not as unreadable. The range check sees the half
  // in -1000000.5. The message quotes the text as typed.
  const std::vector<Geval> gevallen = {
      {"abc", "0", "De waarde \"abc\" voor X is geen getal (met een punt of een komma als decimaalteken)."},
      {"1,000.5", "0", "De waarde \"1,000.5\" voor X is geen getal (met een punt of een komma als decimaalteken)."},
      {"0", "", "De waarde \"\" voor Y is geen getal (met een punt of een komma als decimaalteken)."},
      {"2e7", "0", "De waarde \"2e7\" voor X ligt buiten het bereik van -1000000 tot 1000000."},
      {"0", "-1000000.5", "De waarde \"-1000000.5\" voor Y ligt buiten het bereik van -1000000 tot 1000000."},
      {"1e999", "0", "De waarde \"1e999\" voor X ligt buiten het bereik van -1000000 tot 1000000."},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.melding);
    Testeditor t;
    t.start();
    zetPunten(t, Driehoek);
    const Modeltoestand voor = Modeltoestand::van(*t.k);
    const int versie = t.ops().versie;
    // The wrong values, then cancel in the dialog that opens again.
    t.venster.coordinaatAntwoorden.push_back(Coordinaatteksten{g.x, g.y});
    t.venster.kiesMenu("mntBewerkenCoordinaten");
    t.klik(1000, 0);
    ASSERT_EQ(t.venster.berichten.size(), 1u);
    EXPECT_EQ(t.venster.berichten[0].tekst, g.melding);
    // The dialog opened twice, the second time with the rejected texts and not the coordinates of
    // the point, so the user can correct them.
    ASSERT_EQ(t.venster.coordinaatVragen.size(), 2u);
    EXPECT_EQ(t.venster.coordinaatVragen[1], (Coordinaatteksten{g.x, g.y}));
    EXPECT_EQ(Modeltoestand::van(*t.k), voor);
    EXPECT_EQ(t.ops().versie, versie);
  }
}

TEST(Coordinaten, DezelfdeWaardenZijnGeenWijziging) {
  Testeditor t;
  t.start();
  zetPunten(t, Driehoek);
  const int versie = t.ops().versie;
  // "1000.0" is another text but the same number; values are compared, so no history entry is
  // made.
  t.venster.coordinaatAntwoorden.push_back(Coordinaatteksten{"1000", "1000.0"});
  t.venster.kiesMenu("mntBewerkenCoordinaten");
  t.klik(1000, 1000);
  EXPECT_EQ(t.ops().versie, versie);
  EXPECT_EQ(punten(t), Driehoek);
}

TEST(Coordinaten, EenVerbondenEindpuntGaatMetZijnPartnerMee) {
  for (bool beide : {true, false}) {
    SCOPED_TRACE(beide);
    Testeditor t;
    t.start();
    zetGehalveerdeKubiek(t);
    // The click falls on the end of piece 0 and the start of piece 1 together. The end of piece 0
    // moves in both rounds; the start of piece 1 follows when beideslp is set and otherwise stays
    // at (1500,2250).
    t.k->beideslp = beide;
    t.venster.coordinaatAntwoorden.push_back(Coordinaatteksten{"1600", "2300"});
    t.venster.kiesMenu("mntBewerkenCoordinaten");
    t.klik(1500, 2250);
    EXPECT_EQ(stukpunten(t, 0)[3], (Punt{1600, 2300}));
    EXPECT_EQ(stukpunten(t, 1)[0], (beide ? Punt{1600, 2300} : Punt{1500, 2250}));
    // The partner is not left selected for a later drag.
    EXPECT_EQ(t.cast().index2, -1);
  }
}

TEST(Coordinaten, EenDubbelklikOpEenPuntNeemtDeEersteKlikTerug) {
  Testeditor t;
  t.start();
  zetPunten(t, Driehoek);
  const int versie = t.ops().versie;
  const std::vector<std::uint8_t> voor = toestand(t);

  // Cancelled: the point the first click added is gone again, and the
  // history is where it was.
  dubbelklik(t, 1000, 2);
  ASSERT_EQ(t.venster.coordinaatVragen.size(), 1u);
  // Shows the existing point at (1000,0), not the one the first click put at (1000,2).
  EXPECT_EQ(t.venster.coordinaatVragen[0], (Coordinaatteksten{"1000", "0"}));
  EXPECT_EQ(toestand(t), voor);
  EXPECT_EQ(t.ops().versie, versie);
  // The withdrawn point cannot come back through redo either.
  EXPECT_EQ(t.ops().maxversie, versie);

  t.venster.coordinaatAntwoorden.push_back(Coordinaatteksten{"900", "50"});
  dubbelklik(t, 1000, 2);
  EXPECT_EQ(punten(t), (std::vector<Punt>{{0, 0}, {900, 50}, {1000, 1000}}));
  // Adding, withdrawing and typing together count as one step.
  EXPECT_EQ(t.ops().versie, versie + 1);

  // Away from every point a double click is two clicks.
  dubbelklik(t, 3000, 3000);
  // Three points and two clicks make five, degree 4. The dialog count stays at the two from
  // before.
  EXPECT_EQ(t.c().grd(), 4);
  EXPECT_EQ(t.venster.coordinaatVragen.size(), 2u);
}

TEST(Coordinaten, EenDubbelklikInDeSplitsmodusSplitstNiet) {
  Testeditor t;
  t.start();
  zetGehalveerdeKubiek(t);
  const std::vector<std::uint8_t> voor = toestand(t);
  const int versie = t.ops().versie;
  // In this mode a single click would split, so the first half of the double click must leave
  // neither a split nor a history entry. The dialog gets the end point of piece 1.
  dubbelklik(t, 3000, 0);
  EXPECT_EQ(toestand(t), voor);
  EXPECT_EQ(t.ops().versie, versie);
  ASSERT_EQ(t.venster.coordinaatVragen.size(), 1u);
  EXPECT_EQ(t.venster.coordinaatVragen[0], (Coordinaatteksten{"3000", "0"}));
  EXPECT_TRUE(t.k->segment);
}

} // namespace
} // namespace kurvel::test
