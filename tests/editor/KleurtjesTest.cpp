/*
 * Drives the settings dialog of a headless editor the way a user would, by typing text, pressing
 * keys, leaving boxes and clicking buttons. The effects are then read in three places: the fields
 * of the running editor, the drawing commands recorded by canvas and blending panel, and the
 * records in the settings file. Enter in a number box applies the value, leaving the box also
 * writes it, and Exit applies both boxes without writing. Most tests share a fixture that opens
 * the dialog over an existing settings file; the last but one starts without that file and works
 * inside the modal dialog.
 */
#include "support/Records.h"
#include "support/Testeditor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace kurvel::test {
namespace {

using Soort = Tekenopdracht::Soort;

// Counts recorded drawing commands of one kind. The tests take a Cls count above zero as the sign
// that a surface was repainted.
int aantal(const HeadlessOppervlak& o, Soort soort) {
  return static_cast<int>(o.van(soort).size());
}

// The editor after start-up with the settings dialog shown from the menu.
struct Dialoog : ::testing::Test {
  Testeditor t;
  void SetUp() override {
    // The order matters: t.k is used after start(), and the recordings are wiped last, so that
    // whatever start-up and showing the dialog recorded does not count towards a test.
    t.start();
    t.k->kleurtjes().toon();
    t.venster.doek.wis();
    t.venster.mengpaneel.wis();
    t.venster.vensterRefreshes = 0;
  }
  // Reads the file afresh at every call, so a test sees what is on disk at that moment. The index
  // is zero-based: [5] is the radius, [6] the panel size and [3] the canvas colour.
  std::vector<std::int32_t> records() { return alsRecords(leesBytes(t.xdg.instellingenbestand())); }
};

TEST_F(Dialoog, LoadToontDeStraalInGebruikEnDePaneelgrootte) {
  // The fixture already loaded the dialog with radius 5. It has to be unloaded first, so that
  // showing it again loads the radius the zoom has changed meanwhile.
  t.k->kleurtjes().Unload();
  EXPECT_FALSE(t.instellingen.zichtbaar());
  t.k->mntBeeldInzoemen_Click(); // halves the radius in use: 5 -> 2
  t.k->kleurtjes().toon();
  EXPECT_EQ(t.instellingen.straalTekst, "2");
  EXPECT_EQ(t.instellingen.bernTekst, "1500");
  // Leaving the box unedited writes the radius in use.
  t.instellingen.verlaat(Tekstvak::Straal);
  EXPECT_EQ(records()[5], 2);
}

TEST_F(Dialoog, KleurknoppenZettenHetVeldHertekenenEnSchrijvenHunRecord) {
  struct Knop {
    const char* naam;
    Kleur Kurvel::*veld;
    // Counted from 1, unlike the vector from records(), hence the - 1 below.
    int record;
    bool paneel; // the blending panel is repainted too
  };
  // DKKleur is absent because it refreshes the whole window, while this loop expects no window
  // refresh; it has its own test.
  const Knop knoppen[] = {
      {"Datakleur", &Kurvel::Datakleur, 1, true},    {"Kromme", &Kurvel::krommekleur, 2, true},
      {"Control", &Kurvel::controlkleur, 3, false},  {"Lijn", &Kurvel::lijnkleur, 5, false},
      {"Rechthoek", &Kurvel::splinekleur, 8, false},
  };
  Kleur kleur = 0x102030;
  for (const Knop& k : knoppen) {
    // Taken anew in every round, since earlier rounds have changed their own records. Comparing
    // the full vector later shows that no other record moved.
    std::vector<std::int32_t> voor = records();
    // Gives every button its own colour, 0x112131 for the first and 0x122232 for the second, so a
    // value left by an earlier round cannot pass for the new one.
    kleur += 0x010101;
    t.venster.doek.wis();
    t.venster.mengpaneel.wis();
    t.instellingen.kleurAntwoorden = {kleur};
    t.instellingen.klik(k.naam);
    EXPECT_EQ((*t.k).*(k.veld), kleur) << k.naam;
    EXPECT_GT(aantal(t.venster.doek, Soort::Cls), 0) << k.naam;
    // Comparing two booleans checks both directions: a panel repaint is required for Datakleur and
    // Kromme and forbidden for the other three.
    EXPECT_EQ(aantal(t.venster.mengpaneel, Soort::Cls) > 0, k.paneel) << k.naam;
    EXPECT_EQ(t.venster.vensterRefreshes, 0) << k.naam;
    std::vector<std::int32_t> verwacht = voor;
    verwacht[static_cast<std::size_t>(k.record - 1)] = static_cast<std::int32_t>(kleur);
    EXPECT_EQ(records(), verwacht) << k.naam;
  }
}

TEST_F(Dialoog, AchtergrondkleurKleurtDoekEnPaneelEnHertekentHetHeleVenster) {
  t.instellingen.kleurAntwoorden = {0x203040};
  t.instellingen.klik("DKKleur");
  EXPECT_EQ(t.k->doekkleur, 0x203040u);
  EXPECT_EQ(t.venster.doek.BackColor(), 0x203040u);
  EXPECT_EQ(t.venster.mengpaneel.BackColor(), 0x203040u);
  EXPECT_EQ(t.venster.vensterRefreshes, 1);
  EXPECT_EQ(records()[3], 0x203040);
}

TEST_F(Dialoog, AnnulerenVeranderdNiets) {
  std::vector<std::uint8_t> voor = leesBytes(t.xdg.instellingenbestand());
  Kurvel& k = *t.k;
  // Same order as in na below, because the two arrays are compared index by index.
  const Kleur oud[] = {k.Datakleur, k.krommekleur, k.controlkleur, k.doekkleur, k.lijnkleur, k.splinekleur};
  for (const char* knop : {"Datakleur", "Kromme", "Control", "DKKleur", "Lijn", "Rechthoek"}) {
    // An empty optional stands for a cancelled colour dialog. It is set before the click because
    // the click asks for the answer.
    t.instellingen.kleurAntwoorden = {std::nullopt};
    t.instellingen.klik(knop);
  }
  const Kleur na[] = {k.Datakleur, k.krommekleur, k.controlkleur, k.doekkleur, k.lijnkleur, k.splinekleur};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(na[i], oud[i]) << i;
  EXPECT_TRUE(t.venster.doek.opdrachten.empty());
  EXPECT_TRUE(t.venster.mengpaneel.opdrachten.empty());
  EXPECT_EQ(t.venster.vensterRefreshes, 0);
  EXPECT_EQ(leesBytes(t.xdg.instellingenbestand()), voor);
}

TEST_F(Dialoog, EnterInStraalPastToeZonderTeSchrijvenVerlatenSchrijft) {
  t.instellingen.typ(Tekstvak::Straal, "12abc");
  t.instellingen.toets(Tekstvak::Straal, 'a'); // other keys belong to the box
  // Typing changes the text of the box but not the radius in use, which stays 5 until Enter or
  // leaving.
  EXPECT_EQ(t.k->Straal, 5);
  EXPECT_TRUE(t.venster.doek.opdrachten.empty());

  // 13 is the Enter key. From "12abc" the leading number 12 is taken and the rest ignored.
  t.instellingen.toets(Tekstvak::Straal, 13);
  EXPECT_EQ(t.k->Straal, 12);
  EXPECT_GT(aantal(t.venster.doek, Soort::Cls), 0); // repainted
  // The radius in use is now 12 while the file still holds 5; leaving the box brings them
  // together.
  EXPECT_EQ(records()[5], 5);

  t.instellingen.verlaat(Tekstvak::Straal);
  EXPECT_EQ(t.k->Straal, 12);
  EXPECT_EQ(records()[5], 12);
}

// The two boxes take a decimal comma as the other number fields do: a lone
// comma is the decimal separator, so 13,5 is 13.5 and rounds to 14 (ties to
// even) rather than stopping at the comma.
TEST_F(Dialoog, EenDecimaleKommaTeltAlsDecimaalteken) {
  const struct {
    const char* tekst;
    // 13.5 goes up to 14 and 12.5 down to 12, both to the even neighbour. In "1,000.5" the comma
    // is not a thousands separator, or the result would be 1000.
    int waarde;
  } gevallen[] = {{"13,5", 14}, {"13.5", 14}, {"12,5", 12}, {"7", 7}, {"1,000.5", 1}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.tekst);
    t.instellingen.typ(Tekstvak::Straal, g.tekst);
    // The radius goes in by leaving its box and the panel size by Enter, so both ways of applying
    // meet the same texts.
    t.instellingen.verlaat(Tekstvak::Straal);
    EXPECT_EQ(t.k->Straal, g.waarde);
    EXPECT_EQ(records()[5], g.waarde);
    t.instellingen.typ(Tekstvak::bern, g.tekst);
    t.instellingen.toets(Tekstvak::bern, 13);
    EXPECT_EQ(t.k->berngrootte, g.waarde);
  }
}

