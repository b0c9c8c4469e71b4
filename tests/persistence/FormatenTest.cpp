#include "persistence/Formaten.h"

#include "platform/posix/PosixBestandssysteem.h"
#include "support/Tijdelijkemap.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kurvel {
namespace {

TEST(Formaten, TheFormatOfANameIsItsLastExtensionInAnyCase) {
  struct Geval {
    const char* pad;
    const char* naam; // nullptr: none
  } gevallen[] = {
      {"kromme.svg", "SVG"}, {"/map/KROMME.PNG", "PNG"},  {"a.b.Csv", "CSV"},
      {"x.kvl", "KVL"},      {"uit.pdf", "PDF"},          {"kromme", nullptr},
      {".svg", nullptr},     {"map.svg/kromme", nullptr}, {"x.svg.txt", nullptr},
      {"x.", nullptr},       {"x.svgz", nullptr},
  };
  for (const Geval& g : gevallen) {
    const Formaat* f = formaat_van_pad(g.pad);
    if (!g.naam)
      EXPECT_EQ(f, nullptr) << g.pad;
    else
      EXPECT_TRUE(f && f->naam == g.naam) << g.pad;
  }
}

// What a new row must keep for the dialogs and the command line to work.
TEST(Formaten, EveryRowNamesItsOwnExtensionAndTheOptionsFitItsKind) {
  std::set<std::string_view> extensies;
  int graad = 0;
  for (const Formaat& f : formaten()) {
    SCOPED_TRACE(std::string(f.naam));
    EXPECT_TRUE(extensies.insert(f.extensie).second);
    EXPECT_EQ(f.extensie.front(), '.');
    // The filter ends in the pattern of the extension and names it.
    const std::string patroon = "*" + std::string(f.extensie);
    EXPECT_TRUE(f.filter.ends_with("(" + patroon + ")|" + patroon) ||
                f.filter.ends_with("(" + patroon + ") |" + patroon))
        << f.filter;
    // Only the canvas picture has no writer, and only it has a scale.
    EXPECT_EQ(f.schrijf == nullptr, f.velden.schaal);
    // Importeren needs a reader.
    EXPECT_TRUE(!f.importeer || f.lees);
    graad += f.graad;
  }
  // --graad and a name without a reader fall back on the curve file.
  EXPECT_EQ(graad, 1);
  EXPECT_TRUE(formaten().front().graad && formaten().front().lees);
}

// A file is read by the format of its name; any other name is a curve file.
TEST(Formaten, ACurveIsReadByTheFormatItsNameEndsIn) {
  test::TijdelijkeMap tmp;
  PosixBestandssysteem fs;
  const std::string svg = tmp.pad() + "/lijn.svg", pdf = tmp.pad() + "/lijn.pdf";
  const std::string tekening = "<svg xmlns=\"http://www.w3.org/2000/svg\"><path d=\"M0 0 L30 40\"/></svg>";
  test::schrijfBytes(svg, std::vector<std::uint8_t>(tekening.begin(), tekening.end()));
  test::schrijfBytes(pdf, std::vector<std::uint8_t>(tekening.begin(), tekening.end()));
  const Inlezing alsTekening = lees_kromme(fs, svg, 10);
  ASSERT_TRUE(alsTekening.ok()) << alsTekening.fout;
  EXPECT_EQ(alsTekening.formaat->naam, "SVG");
  // One piece: an unsplit curve of that piece.
  EXPECT_EQ(alsTekening.inhoud.punten.size(), 2u);
  const Inlezing alsKromme = lees_kromme(fs, pdf, 10);
  EXPECT_EQ(alsKromme.formaat->naam, "KVL");
  EXPECT_EQ(alsKromme.fout, "Het bestand " + pdf + " is geen geldig kurvelbestand.");
  EXPECT_EQ(lees_kromme(fs, tmp.pad() + "/weg.svg", 10).fout,
            "Het bestand " + tmp.pad() + "/weg.svg kan niet gelezen worden.");
}

} // namespace
} // namespace kurvel
