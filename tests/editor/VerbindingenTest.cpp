/*
 * Drives the editor with menu choices and mouse events to check the condition kept at a joint
 * between two curve pieces: corner (Hoek), smooth (Glad) or symmetric (Symmetrisch). A typical
 * test loads the chain from keten() with laad(), chooses a kind with zet(), drags with sleep() and
 * lets houdtVoorwaarde() measure the stored points. The kind of a joint is kept under the number
 * of the piece that ends there. Further tests compare encoded bytes to follow the kinds through
 * history, files and the restore after a killed run, or read the recorded drawing and the status
 * bar.
 */
#include "geometry/Verbindingsvoorwaarde.h"
#include "persistence/Kurvelbestand.h"
#include "support/Testeditor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <limits>
#include <sys/wait.h>
#include <unistd.h>

namespace kurvel::test {
namespace {

using Soort = Verbindingssoort;

// Two pieces joined at J = (3000, 3000): piece 0 of degree 3, piece 1 of
// degree g1. Neither side is tangent to the other at the start.
Kurvelbestand keten(int g1) {
  Kurvelbestand k;
  k.gesplitst = true;
  k.tabelgrootte = 13;
  k.graden = {3, g1};
  k.merken = {true, true};
  k.stukken.push_back({{1000, 3000}, {1500, 1000}, {2500, 1200}, {3000, 3000}});
  // A piece of degree g has g + 1 points. Any g1 other than 2 or 3 gets the five points of the
  // last branch, which fit degree 4 alone, so pass 2, 3 or 4.
  if (g1 == 2)
    k.stukken.push_back({{3000, 3000}, {3200, 4500}, {5000, 3000}});
  else if (g1 == 3)
    k.stukken.push_back({{3000, 3000}, {3200, 4500}, {4400, 5200}, {5000, 3000}});
  else
    k.stukken.push_back({{3000, 3000}, {3200, 4500}, {4000, 5200}, {4600, 4600}, {5000, 3000}});
  return k;
}

// One Single step at the magnitude of v.
double stapBij(double v) {
  // Coordinates are stored as Single, so a placed point cannot be nearer than this spacing allows.
  // At 3000, between 2^11 and 2^12, the step is 2^-12, about 0.00024. The absolute value makes
  // negative coordinates step away from zero too.
  const float f = static_cast<float>(std::abs(v));
  return static_cast<double>(std::nextafter(f, std::numeric_limits<float>::infinity()) - f);
}

// The condition of the joint between piece 0 and piece 1 on the stored
// points: the partner (the point that was placed, not dragged) lies where
// the condition puts it within one Single step of its coordinates.
void houdtVoorwaarde(Coord& c, Soort soort, bool partnerOpStuk1, double afstand) {
  // J ends piece 0 and starts piece 1; A and B are its neighbours on either side. The two copies
  // of J must be exactly equal, while the partner gets a tolerance.
  const int n = c.SPGrd(0), m = c.SPGrd(1);
  const Punt J = c.stukpunt(n, 0), A = c.stukpunt(n - 1, 0), B = c.stukpunt(1, 1);
  ASSERT_EQ(c.stukpunt(0, 1), J);
  const Punt partner = partnerOpStuk1 ? B : A;
  const double stap = stapBij(std::max(std::abs(partner.X), std::abs(partner.Y)));
  // Widened to double before subtracting, so the check adds no Single rounding of its own.
  const double ax = double(J.X) - A.X, ay = double(J.Y) - A.Y;
  const double bx = double(B.X) - J.X, by = double(B.Y) - J.Y;
  if (soort == Soort::Glad) {
    // On one line through J, on opposite sides, the partner at its distance.
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    // The cross product divided by the length of the other side is the partner's distance from the
    // line through that side. The positive dot product below rules out a curve that folds back,
    // with A and B on the same side of J.
    EXPECT_LE(std::abs(ax * by - ay * bx) / (partnerOpStuk1 ? la : lb), stap);
    EXPECT_GT(ax * bx + ay * by, 0);
    EXPECT_NEAR(partnerOpStuk1 ? lb : la, afstand, stap);
  } else {
    // n (J - A) = m (B - J).
    const double g = partnerOpStuk1 ? m : n;
    // A rounding error in the partner is multiplied by the degree of its own piece, hence g in the
    // tolerance. Example with degrees 3 and 2: J - A = (500, 1800) asks for B - J = (750, 2700),
    // so B = (3750, 5700).
    EXPECT_LE(std::abs(n * ax - m * bx), g * stap);
    EXPECT_LE(std::abs(n * ay - m * by), g * stap);
  }
}

struct Verbindingen : ::testing::Test {
  Testeditor t;
  void SetUp() override {
    t.start();
    // The pick radius for the mouse. The marker test counts on this 60 as well, in its radii 2.2f
    // * 60 and 3.2f * 60.
    t.k->Straal = 60;
  }
  // The save makes the loaded chain a history entry of its own, so an undo after the next command
  // comes back to it. Read versie after this call, not before.
  void laad(const Kurvelbestand& k) {
    t.ops().pasToe(k);
    t.ops().save();
    t.k->herteken();
  }
  // The key of a kind with the mouse over (x, y).
  void zet(const char* item, float x = 3000, float y = 3000) {
    // The menu item carries no position, so the mouse has to be over the joint first.
    t.venster.doek.meldMouseMove(0, 0, x, y);
    t.venster.kiesMenu(item);
  }
  // A right drag over several moves.
  void sleep(Punt van, Punt naar, int shift = 0) {
    t.venster.doek.meldMouseDown(2, shift, van.X, van.Y);
    // Four moves at a quarter, half, three quarters and the full way, then the release at the same
    // end point. Errors adding up from move to move would show against the tolerance of one step.
    for (int k = 1; k <= 4; ++k)
      t.venster.doek.meldMouseMove(2, shift, van.X + (naar.X - van.X) * k / 4.0f, van.Y + (naar.Y - van.Y) * k / 4.0f);
    t.venster.doek.meldMouseUp(2, shift, naar.X, naar.Y);
  }
};

const char* itemVan(Soort s) {
  // Meant for Glad and Symmetrisch; any kind but Glad gets the symmetric item.
  return s == Soort::Glad ? "mntBewerkenVerbindingGlad" : "mntBewerkenVerbindingSymmetrisch";
}

TEST_F(Verbindingen, ADragOnEitherSideKeepsTheConditionForEqualAndUnequalDegrees) {
  for (Soort soort : {Soort::Glad, Soort::Symmetrisch})
    for (int g1 : {2, 3, 4})
      for (bool opStuk1 : {false, true}) {
        SCOPED_TRACE(testing::Message() << "soort " << int(soort) << " graad " << g1 << " stuk " << opStuk1);
        laad(keten(g1));
        const int versie = t.ops().versie;
        zet(itemVan(soort));
        // Set at once, as one history entry: the point after the joint moves.
        EXPECT_EQ(t.ops().versie, versie + 1);
        EXPECT_EQ(t.c().verbindingen.soort(0), soort);
        EXPECT_EQ(t.c().stukpunt(2, 0), Punt(2500, 1200));
        // B starts at (3200, 4500), hypot(200, 1500) = 1513.3 from J. Glad turns it onto the line
        // through A and J at that same distance, to about (3405.0, 4458.1). For Symmetrisch the
        // distance argument is not used.
        houdtVoorwaarde(t.c(), soort, true, std::hypot(200.0, 1500.0));

        // Dragging A places B; dragging B places A.
        const Punt van = opStuk1 ? t.c().stukpunt(1, 1) : t.c().stukpunt(2, 0);
        // Read before the drag, because a smooth joint has to keep the partner at the distance it
        // had then.
        const Punt partner0 = opStuk1 ? t.c().stukpunt(2, 0) : t.c().stukpunt(1, 1);
        // Fractions make the partner's place need rounding; the dragged point itself must still
        // land on naar exactly.
        const Punt naar = opStuk1 ? Punt(3333.3f, 4111.1f) : Punt(2411.7f, 1876.3f);
        sleep(van, naar);
        EXPECT_EQ(opStuk1 ? t.c().stukpunt(1, 1) : t.c().stukpunt(2, 0), naar);
        houdtVoorwaarde(t.c(), soort, !opStuk1, std::hypot(partner0.X - 3000.0, partner0.Y - 3000.0));
        // The rest of the chain stays.
        EXPECT_EQ(t.c().stukpunt(1, 0), Punt(1500, 1000));
        EXPECT_EQ(t.c().stukpunt(g1, 1), Punt(5000, 3000));
      }
}

TEST_F(Verbindingen, DraggingTheJointMovesBothNeighboursWithIt) {
  for (Soort soort : {Soort::Glad, Soort::Symmetrisch}) {
    laad(keten(3));
    zet(itemVan(soort));
    // Read after zet, which has already moved B. Both neighbours then shift by (125, -250) like
    // the joint, so J - A and B - J stay as they were and either condition still holds.
    const Punt A = t.c().stukpunt(2, 0), B = t.c().stukpunt(1, 1);
    sleep({3000, 3000}, {3125, 2750});
    EXPECT_EQ(t.c().stukpunt(3, 0), Punt(3125, 2750));
    EXPECT_EQ(t.c().stukpunt(0, 1), Punt(3125, 2750));
    EXPECT_EQ(t.c().stukpunt(2, 0), Punt(A.X + 125, A.Y - 250));
    EXPECT_EQ(t.c().stukpunt(1, 1), Punt(B.X + 125, B.Y - 250));
    EXPECT_EQ(t.c().stukpunt(1, 0), Punt(1500, 1000));
  }
}

TEST_F(Verbindingen, ACornerDragsAsBeforeAndAPieceOfDegreeOneKeepsNothing) {
  laad(keten(3));
  // No kind has been set, so the joint is a corner and B stays at (3200, 4500).
  sleep({2500, 1200}, {2400, 1800});
  EXPECT_EQ(t.c().stukpunt(1, 1), Punt(3200, 4500));
  // A line after the joint: its point beside the joint is its other end.
  Kurvelbestand k = keten(3);
  // Degree and points have to change together, as a line has two points.
  k.graden[1] = 1;
  k.stukken[1] = {{3000, 3000}, {5000, 3000}};
  laad(k);
  zet("mntBewerkenVerbindingGlad");
  EXPECT_EQ(t.c().verbindingen.soort(0), Soort::Glad);
  sleep({2500, 1200}, {2400, 1800});
  EXPECT_EQ(t.c().stukpunt(1, 1), Punt(5000, 3000));
}

TEST_F(Verbindingen, WithoutJointsTheKindIsRefusedWithAMessage) {
  t.klik(1000, 1000);
  t.klik(2000, 1000);
  // Two clicks make one unsplit line. Each of the two commands must give a message and leave the
  // history as it was.
  const int versie = t.ops().versie;
  zet("mntBewerkenVerbindingGlad");
  zet("mntBewerkenVerbindingAllesGlad");
  ASSERT_EQ(t.venster.berichten.size(), 2u);
  EXPECT_EQ(t.venster.berichten[0].tekst,
            "De kromme heeft geen verbindingen: splits haar eerst in stukken die aan elkaar vastzitten.");
  EXPECT_EQ(t.ops().versie, versie);
}

TEST_F(Verbindingen, AllJointsSmoothInOneStepAlongTheChain) {
  // Three pieces: 0 -> 2 -> 1 along the chain.
  Kurvelbestand k = keten(3);
  k.graden = {3, 2, 3};
  k.merken = {true, true, true};
  // Piece 2 runs from (3000, 3000) to (5000, 3000), where piece 1 starts. The joints therefore
  // belong to pieces 0 and 2, and the end of piece 1 is free.
  k.stukken = {{{1000, 3000}, {1500, 1000}, {2500, 1200}, {3000, 3000}},
               {{5000, 3000}, {5600, 1000}, {7000, 3000}},
               {{3000, 3000}, {3200, 4500}, {4400, 5200}, {5000, 3000}}};
  laad(k);
  const int versie = t.ops().versie;
  zet("mntBewerkenVerbindingAllesGlad");
  EXPECT_EQ(t.ops().versie, versie + 1);
  EXPECT_EQ(t.c().verbindingen.soort(0), Soort::Glad);
  EXPECT_EQ(t.c().verbindingen.soort(2), Soort::Glad);
  EXPECT_EQ(t.c().verbindingen.soort(1), Soort::Hoek); // the chain's end
  // Piece 2 is a cubic with a separate point beside each of its joints, so making one joint smooth
  // does not disturb the other.
  for (auto [a, b] : {std::pair{0, 2}, std::pair{2, 1}}) {
    const int n = t.c().SPGrd(a);
    EXPECT_NEAR(raaklijnhoek(t.c().stukpunt(n - 1, a), t.c().stukpunt(n, a), t.c().stukpunt(1, b)), 0, 1e-4);
  }
}

TEST_F(Verbindingen, ACutHandsTheKindOnToThePartThatEndsAtTheJoint) {
  laad(keten(3));
  zet("mntBewerkenVerbindingGlad");
  // Piece 0 at t = 0.5: (1000 + 4500 + 7500 + 3000) / 8, (3000 + 3000 + 3600 + 3000) / 8.
  t.klik(2000, 1575);
  // The first half keeps number 0 and the second half becomes piece 2. Since piece 2 now ends at
  // the old joint, Glad moves from 0 to 2, and the new joint between the halves starts as a
  // corner.
  ASSERT_EQ(t.c().ord(), 2);
  EXPECT_EQ(t.c().verbindingen.soort(0), Soort::Hoek);
  EXPECT_EQ(t.c().verbindingen.soort(2), Soort::Glad);
  EXPECT_EQ(t.c().stukpunt(3, 2), Punt(3000, 3000));
}

TEST_F(Verbindingen, AnUndoDuringTheDragThatTakesThePieceAwayMovesNothingElse) {
  laad(keten(3));
  zet("mntBewerkenVerbindingGlad");
  t.klik(2000, 1575); // piece 2 is the half that ends at the smooth joint
  ASSERT_EQ(t.c().ord(), 2);
  // The second half's point before J, halfway between (2500, 1200) and (3000, 3000): (2750, 2100).
  const Punt naastJ = t.c().stukpunt(2, 2);
  t.venster.doek.meldMouseDown(2, 0, naastJ.X, naastJ.Y);
  t.venster.kiesMenu("mntBewerkenUndo");
  ASSERT_EQ(t.c().ord(), 1);
  // Taken after the undo and before the rest of the drag. Comparing the whole encoding catches a
  // change to any point or kind, while the drag still refers to piece 2.
  const std::vector<std::uint8_t> terug = codeer(t.ops().beschrijving());
  t.venster.doek.meldMouseMove(2, 0, 2700, 2000);
  t.venster.doek.meldMouseUp(2, 0, 2700, 2000);
  // Piece 2 is gone: what the release stores lands nowhere.
  Kurvelbestand na = t.ops().beschrijving();
  EXPECT_EQ(codeer(na), terug);
}

TEST_F(Verbindingen, TheKindsSurviveSaveOpenUndoAndRedoByteForByte) {
  laad(keten(2));
  const int voor = t.ops().versie;
  zet("mntBewerkenVerbindingSymmetrisch");
  const std::vector<std::uint8_t> metSoort = codeer(t.ops().beschrijving());
  // The tail: "KVVB", two pieces, symmetric at the end of piece 0, corner at 1.
  const std::vector<std::uint8_t> staart = {'K', 'V', 'V', 'B', 0, 0, 0, 0x40, 2, 0, 0, 0, 0, 0, 0, 0};
  ASSERT_GT(metSoort.size(), staart.size());
  EXPECT_TRUE(std::equal(staart.begin(), staart.end(), metSoort.end() - 16));
  // The history entry on disk, the encoded description and the saved file must be the same bytes.
  EXPECT_EQ(leesBytes(t.ops().entryPad(t.ops().versie)), metSoort);

  TijdelijkeMap m;
  ASSERT_TRUE(t.ops().opslaan(m.pad() + "/keten.kvl"));
  EXPECT_EQ(leesBytes(m.pad() + "/keten.kvl"), metSoort);

  t.venster.kiesMenu("mntBewerkenUndo");
  EXPECT_EQ(t.ops().versie, voor);
  EXPECT_TRUE(t.c().verbindingen.alleHoek());
  t.venster.kiesMenu("mntBewerkenRedo");
  EXPECT_EQ(t.c().verbindingen.soort(0), Soort::Symmetrisch);
  EXPECT_EQ(codeer(t.ops().beschrijving()), metSoort);

  // A second editor has nothing of the first in memory, so the kind it shows must come from the
  // file.
  Testeditor ander;
  ander.start();
  ASSERT_TRUE(ander.ops().openen(m.pad() + "/keten.kvl"));
  EXPECT_EQ(ander.c().verbindingen.soort(0), Soort::Symmetrisch);
  EXPECT_EQ(codeer(ander.ops().beschrijving()), metSoort);
}

TEST_F(Verbindingen, AnOldFileOpensWithCornersAndSavesBackByteForByte) {
  const std::string oud = std::string(KURVEL_TESTDATA) + "/kubisch_eenmaal_gesneden.kvl";
  ASSERT_TRUE(t.ops().openen(oud));
  ASSERT_GE(t.c().ord(), 1);
  EXPECT_TRUE(t.c().verbindingen.alleHoek());
  TijdelijkeMap m;
  ASSERT_TRUE(t.ops().opslaan(m.pad() + "/terug.kvl"));
  // Equal bytes mean that joints which are all corners add nothing to the file when it is saved.
  EXPECT_EQ(leesBytes(m.pad() + "/terug.kvl"), leesBytes(oud));
}

TEST(VerbindingenStaart, ADamagedTailIsPassedOverAsTheRecordsAfterTheCountsAlwaysWere) {
  Kurvelbestand k = keten(3);
  k.verbindingen = {Soort::Glad, Soort::Hoek};
  const std::vector<std::uint8_t> goed = codeer(k);
  // The undamaged bytes must give the kinds back first; otherwise the empty results below would
  // prove nothing.
  ASSERT_EQ(decodeer(goed).inhoud.verbindingen, k.verbindingen);
  struct Geval {
    const char* wat;
    std::size_t byte; // from the end
    std::uint8_t waarde;
  } gevallen[] = {
      {"another mark", 16, 'X'}, {"another count", 9, 0x80}, {"an unknown kind", 8, 7}, {"corners only", 8, 0}};
  // Offsets count back from the end: 16 is the first byte of the tail, 8 the first byte of the
  // kinds. Each damaged tail leaves the decoding successful with its pieces intact and only the
  // kinds empty. A tail with corners only is also read as empty.
  for (const Geval& g : gevallen) {
    std::vector<std::uint8_t> b = goed;
    b[b.size() - g.byte] = g.waarde;
    const Kurveldecodering d = decodeer(b);
    ASSERT_TRUE(d.ok()) << g.wat;
    EXPECT_TRUE(d.inhoud.verbindingen.empty()) << g.wat;
    EXPECT_EQ(d.inhoud.stukken, k.stukken) << g.wat;
  }
  // A tail cut short.
  const std::vector<std::uint8_t> kort(goed.begin(), goed.end() - 4);
  EXPECT_TRUE(decodeer(kort).inhoud.verbindingen.empty());
}

TEST(VerbindingenHerstel, AKilledRunIsRestoredWithItsKinds) {
  Testeditor t;
  TijdelijkeMap m;
  const std::string uitvoer = m.pad() + "/laatste";
  // The child plays the run that dies, the parent the next start on the same directories.
  pid_t pid = ::fork();
  if (pid == 0) {
    setenv("XDG_CONFIG_HOME", t.xdg.config().c_str(), 1);
    setenv("XDG_STATE_HOME", t.xdg.state().c_str(), 1);
    Testeditor kind;
    // Set again after the constructor, so that start() and save() work in the directories of t
    // whatever constructing kind did to the environment.
    setenv("XDG_CONFIG_HOME", t.xdg.config().c_str(), 1);
    setenv("XDG_STATE_HOME", t.xdg.state().c_str(), 1);
    kind.start();
    kind.ops().pasToe(keten(3));
    // Set on the curve directly, without a menu command, so the save below is what records it.
    kind.c().verbindingen.zet(0, Soort::Glad);
    kind.ops().save();
    // Written before the kill, so the parent knows what to expect. SIGKILL cannot be caught: no
    // destructor or closing code runs in the child.
    schrijfBytes(uitvoer, codeer(kind.ops().beschrijving()));
    ::kill(::getpid(), SIGKILL);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Death by a signal shows that the child did not leave through a normal exit.
  ASSERT_TRUE(WIFSIGNALED(status));
  const std::vector<std::uint8_t> laatste = leesBytes(uitvoer);
  ASSERT_FALSE(laatste.empty());

  // The answer is queued before start(), which asks the question.
  t.venster.keuzeAntwoorden.push_back(0); // Herstellen
  t.start();
  EXPECT_EQ(t.c().verbindingen.soort(0), Soort::Glad);
  EXPECT_EQ(codeer(t.ops().beschrijving()), laatste);
}

TEST_F(Verbindingen, TheMarkersShowTheKindAndWithTheCombTheCurvatureJump) {
  laad(keten(3));
  zet("mntBewerkenVerbindingGlad");
  const float r = 2.2f * 60;
  // Counts the lines of one colour since the last clear with both ends on the circle of this
  // radius round the joint, to within 0.5.
  auto segmentenOp = [&](float straal, Kleur kleur) {
    int n = 0;
    for (const Tekenopdracht& d : t.venster.doek.sindsCls())
      if (d.soort == Tekenopdracht::Soort::Lijn && d.kleur == kleur &&
          std::abs(std::hypot(d.x1 - 3000.0, d.y1 - 3000.0) - straal) < 0.5 &&
          std::abs(std::hypot(d.x2 - 3000.0, d.y2 - 3000.0) - straal) < 0.5)
        ++n;
    return n;
  };
  const Kleur lijn = t.k->lijnkleur;
  EXPECT_EQ(segmentenOp(r, lijn), 4);
  // A square: no corner on an axis through the joint.
  for (const Tekenopdracht& d : t.venster.doek.sindsCls())
    if (d.kleur == lijn && std::abs(std::hypot(d.x1 - 3000.0, d.y1 - 3000.0) - r) < 0.5) {
      // A corner straight above or below the joint would have x1 = 3000. In a square with level
      // sides the corners lie 132 / sqrt(2), about 93, to the side.
      EXPECT_GT(std::abs(d.x1 - 3000.0f), 1.0f);
    }
  zet("mntBewerkenVerbindingSymmetrisch");
  EXPECT_EQ(segmentenOp(r, lijn), 4);
  // Without the comb there is no ring at 3.2 * 60 = 192, so the 24 segments found later come from
  // switching it on.
  EXPECT_EQ(segmentenOp(3.2f * 60, rgb(225, 0, 0)), 0);
  t.venster.kiesMenu("mntAnalyseKrommingskam");
  // The two cubics do not share their curvature at the joint (the turn
  // even changes side): red.
  EXPECT_EQ(segmentenOp(3.2f * 60, rgb(225, 0, 0)), 24);

  // Piece 1 piece 0 mirrored in the vertical through the joint and run
  // the other way: the curvature is continuous.
  Kurvelbestand k = keten(3);
  k.stukken[0] = {{1000, 2500}, {2000, 2000}, {2500, 3000}, {3000, 3000}};
  k.stukken[1] = {{3000, 3000}, {3500, 3000}, {4000, 2000}, {5000, 2500}};
  laad(k);
  // Symmetric already holds, with (500, 0) on both sides, so no point has to move. The second
  // differences at the joint are both (0, -1000), which makes the curvature equal and the ring
  // green.
  zet("mntBewerkenVerbindingSymmetrisch");
  EXPECT_EQ(segmentenOp(3.2f * 60, rgb(0, 160, 0)), 24);
}

TEST_F(Verbindingen, TheStatusBarNamesTheKindAndTheAngleOfTheJoint) {
  laad(keten(3));
  t.venster.doek.meldMouseMove(0, 0, 3010, 3000);
  // J - A = (500, 1800), B - J = (200, 1500): atan2 of their cross and dot.
  const double hoek = std::abs(std::atan2(500.0 * 1500 - 1800.0 * 200, 500.0 * 200 + 1800.0 * 1500)) * 180 / M_PI;
  // The cross product is 390000 and the dot product 2800000, which gives 7.93 degrees.
  char verwacht[64];
  std::snprintf(verwacht, sizeof verwacht, "verbinding Hoek %.2f°", hoek);
  std::string tekst = verwacht;
  // The status bar writes the window's own decimal mark, so the point from snprintf is replaced
  // before searching.
  for (char& ch : tekst)
    if (ch == '.')
      ch = t.venster.decimaal;
  EXPECT_NE(t.venster.statusveld(Statusveld::Controlepunt).find(tekst), std::string::npos)
      << t.venster.statusveld(Statusveld::Controlepunt) << " / " << tekst;
  zet("mntBewerkenVerbindingGlad", 3010, 3000);
  // The field describes what is under the mouse, so a move comes between the command and the
  // reading.
  t.venster.doek.meldMouseMove(0, 0, 3010, 3001);
  EXPECT_NE(t.venster.statusveld(Statusveld::Controlepunt).find("verbinding Glad 0,00°"), std::string::npos)
      << t.venster.statusveld(Statusveld::Controlepunt);
}

} // namespace
} // namespace kurvel::test