TEST_F(Dialoog, EnterInBernPastToeZonderTeSchrijvenVerlatenSchrijft) {
  t.instellingen.typ(Tekstvak::bern, "2000");
  t.instellingen.toets(Tekstvak::bern, 13);
  EXPECT_EQ(t.k->berngrootte, 2000);
  EXPECT_EQ(records()[6], 1500);
  t.instellingen.typ(Tekstvak::bern, "2500.5");
  t.instellingen.verlaat(Tekstvak::bern);
  // 2500.5 is a tie and goes to the even 2500.
  EXPECT_EQ(t.k->berngrootte, 2500);
  EXPECT_EQ(records()[6], 2500);
}

TEST_F(Dialoog, PaneelgrootteWijzigenZetHetPaneelUit) {
  t.k->mntBewerkenMengfuncties_Click();
  // Without these two assertions the checks for a hidden panel would also pass if it had never
  // been shown.
  ASSERT_TRUE(t.k->mengstat);
  ASSERT_TRUE(t.venster.mengpaneel.zichtbaar());
  t.instellingen.typ(Tekstvak::bern, "800");
  t.instellingen.toets(Tekstvak::bern, 13);
  EXPECT_FALSE(t.k->mengstat);
  EXPECT_FALSE(t.venster.mengpaneel.zichtbaar());
  EXPECT_EQ(records()[6], 1500);
  // Switched on again, the panel has the new size.
  t.k->mntBewerkenMengfuncties_Click();
  EXPECT_EQ(t.venster.mengpaneel.Width(), 800);
}

