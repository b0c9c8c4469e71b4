/*
 * Checks how the editor reads and writes its settings file, a row of 32-bit little-endian records
 * in which record n starts at byte 4 * (n - 1) and records 1 to 8 are used. The editor reads them
 * at start, and a change in the settings window rewrites just its own record. When the file cannot
 * be written, the chosen values still hold for the session. The file and the file system must
 * therefore be in place before start().
 */
#include "support/Beperktbestandssysteem.h"
#include "support/Records.h"
#include "support/Testeditor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kurvel::test {
namespace {

// Lays out the low byte first, whatever the byte order of the machine. The cast to unsigned comes
// before the shift, so negative records work as well: -1 becomes four bytes 0xFF.
std::vector<std::uint8_t> alsBytes(const std::vector<std::int32_t>& records) {
  std::vector<std::uint8_t> bytes;
  for (std::int32_t r : records)
    for (int b = 0; b < 4; ++b)
      bytes.push_back(static_cast<std::uint8_t>((static_cast<std::uint32_t>(r) >> (8 * b)) & 0xFF));
  return bytes;
}

TEST(Instellingenbestand, AlleenDeKrommekleurGeeftEenBestandVanAchtBytes) {
  Testeditor t(false);
  t.instellingen.kleurAntwoorden = {0x00ABCDEF};
  // Set before start(), because with no settings file the window opens modally during the start
  // and the click has to happen in there.
  t.instellingen.bijModaal = [](HeadlessInstellingenvenster& v) { v.klik("Kromme"); };
  t.start();
  std::vector<std::uint8_t> bytes = leesBytes(t.xdg.instellingenbestand());
  // The curve colour is record 2, at bytes 4 to 7. Record 1 was never written and reads as zeros,
  // and 0x00ABCDEF is stored as EF CD AB 00.
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0, 0, 0, 0, 0xEF, 0xCD, 0xAB, 0x00}));
  EXPECT_EQ(t.k->krommekleur, 0x00ABCDEFu);
  EXPECT_EQ(t.k->Datakleur, 0u);
}

TEST(Instellingenbestand, EenWijzigingSchrijftAlleenZijnRecordEnLaatBytesNaRecordAchtStaan) {
  Testeditor t;
  std::vector<std::uint8_t> oud = alsBytes(Testeditor::standaardInstellingen());
  // Seven bytes, deliberately no multiple of four, so rounding the file to whole records would
  // show.
  const std::vector<std::uint8_t> staart = {1, 2, 3, 4, 5, 6, 7};
  oud.insert(oud.end(), staart.begin(), staart.end());
  schrijfBytes(t.xdg.instellingenbestand(), oud);
  t.start();
  EXPECT_EQ(t.k->Datakleur, 0x0000FFu); // the tail is ignored when reading

  struct Wijziging {
    const char* knop;
    int record;
  };
  const Wijziging wijzigingen[] = {{"Datakleur", 1}, {"Kromme", 2}, {"Control", 3},
                                   {"DKKleur", 4},   {"Lijn", 5},   {"Rechthoek", 8}};
  // Collects the changes as they are made, so each comparison covers the whole file: the new
  // record, the earlier ones and the tail.
  std::vector<std::uint8_t> verwacht = oud;
  Kleur kleur = 0x010203;
  t.k->kleurtjes().toon();
  for (const Wijziging& w : wijzigingen) {
    // Gives every button its own colour, starting at 0x020304, so a value that lands in the wrong
    // record is noticed.
    kleur += 0x010101;
    t.instellingen.kleurAntwoorden = {kleur};
    t.instellingen.klik(w.knop);
    // Record 8 covers bytes 28 to 31, right up against the tail that starts at 32.
    for (int b = 0; b < 4; ++b)
      verwacht[static_cast<std::size_t>(4 * (w.record - 1) + b)] = static_cast<std::uint8_t>((kleur >> (8 * b)) & 0xFF);
    EXPECT_EQ(leesBytes(t.xdg.instellingenbestand()), verwacht) << w.knop;
  }

  t.instellingen.typ(Tekstvak::Straal, "17");
  // The typed value is taken over when the field is left, so typ alone is not enough.
  t.instellingen.verlaat(Tekstvak::Straal);
  t.instellingen.typ(Tekstvak::bern, "900");
  t.instellingen.verlaat(Tekstvak::bern);
  std::vector<std::int32_t> records = alsRecords(leesBytes(t.xdg.instellingenbestand()));
  // 39 bytes hold nine whole records, the ninth made of tail bytes. Index 5 below is record 6, the
  // radius, and index 6 is record 7.
  ASSERT_EQ(records.size(), 9u);
  EXPECT_EQ(records[5], 17);
  EXPECT_EQ(records[6], 900);
  EXPECT_EQ(leesBytes(t.xdg.instellingenbestand()).size(), 39u);
  std::vector<std::uint8_t> bytes = leesBytes(t.xdg.instellingenbestand());
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 32, bytes.end()), staart);
}

