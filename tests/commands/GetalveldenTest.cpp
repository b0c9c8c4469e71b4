// Every field that takes a number, under either decimal separator of the
// user's locale: prefilled in that separator, and taking a point or a comma
// where one number is meant plainly.
#include "Commandohulp.h"
#include "commands/Analysefunctie.h"
#include "editor/Decimaaltekst.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kurvel::test {
namespace {

TEST(Decimaalpunt, ALoneCommaIsTheDecimalComma) {
  const std::pair<const char*, const char*> gevallen[] = {{"3000,5", "3000.5"},
                                                          {"3000.5", "3000.5"},
                                                          {" 0,1 ", " 0.1 "},
                                                          {"-1,5e2", "-1.5e2"},
                                                          // Ambiguous: left as typed, so the number rules refuse them.
                                                          {"1,000.5", "1,000.5"},
                                                          {"1,5,2", "1,5,2"},
                                                          {"", ""}};
  for (auto [in, uit] : gevallen)
    EXPECT_EQ(metDecimaalpunt(in), uit) << in;
  EXPECT_EQ(metDecimaalteken("1055.4974", ','), "1055,4974");
  EXPECT_EQ(metDecimaalteken("1055.4974", '.'), "1055.4974");
}

struct Geval {
  char teken;      // the locale's decimal separator
  const char* X;   // typed into the coordinates dialog
  float verwachtX; // the point's X afterwards
  const char* tol; // the export's tolerance and step
  const char* stap;
  const char* t; // typed into the status bar's t box
  double verwachtT;
};

TEST(Getalvelden, EveryNumberFieldUnderEitherSeparator) {
  const Geval gevallen[] = {
      {',', "3000,5", 3000.5f, "0,1", "0,25", "0,35", 0.35},
      {',', "3000.5", 3000.5f, "0.1", "0.25", "0.35", 0.35},
      {'.', "3000.5", 3000.5f, "0.1", "0.25", "0.35", 0.35},
      {'.', "3000,5", 3000.5f, "0,1", "0,25", "0,35", 0.35},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::string(1, g.teken) + " " + g.X);
    Testeditor t;
    t.venster.decimaal = g.teken;
    t.start();
    zetPunten(t, {{1055.5f, 0}, {2000, 2000}, {4000, 0}});

    // Coordinates: the dialog shows the point in the locale's separator.
    t.venster.coordinaatAntwoorden.push_back(Coordinaatteksten{g.X, "10"});
    t.venster.kiesMenu("mntBewerkenCoordinaten");
    t.klik(1000, 0);
    ASSERT_EQ(t.venster.coordinaatVragen.size(), 1u);
    EXPECT_EQ(t.venster.coordinaatVragen[0].X, g.teken == ',' ? "1055,5" : "1055.5");
    EXPECT_TRUE(t.venster.berichten.empty());
    EXPECT_EQ(t.c().Punten(0)->X, g.verwachtX);

    // The export: prefilled in the separator, tolerance and step taken.
    const std::string pad = t.xdg.state() + "/k.csv";
    t.venster.bewaarAntwoorden.push_back(pad);
    t.venster.filterAntwoorden.push_back(4);
    t.venster.exportAntwoorden.push_back(Exportkeuze{"CSV", g.tol, false, 1, g.stap});
    t.venster.kiesMenu("mntBestandExporteren");
    ASSERT_EQ(t.venster.exportVragen.size(), 1u);
    EXPECT_EQ(t.venster.exportVragen[0].tolerantie, g.teken == ',' ? "0,01" : "0.01");
    EXPECT_TRUE(t.venster.berichten.empty());
    EXPECT_FALSE(leesBytes(pad).empty());

    // The t box.
    t.k->tIngevoerd(g.t);
    EXPECT_DOUBLE_EQ(t.k->functie<Analysefunctie>()->analyse.t(), g.verwachtT);
  }
}

} // namespace
} // namespace kurvel::test
