/*
 * Feeds argument lists to leesOpdracht and compares the Opdracht it returns with a table of
 * expected outcomes. Each row is parsed afresh, so rows share no state and their order is free.
 * Flags, files and error are checked independently, because a failing command line still reports
 * what it recognised: "--help --bogus" sets hulp and an error.
 */
#include "app/Opdrachtregel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kurvel {
namespace {

struct Geval {
  std::vector<std::string> args;
  // platform is matched against platformGekozen: true for "-platform" even when its value is
  // lacking, false for the refused "-platform=offscreen".
  bool hulp, versie, platform;
  std::vector<std::string> bestanden;
  std::string fout; // the start of the error text; empty: none
};

TEST(Opdrachtregel, OwnOptionsQtOptionsFilesAndErrors) {
  const std::vector<Geval> gevallen = {
      {{}, false, false, false, {}, ""},
      {{"kromme.kvl"}, false, false, false, {"kromme.kvl"}, ""},
      {{"-h"}, true, false, false, {}, ""},
      {{"--help", "--bogus"}, true, false, false, {}, "kurvel: onbekende optie '--bogus'"},
      {{"--version"}, false, true, false, {}, ""},
      {{"-v", "a.kvl"}, false, true, false, {"a.kvl"}, ""},
      // Qt's options and their values are Qt's: no file, no error.
      {{"-platform", "offscreen", "a.kvl"}, false, false, true, {"a.kvl"}, ""},
      {{"--platform", "xcb"}, false, false, true, {}, ""},
      {{"-style", "fusion", "-reverse", "-style=windows", "-display", ":1"}, false, false, false, {}, ""},
      {{"-qmljsdebugger=port:1234"}, false, false, false, {}, ""},
      // A value that looks like a file belongs to its option.
      {{"-qwindowtitle", "titel.kvl", "b.kvl"}, false, false, false, {"b.kvl"}, ""},
      {{"-platform"}, false, false, true, {}, "kurvel: de optie '-platform' heeft een waarde nodig"},
      {{"-platform=offscreen"}, false, false, false, {}, "kurvel: onbekende optie '-platform=offscreen'"},
      {{"--bogus"}, false, false, false, {}, "kurvel: onbekende optie '--bogus'"},
      {{"-x", "--bogus"}, false, false, false, {}, "kurvel: onbekende optie '-x'"},
      {{"a.kvl", "b.kvl"}, false, false, false, {"a.kvl", "b.kvl"}, "kurvel: geef hoogstens een bestand op"},
      // After -- every argument is a file; a lone dash is one too.
      {{"--", "-rare naam.kvl"}, false, false, false, {"-rare naam.kvl"}, ""},
      {{"-"}, false, false, false, {"-"}, ""},
  };
  for (const Geval& g : gevallen) {
    std::string naam;
    // Brackets keep argument boundaries visible in a failure: "[--][-rare naam.kvl]" is two
    // arguments, not three.
    for (const auto& a : g.args)
      naam += "[" + a + "]";
    SCOPED_TRACE(naam);
    const Opdracht o = leesOpdracht(g.args);
    EXPECT_EQ(o.hulp, g.hulp);
    EXPECT_EQ(o.versie, g.versie);
    EXPECT_EQ(o.platformGekozen, g.platform);
    EXPECT_EQ(o.bestanden, g.bestanden);
    // An expected empty error needs its own exact comparison: an empty prefix matches at position
    // 0 of every text, so the check below would accept any error.
    if (g.fout.empty()) {
      EXPECT_EQ(o.fout, "");
    } else {
      // Searching backwards from position 0 can match only at the start, so 0 means the error
      // begins with g.fout.
      EXPECT_EQ(o.fout.rfind(g.fout, 0), 0u) << o.fout;
      EXPECT_NE(o.fout.find("kurvel --help"), std::string::npos) << "the error points to --help";
    }
  }
}

} // namespace
} // namespace kurvel