TEST_F(Dialoog, ExitPastBeideVakkenToeEnSchrijftNiets) {
  std::vector<std::uint8_t> voor = leesBytes(t.xdg.instellingenbestand());
  t.instellingen.typ(Tekstvak::Straal, "8");
  // The space inside the number is skipped, so this reads as 1200 and not as 1.
  t.instellingen.typ(Tekstvak::bern, "1 200");
  // Escape clicks Exit without moving the focus, so no box is validated.
  t.instellingen.klik("Exit");
  EXPECT_EQ(t.k->Straal, 8);
  EXPECT_EQ(t.k->berngrootte, 1200);
  EXPECT_FALSE(t.instellingen.zichtbaar());
  EXPECT_EQ(leesBytes(t.xdg.instellingenbestand()), voor);
  // Shown again, the dialog loads what is now in use; the file stays open.
  t.k->kleurtjes().toon();
  EXPECT_EQ(t.instellingen.straalTekst, "8");
  EXPECT_EQ(t.instellingen.bernTekst, "1200");
  t.instellingen.kleurAntwoorden = {0x0A0B0C};
  t.instellingen.klik("Lijn");
  // The colour button still reaches the file after the dialog was closed and shown again.
  EXPECT_EQ(records()[4], 0x0A0B0C);
}

TEST_F(Dialoog, NulNegatiefEnTeGrootWordenGenomenEnTekenenFaaltNiet) {
  // Three points give the canvas and the blending panel a curve to draw with the extreme values
  // below.
  t.klik(100, 100);
  t.klik(2000, 100);
  t.klik(2000, 2000);
  struct Geval {
    const char* tekst;
    std::int32_t waarde;
  };
  // Zero and negative numbers are kept as typed; 99999999999 does not fit 32 bits and becomes the
  // largest value, 2147483647.
  for (const Geval& g : {Geval{"0", 0}, Geval{"-3", -3}, Geval{"99999999999", 2147483647}}) {
    t.instellingen.typ(Tekstvak::Straal, g.tekst);
    t.instellingen.verlaat(Tekstvak::Straal);
    t.instellingen.typ(Tekstvak::bern, g.tekst);
    t.instellingen.verlaat(Tekstvak::bern);
    EXPECT_EQ(t.k->Straal, g.waarde) << g.tekst;
    EXPECT_EQ(t.k->berngrootte, g.waarde) << g.tekst;
    EXPECT_EQ(records()[5], g.waarde) << g.tekst;
    EXPECT_EQ(records()[6], g.waarde) << g.tekst;
    // The drawing itself is the check here: a panel of size 0, -3 or 2147483647 must not fail. The
    // second click leaves it off for the next round.
    t.k->mntBewerkenMengfuncties_Click(); // on
    t.k->mntBewerkenMengfuncties_Click(); // off
  }
}

