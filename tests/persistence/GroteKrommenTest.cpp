// Curves read from files are taken as stored, whatever their degree: files
// of more control points than a click may add, and split files with pieces
// above the degree the editor raises to. Every operation works on them or
// refuses with its own message.
#include "persistence/Kurvelbestand.h"
#include "support/Testeditor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kurvel::test {
namespace {

using B = std::vector<std::uint8_t>;
using Soort = Tekenopdracht::Soort;

// A zigzag of n points across the canvas, with fractional coordinates.
Kurvelbestand ongesplitst(int n) {
  Kurvelbestand k;
  k.grd = n - 1;
  for (int i = 0; i < n; ++i)
    k.punten.emplace_back(500.0f + 7000.0f * static_cast<float>(i) / static_cast<float>(n) + 0.25f,
                          i % 2 ? 1000.5f : 4000.0f);
  return k;
}

// Two joined pieces, the first of degree 120, in a table of 130.
Kurvelbestand gesplitstGraad120() {
  Kurvelbestand k;
  k.gesplitst = true;
  k.tabelgrootte = 130;
  k.graden = {120, 3};
  k.merken = {true, false};
  std::vector<Punt> eerste;
  for (int i = 0; i <= 120; ++i)
    eerste.emplace_back(500.0f + 50.0f * static_cast<float>(i), i % 2 ? 1000.0f : 4000.0f);
  const Punt eind = eerste.back();
  k.stukken = {eerste, {eind, {eind.X + 500, 2000}, {eind.X + 1000, 3000}, {eind.X + 1500, 1000}}};
  return k;
}

B lees(const std::string& pad) {
  std::ifstream in(pad, std::ios::binary);
  return B(std::istreambuf_iterator<char>(in), {});
}

void schrijf(const std::string& pad, const B& b) {
  std::ofstream uit(pad, std::ios::binary);
  uit.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

bool eindig(const HeadlessOppervlak& o) {
  for (const Tekenopdracht& d : o.opdrachten)
    if (!std::isfinite(d.x1) || !std::isfinite(d.y1) || !std::isfinite(d.x2) || !std::isfinite(d.y2))
      return false;
  return true;
}

struct Geval {
  std::string naam;
  Kurvelbestand inhoud;
};

struct GroteKrommen : ::testing::TestWithParam<int> {};

const std::vector<Geval>& gevallen() {
  static const std::vector<Geval> g = {{"101 points", ongesplitst(101)},
                                       {"150 points", ongesplitst(150)},
                                       {"1000 points", ongesplitst(1000)},
                                       {"a piece of degree 120", gesplitstGraad120()}};
  return g;
}

TEST_P(GroteKrommen, OpenDrawDragSplitHalveSaveAndReopen) {
  const Geval& g = gevallen()[static_cast<std::size_t>(GetParam())];
  SCOPED_TRACE(g.naam);
  Testeditor t;
  t.start();
  const std::string pad = t.xdg.config() + "/groot.kvl";
  const B bytes = codeer(g.inhoud);
  schrijf(pad, bytes);

  // Open: no message, the curve as stored, drawn with finite coordinates.
  t.venster.openAntwoorden.push_back(pad);
  t.venster.kiesMenu("mntBestandOpenen");
  ASSERT_TRUE(t.venster.berichten.empty()) << t.venster.berichten[0].tekst;
  EXPECT_EQ(t.k->segment, g.inhoud.gesplitst);
  if (g.inhoud.gesplitst)
    EXPECT_EQ(t.c().SPGrd(0), 120);
  else
    EXPECT_EQ(t.c().grd(), g.inhoud.grd);
  EXPECT_GT(krommelijnen(t.venster.doek), 50);
  EXPECT_TRUE(eindig(t.venster.doek));

  // Saved at once: the same file back, byte for byte; and it reopens.
  const std::string terug = t.xdg.config() + "/terug.kvl";
  t.venster.bewaarAntwoorden.push_back(terug);
  t.venster.kiesMenu("mntBestandBewaren");
  EXPECT_EQ(lees(terug), bytes);
  t.venster.openAntwoorden.push_back(terug);
  t.venster.kiesMenu("mntBestandOpenen");
  EXPECT_TRUE(t.venster.berichten.empty());

  // The blending panel of the whole curve: every line finite.
  if (!g.inhoud.gesplitst) {
    t.venster.kiesMenu("mntBewerkenMengfuncties");
    EXPECT_GT(t.venster.mengpaneel.opdrachten.size(), 1000u);
    EXPECT_TRUE(eindig(t.venster.mengpaneel));
    t.venster.kiesMenu("mntBewerkenMengfuncties");
  }

  // Adding a point and raising the whole curve are refused with the limit's
  // own message; the curve stays.
  if (!g.inhoud.gesplitst) {
    t.klik(100, 100);
    t.venster.kiesMenu("mntBewerkenVerhoogGraad");
    ASSERT_EQ(t.venster.berichten.size(), 2u);
    EXPECT_EQ(t.venster.berichten[0].tekst, "Het maximaal aantal knooppunten is: 100");
    EXPECT_EQ(t.venster.berichten[1].tekst, "Het maximaal aantal knooppunten is: 100");
    EXPECT_EQ(t.c().grd(), g.inhoud.grd);
    t.venster.berichten.clear();
  }

  // Drag a point between the ends.
  const Punt p = g.inhoud.gesplitst ? t.c().segmenten(60, 0) : *t.c().Punten(50);
  t.sleepRechts(p.X, p.Y, p.X + 30, p.Y + 40);
  const Punt q = g.inhoud.gesplitst ? t.c().segmenten(60, 0) : *t.c().Punten(50);
  EXPECT_EQ(q, Punt(p.X + 30, p.Y + 40));
  EXPECT_TRUE(eindig(t.venster.doek));

  // Split at a click on the curve, then halve every piece.
  if (!g.inhoud.gesplitst)
    t.venster.kiesMenu("mntBewerkenSplinePunt");
  const int voor = t.c().ord();
  t.klik(4000, 2500);
  EXPECT_EQ(t.c().ord(), voor + 1);
  t.venster.kiesMenu("mntBewerkenSplineHelft");
  EXPECT_EQ(t.c().ord(), 2 * (voor + 1) + 1);
  EXPECT_TRUE(t.venster.berichten.empty());
  EXPECT_TRUE(eindig(t.venster.doek));
  EXPECT_GT(krommelijnen(t.venster.doek), 50);

  // The split curve saves and reopens as it was.
  t.venster.bewaarAntwoorden.push_back(terug);
  t.venster.kiesMenu("mntBestandBewaren");
  const B gesplitst = lees(terug);
  t.venster.kiesMenu("mntBestandNieuw");
  t.venster.openAntwoorden.push_back(terug);
  t.venster.kiesMenu("mntBestandOpenen");
  EXPECT_TRUE(t.venster.berichten.empty());
  EXPECT_EQ(t.c().ord(), 2 * (voor + 1) + 1);
  t.venster.bewaarAntwoorden.push_back(pad);
  t.venster.kiesMenu("mntBestandBewaren");
  EXPECT_EQ(lees(pad), gesplitst);
}

INSTANTIATE_TEST_SUITE_P(Bestanden, GroteKrommen, ::testing::Range(0, 4));

TEST(GroteKrommen, APieceOfDegree120IsRaisedUpToItsTable) {
  // The table of the file is 130: the piece rises to 130, then the raise is
  // refused with its message.
  Testeditor t;
  t.start();
  const std::string pad = t.xdg.config() + "/groot.kvl";
  schrijf(pad, codeer(gesplitstGraad120()));
  t.venster.openAntwoorden.push_back(pad);
  t.venster.kiesMenu("mntBestandOpenen");
  ASSERT_TRUE(t.venster.berichten.empty());
  const Punt p = t.c().segmenten(60, 0);
  t.venster.kiesMenu("mntBewerkenVerhoogGraad");
  for (int i = 0; i < 11; ++i)
    t.klik(p.X, p.Y);
  EXPECT_EQ(t.c().SPGrd(0), 130);
  ASSERT_EQ(t.venster.berichten.size(), 1u);
  EXPECT_EQ(t.venster.berichten[0].tekst, "De verhooging van de graad kan maximaal gaan tot: 130");
}

} // namespace
} // namespace kurvel::test