TEST(Instellingenbestand, RecordsVoorbijHetEindeLezenNul) {
  Testeditor t;
  // Records 1 to 3 and half of record 4.
  std::vector<std::uint8_t> bytes = alsBytes({0x0000FF, 0xFF0000, 0x00FF00});
  // The file is now 14 bytes long. Record 4 has only two of its four bytes and must read as 0, not
  // as 0xFFFF.
  bytes.push_back(0xFF);
  bytes.push_back(0xFF);
  schrijfBytes(t.xdg.instellingenbestand(), bytes);
  t.start();
  EXPECT_TRUE(t.venster.berichten.empty());
  EXPECT_EQ(t.instellingen.keerGetoond, 0);
  EXPECT_EQ(t.k->Datakleur, 0x0000FFu);
  EXPECT_EQ(t.k->krommekleur, 0xFF0000u);
  EXPECT_EQ(t.k->controlkleur, 0x00FF00u);
  EXPECT_EQ(t.k->doekkleur, 0u);
  EXPECT_EQ(t.k->lijnkleur, 0u);
  EXPECT_EQ(t.k->Straal, 0);
  EXPECT_EQ(t.k->berngrootte, 0);
  EXPECT_EQ(t.k->splinekleur, 0u);
  // Valid record numbers run from 1 to 8. Numbers on either side give 0 and not an error.
  for (int n : {0, 9, -1})
    EXPECT_EQ(t.k->kleurtjes().leesRecord(n), 0) << n;
}

TEST(Instellingenbestand, WaardenWordenGenomenZoalsZeStaan) {
  Testeditor t;
  std::vector<std::int32_t> r = Testeditor::standaardInstellingen();
  r[0] = -1; // a colour with the high byte set
  r[5] = -4; // a negative radius
  r[6] = 0;  // no panel
  t.xdg.schrijfInstellingen(r);
  t.start();
  EXPECT_EQ(t.k->Datakleur, 0xFFFFFFFFu);
  EXPECT_EQ(t.k->Straal, -4);
  EXPECT_EQ(t.k->berngrootte, 0);
  // Even with a negative radius and no panel size the editor stays usable: two clicks give two
  // points, so degree 1.
  t.klik(100, 100);
  t.klik(900, 100);
  EXPECT_EQ(t.c().grd(), 1);
}

TEST(Instellingenbestand, AlleenLezenBestandStartGewoonEnWijzigingenGeldenVoorDeSessie) {
  // The file system outlives the editor.
  BeperktBestandssysteem fs;
  Testeditor t;
  fs.toegang = BeperktBestandssysteem::Toegang::Alleenlezen;
  gebruikBestandssysteem(t, fs);
  std::vector<std::uint8_t> voor = leesBytes(t.xdg.instellingenbestand());
  t.start();
  EXPECT_TRUE(t.venster.berichten.empty());
  EXPECT_EQ(t.instellingen.keerGetoond, 0);
  EXPECT_EQ(t.k->Straal, 5);
  EXPECT_EQ(t.k->krommekleur, 0xFF0000u);

  t.k->kleurtjes().toon();
  t.instellingen.kleurAntwoorden = {0x123456};
  t.instellingen.klik("Kromme");
  t.instellingen.typ(Tekstvak::Straal, "9");
  t.instellingen.verlaat(Tekstvak::Straal);
  EXPECT_EQ(t.k->krommekleur, 0x123456u);
  EXPECT_EQ(t.k->Straal, 9);
  EXPECT_EQ(leesBytes(t.xdg.instellingenbestand()), voor); // the file is left as it was
  // The normal view reads the radius from the settings again: the value of this run.
  t.k->mntBeeldNormaal_Click();
  EXPECT_EQ(t.k->Straal, 9);
  // Record 2 gives the value chosen in this run although the file still holds the old one. Record
  // 1 was not changed and still gives what was read at the start.
  EXPECT_EQ(t.k->kleurtjes().leesRecord(2), 0x123456);
  EXPECT_EQ(t.k->kleurtjes().leesRecord(1), 0x0000FF);
}

TEST(Instellingenbestand, OnbereikbaarBestandMeldtHetEnDeKeuzesGeldenVoorDeSessie) {
  // The file system outlives the editor.
  BeperktBestandssysteem fs;
  Testeditor t(false);
  fs.toegang = BeperktBestandssysteem::Toegang::Geen;
  gebruikBestandssysteem(t, fs);
  t.instellingen.kleurAntwoorden = {0x00AA00};
  t.instellingen.bijModaal = [](HeadlessInstellingenvenster& v) {
    v.klik("DKKleur");
    v.typ(Tekstvak::Straal, "6");
    v.verlaat(Tekstvak::Straal);
  };
  t.start();
  const std::string pad = t.xdg.instellingenbestand();
  // Two messages in this order: first that the file is being created, then that this failed. The
  // settings window is still shown once, so the user can choose values for this run.
  ASSERT_EQ(t.venster.berichten.size(), 2u);
  EXPECT_EQ(t.venster.berichten[0].tekst,
            "File: " + pad + " wordt aangemaakt nu. Vergeet het instellingen formulier niet te initialiseren...");
  EXPECT_EQ(t.venster.berichten[1].tekst, "File: " + pad +
                                              " kan niet geopend of aangemaakt worden. De instellingen gelden alleen "
                                              "tot het programma afsluit.");
  EXPECT_FALSE(t.venster.berichten[1].titel.has_value());
  EXPECT_EQ(t.instellingen.keerGetoond, 1);
  // No file stays open, so a null fd marks the settings as living in memory only.
  EXPECT_EQ(t.k->kleurtjes().fd, nullptr);
  // What the user chose holds for the run, what was not chosen reads 0.
  EXPECT_EQ(t.k->doekkleur, 0x00AA00u);
  EXPECT_EQ(t.venster.doek.BackColor(), 0x00AA00u);
  EXPECT_EQ(t.k->Straal, 6);
  EXPECT_EQ(t.k->Datakleur, 0u);
  t.klik(100, 100);
  EXPECT_EQ(t.c().grd(), 0);
}

} // namespace
} // namespace kurvel::test