TEST_F(Dialoog, KleurdialoogBegintBijDeKleurVanDeKnopEnDeKnopToontZe) {
  struct Knop {
    const char* naam;
    Kleur Kurvel::*veld;
  };
  const Knop knoppen[] = {{"Datakleur", &Kurvel::Datakleur},  {"Kromme", &Kurvel::krommekleur},
                          {"Control", &Kurvel::controlkleur}, {"DKKleur", &Kurvel::doekkleur},
                          {"Lijn", &Kurvel::lijnkleur},       {"Rechthoek", &Kurvel::splinekleur}};
  // Load showed every colour as its button's swatch.
  for (const Knop& k : knoppen)
    EXPECT_EQ(t.instellingen.stalen.at(k.naam), (*t.k).*(k.veld)) << k.naam;
  Kleur kleur = 0x0A0B0C;
  for (const Knop& k : knoppen) {
    SCOPED_TRACE(k.naam);
    const Kleur oud = (*t.k).*(k.veld);
    // Starting colours pile up over the clicks, so the list is emptied to compare it with exactly
    // one entry.
    t.instellingen.kleurBegin.clear();
    kleur += 0x030201;
    t.instellingen.kleurAntwoorden = {kleur};
    t.instellingen.klik(k.naam);
    EXPECT_EQ(t.instellingen.kleurBegin, std::vector<Kleur>{oud});
    EXPECT_EQ(t.instellingen.stalen.at(k.naam), kleur);
    // Cancelled, the swatch keeps the colour.
    t.instellingen.kleurAntwoorden = {std::nullopt};
    t.instellingen.klik(k.naam);
    // The second dialog starts from the colour just chosen, not from the one loaded when the
    // settings dialog opened.
    EXPECT_EQ(t.instellingen.kleurBegin.back(), kleur);
    EXPECT_EQ(t.instellingen.stalen.at(k.naam), kleur);
  }
}

TEST(Standaardwaarden, FirstRunFillsAllEightValuesAndWritesThem) {
  // A first run: no settings file, so the dialog opens modally with every
  // value 0; the button is pressed there and the dialog closed with Exit.
  Testeditor t(false);
  // Has to be set before start(), because the modal dialog opens during that call and runs this
  // function.
  t.instellingen.bijModaal = [](HeadlessInstellingenvenster& d) {
    EXPECT_EQ(d.straalTekst, "0");
    EXPECT_EQ(d.stalen.at("DKKleur"), 0u);
    d.klik("Standaardwaarden");
    EXPECT_EQ(d.straalTekst, "60");
    EXPECT_EQ(d.bernTekst, "2400");
    d.klik("Exit");
  };
  t.start();
  Kurvel& k = *t.k;
  // In file order: data, curve, control, canvas and line colour, radius, panel size, spline
  // colour. The casts are there because records are signed and colours are not.
  const std::vector<std::int32_t> verwacht = {static_cast<std::int32_t>(rgb(0, 90, 200)),
                                              static_cast<std::int32_t>(rgb(200, 30, 40)),
                                              static_cast<std::int32_t>(rgb(200, 100, 0)),
                                              static_cast<std::int32_t>(rgb(250, 250, 245)),
                                              static_cast<std::int32_t>(rgb(110, 110, 120)),
                                              60,
                                              2400,
                                              static_cast<std::int32_t>(rgb(0, 150, 80))};
  EXPECT_EQ(alsRecords(leesBytes(t.xdg.instellingenbestand())), verwacht);
  EXPECT_EQ(k.Datakleur, rgb(0, 90, 200));
  EXPECT_EQ(k.doekkleur, rgb(250, 250, 245));
  EXPECT_EQ(t.venster.doek.BackColor(), rgb(250, 250, 245));
  EXPECT_EQ(k.Straal, 60);
  EXPECT_EQ(k.berngrootte, 2400);
  // Six colours that tell apart, none of them the background.
  const std::set<Kleur> kleuren = {k.Datakleur, k.krommekleur, k.controlkleur, k.lijnkleur, k.splinekleur};
  // A set drops duplicates, so size 5 proves these five differ from one another; the background is
  // checked separately.
  EXPECT_EQ(kleuren.size(), 5u);
  EXPECT_EQ(kleuren.count(k.doekkleur), 0u);
  // Start-up read them back as the values in use.
  t.klik(3000, 3000);
  const auto cirkels = t.venster.doek.van(Soort::Cirkel);
  ASSERT_FALSE(cirkels.empty());
  // For a circle x2 holds the radius, so the new point is drawn with the default 60.
  EXPECT_EQ(cirkels.back().x2, 60.0f);
}

TEST_F(Dialoog, StandaardwaardenTakeThePanelOffAsATypedSizeWould) {
  t.k->mntBewerkenMengfuncties_Click();
  ASSERT_TRUE(t.k->mengstat);
  t.instellingen.klik("Standaardwaarden");
  EXPECT_FALSE(t.k->mengstat);
  EXPECT_FALSE(t.venster.mengpaneel.zichtbaar());
  EXPECT_EQ(t.venster.vensterRefreshes, 1); // the background repaints the window once
  // Switched on again, the panel has the new size and its frame in the line colour.
  t.k->mntBewerkenMengfuncties_Click();
  EXPECT_EQ(t.venster.mengpaneel.Width(), 2400);
  EXPECT_EQ(t.venster.mengpaneel.Rand(), std::optional<Kleur>(rgb(110, 110, 120)));
}

} // namespace
} // namespace kurvel::test
