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
    r.pad = "/tmp/a b/kromme.kvl";
    r.foutnummer = 71;
    EXPECT_EQ(schrijfmelding(r), std::string("Het bestand /tmp/a b/kromme.kvl kan niet geschreven worden: ") + g.reden);
  }
  Schrijfresultaat r;
  r.ok = false;
  r.soort = Schrijffout::MapIsBestand;
  r.pad = "/tmp/f/1.kvl";
  r.map = "/tmp/f";
  EXPECT_EQ(schrijfmelding(r),
            "Het bestand /tmp/f/1.kvl kan niet geschreven worden: /tmp/f is een bestand en geen map.");
}

} // namespace
} // namespace kurvel
