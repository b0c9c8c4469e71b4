/*
 * Checks, word for word, the Dutch sentences that schrijfmelding and mapmelding make of a failed
 * write or an unusable directory. The results are filled in by hand, so no file is touched and
 * faults that are hard to provoke, such as a full disk, are covered too.
 */
#include "editor/Bestandsmeldingen.h"

#include <gtest/gtest.h>

#include <string>

namespace kurvel {
namespace {

TEST(Bestandsmeldingen, ElkeSchrijffoutInDeWoordenVanDeGebruiker) {
  struct Geval {
    Schrijffout soort;
    const char* reden;
  } gevallen[] = {
      {Schrijffout::SchijfVol, "de schijf is vol."},
      {Schrijffout::TeGroot, "het bestand wordt te groot."},
      {Schrijffout::AlleenLezen, "de map is alleen-lezen."},
      {Schrijffout::MapOntbreekt, "de map bestaat niet."},
      {Schrijffout::IsMap, "er staat een map met die naam."},
      {Schrijffout::Invoerfout, "de schijf meldt een schrijffout."},
      {Schrijffout::NaamTeLang, "de naam is te lang."},
      {Schrijffout::TeVeelOpen, "er zijn te veel bestanden open."},
      {Schrijffout::Anders, "onverwachte fout (foutnummer 71)."},
  };
  for (const Geval& g : gevallen) {
    Schrijfresultaat r;
    r.ok = false;
    r.soort = g.soort;
    // The space shows that the path enters the sentence as it is, without quotes or escaping.
    r.pad = "/tmp/a b/kromme.kvl";
    // Set for every row, but only Anders may show it. The other sentences are compared whole, so a
    // stray number would fail them.
    r.foutnummer = 71;
    EXPECT_EQ(schrijfmelding(r), std::string("Het bestand /tmp/a b/kromme.kvl kan niet geschreven worden: ") + g.reden);
  }
  // Kept out of the table because this sentence also needs map, the part of the path that turned
  // out to be a file: /tmp/f within /tmp/f/1.kvl.
  Schrijfresultaat r;
  r.ok = false;
  r.soort = Schrijffout::MapIsBestand;
  r.pad = "/tmp/f/1.kvl";
  r.map = "/tmp/f";
  EXPECT_EQ(schrijfmelding(r),
            "Het bestand /tmp/f/1.kvl kan niet geschreven worden: /tmp/f is een bestand en geen map.");
}

TEST(Bestandsmeldingen, ElkeMapfoutInDeWoordenVanDeGebruiker) {
  using S = Mapfout::Soort;
  struct Geval {
    S soort;
    const char* melding;
  } gevallen[] = {
      {S::Ontbreekt, "De map /h/.config bestaat niet en kan niet gemaakt worden."},
      {S::NietTeMaken, "De map /h/.config kan niet gemaakt worden; de editor bewaart daar niets."},
      {S::VreemdeKoppeling, "/h/.config is een koppeling van een andere gebruiker; de editor bewaart daar niets."},
      {S::GeenMap, "/h/.config is geen map; de editor bewaart daar niets."},
      {S::OokVoorAnderen, "De map /h/.config is ook voor anderen beschrijfbaar; de editor bewaart daar niets."},
      {S::VanAnder, "De map /h/.config is van een andere gebruiker; de editor bewaart daar niets."},
      {S::GeenThuismap,
       "Er is geen thuismap (HOME is niet gezet) en XDG_CONFIG_HOME is niet gezet; de editor bewaart niets."},
      {S::Geen, ""},
  };
  // Every row gets the same directory and variable name. GeenThuismap mentions the variable and
  // leaves the directory out, and Geen yields an empty text.
  for (const Geval& g : gevallen)
    EXPECT_EQ(mapmelding({g.soort, "/h/.config", "XDG_CONFIG_HOME"}), g.melding);
}

} // namespace
} // namespace kurvel
