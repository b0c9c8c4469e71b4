#include "commands/Functies.h"
#include "support/Beperktbestandssysteem.h"
#include "support/Records.h"
#include "support/Testeditor.h"

#include <gtest/gtest.h>

#include <string>

namespace kurvel::test {
namespace {

using Soort = Tekenopdracht::Soort;

std::string aanmaakbericht(const std::string& pad) {
  return "File: " + pad + " wordt aangemaakt nu. Vergeet het instellingen formulier niet te initialiseren...";
}

int aantal(const HeadlessOppervlak& o, Soort soort) {
  return static_cast<int>(o.van(soort).size());
}

TEST(Opstart, MetInstellingenbestandLeestAllesZonderBerichtOfVenster) {
  Testeditor t;
  t.start();
  Kurvel& k = *t.k;

  EXPECT_TRUE(t.venster.berichten.empty());
  EXPECT_EQ(t.instellingen.keerGetoond, 0);
  EXPECT_TRUE(k.kleurtjes().file_bestaat);
  EXPECT_EQ(k.kleurtjes().bestand, t.xdg.instellingenbestand());

  // Datakleur, krommekleur, controlkleur, doekkleur, lijnkleur, Straal, berngrootte, splinekleur
  EXPECT_EQ(k.Datakleur, 0x0000FFu);
  EXPECT_EQ(k.krommekleur, 0xFF0000u);
  EXPECT_EQ(k.controlkleur, 0x00FF00u);
  EXPECT_EQ(k.doekkleur, 0xFFFFFFu);
  EXPECT_EQ(k.lijnkleur, 0x808080u);
  EXPECT_EQ(k.Straal, 5);
  EXPECT_EQ(k.berngrootte, 1500);
  EXPECT_EQ(k.splinekleur, 0x00C0C0u);
  EXPECT_EQ(k.Schaal, 2);
  EXPECT_EQ(t.venster.doek.BackColor(), 0xFFFFFFu);
}

TEST(Opstart, LeestDeRecordsInDeVasteVolgordeDanDeStraalOpnieuw) {
  // The file system outlives the editor.
  BeperktBestandssysteem fs;
  Testeditor t;
  gebruikBestandssysteem(t, fs);
  t.start();
  // The settings, then the normal view reads the radius again.
  EXPECT_EQ(fs.gelezen, (std::vector<int>{1, 3, 5, 2, 4, 7, 6, 8, 6}));
}

TEST(Opstart, VeldenEnVinkjesNaDeStart) {
  Testeditor t;
  t.start();
  Kurvel& k = *t.k;

  EXPECT_NE(k.c, nullptr);
  EXPECT_NE(k.cast, nullptr);
  EXPECT_NE(k.ops, nullptr);
  EXPECT_FALSE(k.segment);
  EXPECT_FALSE(k.mengstat);
  EXPECT_FALSE(k.Rechthoek);
  EXPECT_FALSE(k.VerhoogGraad);
  EXPECT_FALSE(k.printt);
  EXPECT_TRUE(k.slependetail);
  EXPECT_TRUE(k.beideslp);
  EXPECT_TRUE(k.tekenvierkant);
  EXPECT_EQ(k.graad, -1.0f);
  EXPECT_EQ(k.oudestap, 0.0);
  EXPECT_FALSE(k.beginpunt.has_value());
  EXPECT_FALSE(k.eindpunt.has_value());
  EXPECT_EQ(k.cast->STAP, 0.01);

  struct Vinkje {
    const char* item;
    bool aan;
  };
  const Vinkje vinkjes[] = {
      {"mntOptiesTekenVierkant", true}, {"mntOptiesSlepenDetail", true}, {"mntOptiesSlepen2Punten", true},
      {"mntOptiesDetailMedium", true},  {"mntOptiesDetailLow", false},   {"mntOptiesDetailHigh", false},
      {"mntOptiesPrint", false},        {"mntOptiesGladdeLijnen", true},
  };
  for (const Vinkje& v : vinkjes)
    EXPECT_EQ(k.mnt(v.item).Checked(), v.aan) << v.item;

  EXPECT_EQ(k.CD.DefaultExt, ".kvl");
  EXPECT_EQ(k.CD.Filter, "kurvelbestanden (*.kvl) |*.kvl|alle bestanden (*.*)|*.*");

  // The blending panel is hidden and the canvas fills the window.
  EXPECT_FALSE(t.venster.mengpaneel.zichtbaar());
  EXPECT_EQ(t.venster.doek.Left(), 0);
  EXPECT_EQ(t.venster.doek.Top(), 0);
  EXPECT_EQ(t.venster.doek.Width(), t.venster.breedte);
  EXPECT_EQ(t.venster.doek.Height(), t.venster.hoogte);

  // Load made the history directory and recorded the empty curve as the one entry.
  EXPECT_EQ(k.ops->versie, 1);
  EXPECT_EQ(k.ops->maxversie, 1);
  EXPECT_TRUE(t.fs.mapBestaat(t.xdg.undomap()));
  EXPECT_EQ(leesBytes(t.xdg.undomap() + "/1.kvl").size(), 8u);
}

TEST(Opstart, KleurentabelIndexNulEerst) {
  Testeditor t;
  t.start();
  const Kleur verwacht[8] = {rgb(225, 225, 225), rgb(0, 255, 0),     rgb(255, 0, 255), rgb(255, 255, 0),
                             rgb(0, 255, 255),   rgb(128, 128, 128), rgb(0, 0, 255),   rgb(128, 0, 0)};
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(t.k->kleuren[static_cast<std::size_t>(i)], verwacht[i]) << "kleuren(" << i << ")";
}

TEST(Opstart, ZonderInstellingenbestandBerichtDanModaalVenster) {
  Testeditor t(false);
  std::size_t berichtenBijVenster = 99;
  bool modaalGetoond = false;
  t.instellingen.kleurAntwoorden = {rgb(0, 0xAA, 0)};
  t.instellingen.bijModaal = [&](HeadlessInstellingenvenster& v) {
    berichtenBijVenster = t.venster.berichten.size();
    modaalGetoond = v.modaal;
    // The boxes show the radius and the panel size the file does not hold yet.
    EXPECT_EQ(v.straalTekst, "0");
    EXPECT_EQ(v.bernTekst, "0");
    v.klik("DKKleur");
  };
  t.start();

  ASSERT_EQ(t.venster.berichten.size(), 1u);
  EXPECT_EQ(t.venster.berichten[0].tekst, aanmaakbericht(t.xdg.instellingenbestand()));
  EXPECT_FALSE(t.venster.berichten[0].titel.has_value());
  EXPECT_EQ(berichtenBijVenster, 1u); // the message came first
  EXPECT_TRUE(modaalGetoond);
  EXPECT_EQ(t.instellingen.keerGetoond, 1);
  EXPECT_FALSE(t.k->kleurtjes().file_bestaat);

  // The chosen background; every colour not chosen is black, the sizes 0.
  EXPECT_EQ(t.k->doekkleur, rgb(0, 0xAA, 0));
  EXPECT_EQ(t.venster.doek.BackColor(), rgb(0, 0xAA, 0));
  EXPECT_EQ(t.k->Datakleur, 0u);
  EXPECT_EQ(t.k->krommekleur, 0u);
  EXPECT_EQ(t.k->controlkleur, 0u);
  EXPECT_EQ(t.k->lijnkleur, 0u);
  EXPECT_EQ(t.k->splinekleur, 0u);
  EXPECT_EQ(t.k->Straal, 0);
  EXPECT_EQ(t.k->berngrootte, 0);
  EXPECT_EQ(t.k->Schaal, 2);
  // The dialog wrote record 4 only, so records 1 to 3 read 0.
  EXPECT_EQ(alsRecords(leesBytes(t.xdg.instellingenbestand())),
            (std::vector<std::int32_t>{0, 0, 0, static_cast<std::int32_t>(rgb(0, 0xAA, 0))}));
}

TEST(Opstart, ZonderInstellingenbestandEnZonderKeuzeBlijftHetBestandLeeg) {
  Testeditor t(false);
  t.start();
  EXPECT_EQ(t.instellingen.keerGetoond, 1);
  EXPECT_TRUE(t.k->heeftKleurtjes());
  EXPECT_TRUE(t.fs.FileExists(t.xdg.instellingenbestand()));
  EXPECT_TRUE(leesBytes(t.xdg.instellingenbestand()).empty());
  EXPECT_EQ(t.k->Datakleur, 0u);
  EXPECT_EQ(t.k->Straal, 0);
  // A radius of 0 draws without failing.
  t.klik(100, 100);
  EXPECT_EQ(t.c().grd(), 0);
}

TEST(Opstart, TweedeStartVindtHetBestandVanDeEerste) {
  Testeditor eerste(false);
  eerste.instellingen.kleurAntwoorden = {0x112233};
  eerste.instellingen.bijModaal = [](HeadlessInstellingenvenster& v) { v.klik("Kromme"); };
  eerste.start();
  // A second editor in the same directories finds the file.
  HeadlessHoofdvenster venster;
  HeadlessInstellingenvenster instellingen;
  PosixBestandssysteem fs;
  Kurvel tweede(venster, instellingen, fs);
  installeerFuncties(tweede);
  tweede.Initialize();
  EXPECT_TRUE(venster.berichten.empty());
  EXPECT_EQ(instellingen.keerGetoond, 0);
  EXPECT_EQ(tweede.krommekleur, 0x112233u);
  EXPECT_EQ(tweede.kleurtjes().bestand, eerste.xdg.instellingenbestand());
}

TEST(Opstart, ResizeBeweegtHetDoekEnHoudtDeSchaal) {
  Testeditor t;
  t.start();
  t.zonderGelijkeSchaal();
  float breedte = t.venster.doek.ScaleWidth(), hoogte = t.venster.doek.ScaleHeight();
  t.venster.doek.wis();
  t.venster.wijzigGrootte(12000, 9000);
  EXPECT_EQ(t.venster.doek.Width(), 12000);
  EXPECT_EQ(t.venster.doek.Height(), 9000);
  // The logical extent stays, so the drawing stretches.
  EXPECT_EQ(t.venster.doek.ScaleWidth(), breedte);
  EXPECT_EQ(t.venster.doek.ScaleHeight(), hoogte);
  EXPECT_EQ(aantal(t.venster.doek, Soort::Cls), 1); // redrawn once
}

// Points whose curve is a straight line from (1000, 1000) to (3500, 1000).
void lijnstuk(Testeditor& t) {
  t.klik(1000, 1000);
  t.klik(3500, 1000);
}

TEST(Opstart, PaintTekentDeHeleKrommeZolangErNietGeknipIs) {
  Testeditor t;
  t.start();
  lijnstuk(t);
  t.klik(2000, 3000);
  // The split command was chosen, nothing cut yet: the canvas shows the curve whole.
  t.k->segment = true;
  t.venster.doek.wis();
  t.venster.doek.Refresh();
  EXPECT_EQ(aantal(t.venster.doek, Soort::Cirkel), 3);
  EXPECT_EQ(t.venster.werkbalk.Buttons("SplinePunt").Value(), 0);
  EXPECT_TRUE(t.venster.werkbalk.Buttons("MengFuncties").Visible());
}

TEST(Opstart, PaintTekentStukkenNaEenKnip) {
  Testeditor t;
  t.start();
  lijnstuk(t);
  t.k->segment = true;
  t.klik(1370, 1002);
  ASSERT_EQ(t.c().ord(), 1);
  t.venster.doek.wis();
  t.venster.doek.Refresh();
  // Two pieces of two points, then the four end points of the marked pieces again.
  EXPECT_EQ(aantal(t.venster.doek, Soort::Cirkel), 8);
  EXPECT_FALSE(t.venster.werkbalk.Buttons("MengFuncties").Visible());
}

TEST(Opstart, PaintVoorDeStartFaaltNiet) {
  Testeditor t;
  t.venster.doek.Refresh();
  t.venster.wijzigGrootte(9000, 8000);
  EXPECT_EQ(t.k->c, nullptr);
}

} // namespace
} // namespace kurvel::test
