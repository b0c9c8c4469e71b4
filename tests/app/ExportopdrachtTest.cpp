#include "app/Exportopdracht.h"

#include "geometry/Hornerkromme.h"

#include "persistence/Bytes.h"
#include "persistence/Getaltekst.h"
#include "persistence/Krommeinfo.h"
#include "persistence/Svglezer.h"
#include "persistence/Svgschrijver.h"
#include "platform/headless/HeadlessOppervlak.h"
#include "platform/posix/PosixBestandssysteem.h"
#include "support/Geheugengrens.h"
#include "support/Testeditor.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

namespace kurvel {
namespace {

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string, so
// a comparison with an expected text fails for a missing file too, but a comparison with "" cannot
// tell missing from empty.
std::string leesTekst(const std::string& pad) {
  std::ifstream in(pad, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class Exportopdracht : public ::testing::Test {
protected:
  test::TijdelijkeMap tmp;
  PosixBestandssysteem fs;
  // Later tests lean on its shape: one cubic cut into two cubic pieces, so its SVG export needs no
  // approximation and reports nothing.
  const std::string gesneden = std::string(KURVEL_TESTDATA) + "/kubisch_eenmaal_gesneden.kvl";

  std::string pad(const std::string& naam) const { return tmp.pad() + "/" + naam; }
  // Passes no canvas picture, so a PNG export run through this helper ends in the message that no
  // picture can be made here.
  Exportuitkomst voer(std::vector<std::string> args) { return voer_exportopdracht_uit(args, fs); }

  // Neither the read nor the decoding is checked, so use it for files known to be good.
  Kurvelbestand inhoud(const std::string& bestand) {
    const Leesresultaat r = fs.leesBestand(bestand, 1 << 20);
    return decodeer(r.inhoud).inhoud;
  }
};

TEST_F(Exportopdracht, RecognisesOnlyItsOwnCommands) {
  using A = std::vector<std::string>;
  // The option may stand before or after the curve file, with its value as a separate argument or
  // after an equals sign.
  EXPECT_TRUE(is_exportopdracht(A{"--info", "a.kvl"}));
  EXPECT_TRUE(is_exportopdracht(A{"a.kvl", "--export", "b.svg"}));
  EXPECT_TRUE(is_exportopdracht(A{"--export=b.svg", "a.kvl"}));
  EXPECT_FALSE(is_exportopdracht(A{"a.kvl"}));
  EXPECT_FALSE(is_exportopdracht(A{}));
  EXPECT_FALSE(is_exportopdracht(A{"--", "--info"})); // a file named --info
}

TEST_F(Exportopdracht, BadArgumentsExitTwoWithAMessage) {
  const std::string hulp = "Probeer 'kurvel --help' voor meer informatie.\n";
  struct Geval {
    std::vector<std::string> args;
    std::string fout;
  } gevallen[] = {
      {{"--info"}, "geef een kurvelbestand op"},
      {{"--info", "a.kvl", "b.kvl"}, "geef precies een kurvelbestand op"},
      {{"--export"}, "--export vraagt een uitvoerbestand"},
      {{"--export=", "a.kvl"}, "--export vraagt een uitvoerbestand"},
      {{"--export", "a.svg", "--export", "b.svg", "a.kvl"}, "geef --export maar een keer op"},
      {{"--export", "uit.txt", "a.kvl"},
       "het uitvoerbestand 'uit.txt' moet eindigen op .kvl, .svg, .pdf, .png of .csv"},
      {{"--export", "uit", "a.kvl"}, "het uitvoerbestand 'uit' moet eindigen op .kvl, .svg, .pdf, .png of .csv"},
      {{"--export", "uit.svg", "--tolerantie", "a.kvl"}, "geef een kurvelbestand op"},
      {{"--export", "uit.svg", "a.kvl", "--tolerantie"}, "--tolerantie vraagt een getal"},
      {{"--export", "uit.svg", "--tolerantie", "klein", "a.kvl"}, "de tolerantie 'klein' is geen getal"},
      {{"--export", "uit.svg", "--tolerantie", "0.5x", "a.kvl"}, "de tolerantie '0.5x' is geen getal"},
      {{"--export", "uit.svg", "--tolerantie", "nan", "a.kvl"}, "de tolerantie 'nan' is geen getal"},
      {{"--export", "uit.svg", "--tolerantie", "0", "a.kvl"}, "de tolerantie moet tussen 0.000001 en 1000000 liggen"},
      {{"--export", "uit.svg", "--tolerantie=-1", "a.kvl"}, "de tolerantie moet tussen 0.000001 en 1000000 liggen"},
      {{"--export", "uit.svg", "--tolerantie", "1e7", "a.kvl"}, "de tolerantie moet tussen 0.000001 en 1000000 liggen"},
      {{"--info", "--export", "uit.svg", "a.kvl"}, "--info en --export gaan niet samen"},
      {{"--info", "--tolerantie", "1", "a.kvl"}, "--tolerantie hoort bij --export"},
      {{"--info", "--stap", "a.kvl"}, "onbekende optie '--stap'"},
      // The scale of a PNG: the three the window offers, for a PNG only.
      {{"--export", "uit.png", "a.kvl", "--schaal"}, "--schaal vraagt 1, 2 of 4"},
      {{"--export", "uit.png", "--schaal", "3", "a.kvl"}, "de schaal '3' kan niet; kies 1, 2 of 4"},
      {{"--export", "uit.png", "--schaal=0", "a.kvl"}, "de schaal '0' kan niet; kies 1, 2 of 4"},
      {{"--export", "uit.png", "--schaal", "2.0", "a.kvl"}, "de schaal '2.0' kan niet; kies 1, 2 of 4"},
      {{"--export", "uit.png", "--schaal", "8x", "a.kvl"}, "de schaal '8x' kan niet; kies 1, 2 of 4"},
      {{"--export", "uit.png", "--schaal=", "a.kvl"}, "de schaal '' kan niet; kies 1, 2 of 4"},
      {{"--export", "uit.svg", "--schaal", "2", "a.kvl"}, "--schaal hoort bij een export naar een .png-bestand"},
      {{"--export", "uit.pdf", "--schaal", "1", "a.kvl"}, "--schaal hoort bij een export naar een .png-bestand"},
      {{"--export", "uit.csv", "--schaal", "9", "a.kvl"}, "--schaal hoort bij een export naar een .png-bestand"},
      {{"--info", "--schaal", "2", "a.kvl"}, "--schaal hoort bij --export naar een .png-bestand"},
      {{"--export", "uit.kvl", "a.kvl", "--graad"}, "--graad vraagt een geheel getal"},
      {{"--export", "uit.svg", "--graad", "3", "a.kvl"}, "--graad hoort bij een export naar een .kvl-bestand"},
      {{"--export", "uit.pdf", "--graad=3", "a.kvl"}, "--graad hoort bij een export naar een .kvl-bestand"},
      {{"--export", "uit.csv", "--graad", "3", "a.kvl"}, "--graad hoort bij een export naar een .kvl-bestand"},
      {{"--export", "uit.png", "--graad", "3", "a.kvl"}, "--graad hoort bij een export naar een .kvl-bestand"},
      {{"--info", "--graad", "3", "a.kvl"}, "--graad hoort bij --export naar een .kvl-bestand"},
      {{"--export", "uit.kvl", "--graad", "0", "a.kvl"},
       "de graad '0' kan niet; kies een geheel getal van 1 tot en met 1000"},
      {{"--export", "uit.kvl", "--graad", "-1", "a.kvl"},
       "de graad '-1' kan niet; kies een geheel getal van 1 tot en met 1000"},
      {{"--export", "uit.kvl", "--graad=2.5", "a.kvl"},
       "de graad '2.5' kan niet; kies een geheel getal van 1 tot en met 1000"},
      {{"--export", "uit.kvl", "--graad", "3.0", "a.kvl"},
       "de graad '3.0' kan niet; kies een geheel getal van 1 tot en met 1000"},
      {{"--export", "uit.kvl", "--graad", "drie", "a.kvl"},
       "de graad 'drie' kan niet; kies een geheel getal van 1 tot en met 1000"},
      {{"--export", "uit.kvl", "--graad", " 3", "a.kvl"},
       "de graad ' 3' kan niet; kies een geheel getal van 1 tot en met 1000"},
      {{"--export", "uit.kvl", "--graad=", "a.kvl"},
       "de graad '' kan niet; kies een geheel getal van 1 tot en met 1000"},
      {{"--export", "uit.kvl", "--graad", "1001", "a.kvl"},
       "de graad '1001' kan niet; kies een geheel getal van 1 tot en met 1000"},
      {{"--export", "uit.kvl", "--graad", "99999999999", "a.kvl"},
       "de graad '99999999999' kan niet; kies een geheel getal van 1 tot en met 1000"},
  };
  for (const Geval& g : gevallen) {
    const Exportuitkomst u = voer(g.args);
    EXPECT_EQ(u.status, 2) << g.fout;
    EXPECT_EQ(u.fouten, "kurvel: " + g.fout + "\n" + hulp);
    EXPECT_EQ(u.uitvoer, "");
  }
}

TEST_F(Exportopdracht, FilesThatCannotBeReadOrWrittenExitOneAndLoseNothing) {
  // A damaged input leaves an existing output as it was.
  const std::string uit = pad("uit.svg");
  { std::ofstream(uit) << "eerder"; }
  test::schrijfBytes(pad("kapot.kvl"), {0, 0, 0, 0, 0, 0, 0x40, 0x40}); // grd 3 and no points
  // Two rows export to the file that already exists. The third names a directory, which is there
  // but cannot be read as a file.
  struct Geval {
    std::vector<std::string> args;
    std::string fout;
  } gevallen[] = {
      {{"--export", uit, pad("ontbreekt.kvl")}, "Het bestand " + pad("ontbreekt.kvl") + " kan niet gelezen worden."},
      {{"--export", uit, pad("kapot.kvl")}, "Het bestand " + pad("kapot.kvl") + " is geen geldig kurvelbestand."},
      {{"--info", tmp.pad()}, "Het bestand " + tmp.pad() + " kan niet gelezen worden."},
      {{"--info", pad("kapot.kvl")}, "Het bestand " + pad("kapot.kvl") + " is geen geldig kurvelbestand."},
  };
  for (const Geval& g : gevallen) {
    const Exportuitkomst u = voer(g.args);
    EXPECT_EQ(u.status, 1) << g.fout;
    // Unlike an argument error, a file error carries no program prefix and no help hint.
    EXPECT_EQ(u.fouten, g.fout + "\n");
  }
  // The earlier text survives because a bad input stops the command before the output is replaced.
  EXPECT_EQ(leesTekst(uit), "eerder");

  // The curve file itself as the output, also by another name: refused as
  // an argument, the file kept.
  const std::string kopie = pad("kopie.svg");
  // The curve gets an .svg name so that it passes the suffix check as an output; the refusal then
  // has to come from its being the input.
  std::filesystem::copy_file(gesneden, kopie);
  std::filesystem::create_symlink(kopie, pad("ander.svg"));
  // The same file by its own name, through a symbolic link and with a "/./" in the path: comparing
  // the names as text would catch just the first.
  for (const std::string& doel : {kopie, pad("ander.svg"), tmp.pad() + "/./kopie.svg"}) {
    const Exportuitkomst zelf = voer({"--export", doel, kopie});
    EXPECT_EQ(zelf.status, 2) << doel;
    // rfind with position 0 can match at the start alone, so a result of 0 means "begins with".
    // The help hint that follows is left unchecked here.
    EXPECT_EQ(zelf.fouten.rfind("kurvel: het uitvoerbestand is het kurvelbestand zelf\n", 0), 0u) << doel;
  }
  EXPECT_EQ(test::leesBytes(kopie), test::leesBytes(gesneden));

  // A degree far beyond what the editor builds.
  Kurvelbestand hoog;
  // One above the limit of 100000. A curve of degree n has n + 1 points, hence 100002; they may
  // all coincide, as the degree alone decides.
  hoog.grd = 100001;
  hoog.punten.assign(100002, Punt(1, 2));
  test::schrijfBytes(pad("hoog.kvl"), codeer(hoog));
  for (const char* opdracht : {"--info", "--export"}) {
    std::vector<std::string> args{opdracht};
    // The export needs its output name between the option and the curve file; the summary takes
    // the curve file directly.
    if (std::string(opdracht) == "--export")
      args.push_back(pad("hoog.svg"));
    args.push_back(pad("hoog.kvl"));
    const Exportuitkomst h = voer(args);
    EXPECT_EQ(h.status, 1);
    EXPECT_EQ(h.fouten, "Het bestand " + pad("hoog.kvl") +
                            " heeft een stuk van graad 100001; exporteren en samenvatten kan tot graad 100000.\n");
  }
  EXPECT_FALSE(std::filesystem::exists(pad("hoog.svg")));

  // An output that cannot be written: the file system's own message.
  const Exportuitkomst u = voer({"--export", pad("geen/map/uit.svg"), gesneden});
  EXPECT_EQ(u.status, 1);
  // The text after the colon is the system's reason and is not pinned; it is printed when the
  // check fails.
  EXPECT_EQ(u.fouten.rfind("Het bestand " + pad("geen/map/uit.svg") + " kan niet geschreven worden: ", 0), 0u)
      << u.fouten;
}

TEST_F(Exportopdracht, ExportsEachFormatAndTheSummary) {
  const Kurvelbestand k = inhoud(gesneden);
  // Stops here if the test data is not a cut curve, since the comparison with k.stukken below
  // would then prove little.
  ASSERT_TRUE(k.gesplitst);

  Exportuitkomst u = voer({"--export", pad("uit.svg"), gesneden});
  ASSERT_EQ(u.status, 0) << u.fouten;
  EXPECT_EQ(u.uitvoer, ""); // nothing approximated, nothing to report
  const std::string svg = leesTekst(pad("uit.svg"));
  EXPECT_EQ(svg, schrijf_svg(stukken_van(k)).tekst);
  // Reading the SVG back gives exactly equal pieces, so no coordinate loses precision on its way
  // through the text.
  EXPECT_EQ(lees_svg(svg, "x").stukken, k.stukken);

  // The suffix is recognised in capitals too, and the file keeps the name as typed.
  u = voer({"--export=" + pad("UIT.PDF"), gesneden});
  ASSERT_EQ(u.status, 0) << u.fouten;
  EXPECT_EQ(leesTekst(pad("UIT.PDF")).rfind("%PDF-1.4\n", 0), 0u);

  u = voer({"--export", pad("uit.csv"), "--tolerantie", "5", gesneden});
  ASSERT_EQ(u.status, 0) << u.fouten;
  // The rows start with the piece and the point's index in it: piece 0 begins at (0, 0), (1000,
  // 0), (1000, 1000).
  EXPECT_EQ(leesTekst(pad("uit.csv")).rfind("stuk,index,X,Y\n0,0,0,0\n0,1,1000,0\n0,2,1000,1000\n", 0), 0u);

  u = voer({"--info", gesneden});
  ASSERT_EQ(u.status, 0);
  EXPECT_EQ(u.uitvoer, infotekst(krommeinfo(k, 10)));
  // The check above builds its expectation with the same functions as the command, so an error in
  // them would pass it; this literal text would catch it.
  EXPECT_EQ(u.uitvoer.rfind("Vorm: gesplitst\nGraad: 3\nStukken: 2\nGraden van de stukken: 3 3\n", 0), 0u);
}

TEST_F(Exportopdracht, ReportsTheApproximationOfHighDegrees) {
  Kurvelbestand hoog;
  // Degree 30 needs 31 points. The remainder makes the heights jump: i = 1 gives (300.5, 4901.75),
  // i = 2 gives (601, 2100.75), so that a single cubic cannot follow the curve closely.
  for (int i = 0; i <= 30; ++i)
    hoog.punten.emplace_back(static_cast<float>(i) * 300.5f, static_cast<float>((i * 7) % 11) * 700.25f);
  hoog.grd = 30;
  test::schrijfBytes(pad("hoog.kvl"), codeer(hoog));
  // The tolerance is typed with a decimal comma; it must work as 0.5 and is reported with a point.
  const Exportuitkomst u = voer({"--export", pad("hoog.svg"), "--tolerantie", "0,5", pad("hoog.kvl")});
  ASSERT_EQ(u.status, 0) << u.fouten;
  Exportopties o;
  o.tolerantie = 0.5;
  const Svgexport e = schrijf_svg(stukken_van(hoog), o);
  EXPECT_EQ(leesTekst(pad("hoog.svg")), e.tekst);
  // The expected report uses the plural, so it holds for more than one cubic piece.
  ASSERT_GT(e.pad.kubischeStukken, 1u);
  EXPECT_EQ(u.uitvoer, "1 stuk van graad boven 3 benaderd door " + std::to_string(e.pad.kubischeStukken) +
                           " kubische stukken; grootste afwijking " + tekst_double(e.pad.afwijking) +
                           " (tolerantie 0.5)\n");
}

TEST_F(Exportopdracht, AnOutputThatIsWriteProtectedOrNoRegularFileIsRefusedAndStaysAsItWas) {
  // As Bewaren refuses a write-protected file, so does the command line;
  // a fifo, a device or a directory (also at the end of a link) is never
  // replaced by a regular file. Each made here, in a temporary directory.
  const std::string alleenLezen = pad("alleen.svg");
  { std::ofstream(alleenLezen) << "eerder"; }
  ASSERT_EQ(::chmod(alleenLezen.c_str(), 0444), 0);
  ASSERT_EQ(::mkfifo(pad("pijp.svg").c_str(), 0600), 0);
  std::filesystem::create_symlink(pad("pijp.svg"), pad("naar-pijp.svg"));
  std::filesystem::create_directory(pad("map.svg"));
  const bool apparaat = ::mknod(pad("nul").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
  if (apparaat)
    std::filesystem::create_symlink(pad("nul"), pad("naar-apparaat.pdf"));
  const std::string geenBestand =
      " is geen gewoon bestand (een map, een apparaat of een pijp) en wordt niet overschreven.";
  struct Geval {
    std::string uit, melding;
  } gevallen[] = {
      {alleenLezen, " is schrijfbeveiligd en wordt niet overschreven."},
      {pad("pijp.svg"), geenBestand},
      {pad("naar-pijp.svg"), geenBestand},
      {pad("map.svg"), geenBestand},
      {pad("naar-apparaat.pdf"), geenBestand},
  };
  for (const Geval& g : gevallen) {
    if (!apparaat && g.uit == pad("naar-apparaat.pdf"))
      continue;
    const Exportuitkomst u = voer({"--export", g.uit, gesneden});
    EXPECT_EQ(u.status, 1) << g.uit;
    EXPECT_EQ(u.fouten, "Het bestand " + g.uit + g.melding + "\n");
  }
  EXPECT_EQ(leesTekst(alleenLezen), "eerder");
  struct stat st;
  ASSERT_EQ(::stat(alleenLezen.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0444u);
  EXPECT_TRUE(std::filesystem::is_fifo(pad("pijp.svg")));
  EXPECT_TRUE(std::filesystem::is_symlink(pad("naar-pijp.svg")));
  EXPECT_TRUE(std::filesystem::is_directory(pad("map.svg")));
  if (!apparaat)
    GTEST_SKIP() << "no device node can be made here (mknod needs privilege); the device case runs in the "
                    "privileged test run";
  EXPECT_TRUE(std::filesystem::is_character_file(pad("nul")));
  EXPECT_TRUE(std::filesystem::is_symlink(pad("naar-apparaat.pdf")));
}

TEST_F(Exportopdracht, ATolerancesBelowWhatTheCoordinatesAllowIsNamedWithTheOneUsed) {
  // Coordinates near 10^4: double precision measures no finer than about
  // a billionth of them, so a tolerance of 10^-6 cannot be held; the report
  // says which tolerance the deviation was held to.
  Kurvelbestand k;
  for (int i = 0; i <= 11; ++i)
    k.punten.emplace_back(10000.0f + 300.0f * static_cast<float>(i),
                          10000.0f + static_cast<float>((i * 7) % 5) * 800.0f);
  k.grd = 11;
  test::schrijfBytes(pad("ver.kvl"), codeer(k));
  Exportopties o;
  o.tolerantie = 1e-6;
  const Svgexport e = schrijf_svg(stukken_van(k), o);
  ASSERT_GT(e.pad.afwijking, 1e-6);
  ASSERT_GT(e.pad.tolerantie, 1e-6);
  ASSERT_LE(e.pad.afwijking, e.pad.tolerantie);
  const Exportuitkomst u = voer({"--export", pad("ver.svg"), "--tolerantie", "1e-6", pad("ver.kvl")});
  ASSERT_EQ(u.status, 0) << u.fouten;
  EXPECT_EQ(u.uitvoer, "1 stuk van graad boven 3 benaderd door " + std::to_string(e.pad.kubischeStukken) +
                           " kubische stukken; grootste afwijking " + tekst_double(e.pad.afwijking) +
                           " (tolerantie 0.000001 is kleiner dan deze coördinaten toelaten; gebruikt is de kleinste "
                           "bruikbare, " +
                           tekst_getal(e.pad.tolerantie) + ")\n");
  // A tolerance that holds is named alone, as before.
  const Exportuitkomst grof = voer({"--export", pad("ver.svg"), "--tolerantie", "1", pad("ver.kvl")});
  EXPECT_EQ(grof.uitvoer.substr(grof.uitvoer.size() - 15), "(tolerantie 1)\n");
}

// A canvas picture that says what it was asked for, or fails with a message.
// The Bernstein coefficients of one coordinate, as doubles.
std::vector<double> coordinaat(const std::vector<Punt>& p, float Punt::*c) {
  std::vector<double> b;
  for (const Punt& q : p)
    b.push_back(q.*c);
  return b;
}

TEST_F(Exportopdracht, GraadBringsEveryPieceToTheDegreeAskedFor) {
  // A cubic raised exactly to degree 5 (coordinates multiples of 20, so
  // every raised point is a whole number) lowers back to the cubic.
  const std::vector<Punt> kubisch{{0, 0}, {400, 1200}, {1000, 1200}, {1400, -200}};
  std::vector<double> x = coordinaat(kubisch, &Punt::X), y = coordinaat(kubisch, &Punt::Y);
  for (int i = 0; i < 2; ++i) {
    x = verhoog_graad(x);
    y = verhoog_graad(y);
  }
  Kurvelbestand vijf;
  vijf.grd = 5;
  for (std::size_t i = 0; i < x.size(); ++i) {
    ASSERT_EQ(x[i], std::round(x[i]));
    vijf.punten.emplace_back(static_cast<float>(x[i]), static_cast<float>(y[i]));
  }
  test::schrijfBytes(pad("vijf.kvl"), codeer(vijf));
  Exportuitkomst u = voer({"--export", pad("drie.kvl"), "--graad", "3", pad("vijf.kvl")});
  ASSERT_EQ(u.status, 0) << u.fouten;
  Kurvelbestand k = inhoud(pad("drie.kvl"));
  ASSERT_FALSE(k.gesplitst);
  ASSERT_EQ(k.grd, 3);
  ASSERT_EQ(k.punten.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(k.punten[i].X, kubisch[i].X, 2e-4) << i; // a Single step at 1400 is 1.2e-4
    EXPECT_NEAR(k.punten[i].Y, kubisch[i].Y, 2e-4) << i;
  }
  EXPECT_EQ(k.punten.front(), kubisch.front());
  EXPECT_EQ(k.punten.back(), kubisch.back());
  const std::string voor = "1 stuk naar graad 3 gebracht; grootste afwijking ";
  ASSERT_EQ(u.uitvoer.rfind(voor, 0), 0u) << u.uitvoer;
  EXPECT_LT(std::stod(u.uitvoer.substr(voor.size())), 2e-4);

  // A quartic with y = 1000 t^4 and x on a line: the best cubic with the
  // same ends leaves 1000 times the monic Chebyshev error with zeros at the
  // ends, whose largest value is 1 / (128 cos^4(pi / 8)); x stays a line.
  Kurvelbestand vier;
  vier.grd = 4;
  vier.punten = {{0, 0}, {300, 0}, {600, 0}, {900, 0}, {1200, 1000}};
  test::schrijfBytes(pad("vier.kvl"), codeer(vier));
  u = voer({"--export", pad("vier3.kvl"), "--graad=3", pad("vier.kvl")});
  ASSERT_EQ(u.status, 0) << u.fouten;
  const double c = std::cos(3.14159265358979323846 / 8);
  const double verwacht = 1000 / (128 * c * c * c * c); // 10.7233...
  ASSERT_EQ(u.uitvoer.rfind(voor, 0), 0u) << u.uitvoer;
  EXPECT_NEAR(std::stod(u.uitvoer.substr(voor.size())), verwacht, 1e-3);
  k = inhoud(pad("vier3.kvl"));
  ASSERT_EQ(k.punten.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_NEAR(k.punten[i].X, 400.0 * static_cast<double>(i), 1e-4) << i;

  // A split curve: a quintic lowered, a quadratic raised exactly, a cubic
  // left as it is; the joints' kinds and the marks kept, the ends shared.
  Kurvelbestand delen;
  delen.gesplitst = true;
  delen.stukken = {
      vijf.punten, {{1400, -200}, {1700, 100}, {2000, -200}}, {{2000, -200}, {2100, 0}, {2200, 0}, {2300, 0}}};
  delen.graden = {5, 2, 3};
  delen.merken = {true, false, true};
  delen.tabelgrootte = 15;
  delen.verbindingen = {Verbindingssoort::Glad, Verbindingssoort::Symmetrisch, Verbindingssoort::Hoek};
  test::schrijfBytes(pad("delen.kvl"), codeer(delen));
  u = voer({"--export", pad("delen3.kvl"), "--graad", "3", pad("delen.kvl")});
  ASSERT_EQ(u.status, 0) << u.fouten;
  const std::string twee = "2 stukken naar graad 3 gebracht; grootste afwijking ";
  ASSERT_EQ(u.uitvoer.rfind(twee, 0), 0u) << u.uitvoer;
  EXPECT_LT(std::stod(u.uitvoer.substr(twee.size())), 2e-4);
  k = inhoud(pad("delen3.kvl"));
  ASSERT_TRUE(k.gesplitst);
  EXPECT_EQ(k.graden, (std::vector<int>{3, 3, 3}));
  EXPECT_EQ(k.tabelgrootte, 13);
  EXPECT_EQ(k.merken, delen.merken);
  EXPECT_EQ(k.verbindingen, delen.verbindingen);
  EXPECT_EQ(k.stukken[1], (std::vector<Punt>{{1400, -200}, {1600, 0}, {1800, 0}, {2000, -200}}));
  EXPECT_EQ(k.stukken[2], delen.stukken[2]);
  EXPECT_EQ(k.stukken[0].back(), k.stukken[1].front());

  // Raised above every piece's degree: each piece the same curve.
  u = voer({"--export", pad("delen7.kvl"), "--graad", "7", pad("delen.kvl")});
  ASSERT_EQ(u.status, 0) << u.fouten;
  k = inhoud(pad("delen7.kvl"));
  EXPECT_EQ(k.graden, (std::vector<int>{7, 7, 7}));
  EXPECT_EQ(k.tabelgrootte, 17);
  EXPECT_EQ(k.verbindingen, delen.verbindingen);
  ASSERT_EQ(u.uitvoer.rfind("3 stukken naar graad 7 gebracht; grootste afwijking ", 0), 0u) << u.uitvoer;
  EXPECT_LT(std::stod(u.uitvoer.substr(52)), 2e-4);
}

TEST_F(Exportopdracht, GraadRefusesWhatItCannotMakeAndWritesNothing) {
  // A piece above the highest degree it lowers from.
  Kurvelbestand hoog;
  hoog.grd = 1001;
  for (int i = 0; i <= 1001; ++i)
    hoog.punten.emplace_back(static_cast<float>(i), 0.0f);
  test::schrijfBytes(pad("hoog.kvl"), codeer(hoog));
  Exportuitkomst u = voer({"--export", pad("uit.kvl"), "--graad", "3", pad("hoog.kvl")});
  EXPECT_EQ(u.status, 1);
  EXPECT_EQ(u.fouten, "Het bestand " + pad("hoog.kvl") +
                          " heeft een stuk van graad 1001; --graad kan verlagen vanaf hoogstens graad 1000.\n");
  EXPECT_FALSE(std::filesystem::exists(pad("uit.kvl")));

  // Lowered points beyond the Single range: y = 9e38 t (1 - t) is a
  // quadratic whose middle point, 4.5e38, no Single holds.
  Kurvelbestand groot;
  groot.grd = 3;
  groot.punten = {{0, 0}, {0, 3e38f}, {0, 3e38f}, {0, 0}};
  test::schrijfBytes(pad("groot.kvl"), codeer(groot));
  u = voer({"--export", pad("uit.kvl"), "--graad", "2", pad("groot.kvl")});
  EXPECT_EQ(u.status, 1) << u.uitvoer;
  EXPECT_EQ(u.fouten, "De kromme van " + pad("groot.kvl") +
                          " valt op graad 2 buiten het bereik van de coördinaten; er is niets geschreven.\n");
  EXPECT_FALSE(std::filesystem::exists(pad("uit.kvl")));

  // An empty curve and a single point: nothing to lower, a point raised.
  for (const std::vector<Punt>& punten : {std::vector<Punt>{}, std::vector<Punt>{{5, 7}}}) {
    Kurvelbestand klein;
    klein.grd = static_cast<int>(punten.size()) - 1;
    klein.punten = punten;
    test::schrijfBytes(pad("klein.kvl"), codeer(klein));
    u = voer({"--export", pad("klein2.kvl"), "--graad", "2", pad("klein.kvl")});
    ASSERT_EQ(u.status, 0) << u.fouten;
    const Kurvelbestand k = inhoud(pad("klein2.kvl"));
    if (punten.empty()) {
      EXPECT_EQ(k.grd, -1);
      EXPECT_EQ(u.uitvoer, "0 stukken naar graad 2 gebracht; grootste afwijking 0\n");
    } else {
      EXPECT_EQ(k.punten, (std::vector<Punt>(3, Punt(5, 7))));
      EXPECT_EQ(u.uitvoer, "1 stuk naar graad 2 gebracht; grootste afwijking 0\n");
    }
  }
}

// Picture surfaces that record what is drawn into them; their PNG names
// the scale and the number of discs drawn.
struct Proefvlakken : Beeldvlakken {
  struct Vlak : Beeldvlak {
    explicit Vlak(Proefvlakken& v) : vlakken(v) {}
    Oppervlak& Doek() override { return doek; }
    double Width() const override { return 8880; }
    double Height() const override { return 8310; }
    double ScaleWidth() const override { return 8880; }
    double ScaleHeight() const override { return 7560; }
    std::optional<std::vector<std::uint8_t>> png() override {
      if (vlakken.kapot)
        return std::nullopt;
      const std::string inhoud = "png " + std::to_string(vlakken.gevraagd.back()) + " " +
                                 std::to_string(doek.van(Tekenopdracht::Soort::Cirkel).size());
      return std::vector<std::uint8_t>(inhoud.begin(), inhoud.end());
    }
    Proefvlakken& vlakken;
    HeadlessOppervlak doek;
  };
  std::unique_ptr<Beeldvlak> maak(int schaal) override {
    gevraagd.push_back(schaal);
    return std::make_unique<Vlak>(*this);
  }
  std::vector<int> gevraagd;
  bool kapot = false;
};

TEST_F(Exportopdracht, APngIsTheCanvasPictureAtTheScaleAskedForWrittenWhole) {
  struct Geval {
    std::vector<std::string> opties;
    int schaal;
  } gevallen[] = {
      {{}, 1},
      {{"--schaal", "2"}, 2},
      {{"--schaal=4"}, 4},
      {{"--schaal", "4X"}, 4},
      {{"--schaal", "2x", "--schaal", "1"}, 1}, // the last one counts, as for --tolerantie
      {{"--tolerantie", "5"}, 1},               // a tolerance has nothing to approximate in a picture
  };
  for (const Geval& g : gevallen) {
    Proefvlakken beeld;
    std::vector<std::string> args{"--export", pad("uit.png")};
    args.insert(args.end(), g.opties.begin(), g.opties.end());
    args.push_back(gesneden);
    const Exportuitkomst u = voer_exportopdracht_uit(args, fs, &beeld);
    ASSERT_EQ(u.status, 0) << u.fouten;
    EXPECT_EQ(u.uitvoer + u.fouten, "");
    EXPECT_EQ(beeld.gevraagd, std::vector<int>{g.schaal});
    // The file's curve is what was drawn: its two cubic pieces' eight
    // points, and the marked piece's end points again on top.
    EXPECT_EQ(leesTekst(pad("uit.png")), "png " + std::to_string(g.schaal) + " 10");
  }

  // No picture: its message, exit 1, the earlier file whole. The same when
  // the input cannot be read (the picture is not even asked for) and when no
  // picture can be made here at all.
  { std::ofstream(pad("uit.png")) << "eerder"; }
  Proefvlakken kapot;
  kapot.kapot = true;
  Exportuitkomst u = voer_exportopdracht_uit({"--export", pad("uit.png"), gesneden}, fs, &kapot);
  EXPECT_EQ(u.status, 1);
  EXPECT_EQ(u.fouten, "Het beeld van het canvas kan hier niet als PNG gemaakt worden.\n");
  Proefvlakken goed;
  u = voer_exportopdracht_uit({"--export", pad("uit.png"), pad("ontbreekt.kvl")}, fs, &goed);
  EXPECT_EQ(u.status, 1);
  EXPECT_EQ(u.fouten, "Het bestand " + pad("ontbreekt.kvl") + " kan niet gelezen worden.\n");
  EXPECT_TRUE(goed.gevraagd.empty());
  u = voer({"--export", pad("uit.png"), gesneden});
  EXPECT_EQ(u.status, 1);
  EXPECT_EQ(u.fouten, "Het beeld van het canvas kan hier niet als PNG gemaakt worden.\n");
  EXPECT_EQ(leesTekst(pad("uit.png")), "eerder");

  // An output that cannot be written: the atomic write's own message.
  u = voer_exportopdracht_uit({"--export", pad("geen/map/uit.png"), gesneden}, fs, &goed);
  EXPECT_EQ(u.status, 1);
  EXPECT_EQ(u.fouten.rfind("Het bestand " + pad("geen/map/uit.png") + " kan niet geschreven worden: ", 0), 0u)
      << u.fouten;
}

// An SVG drawing comes in as the editor's Importeren brings it: to every
// output, the summary too; what it leaves out on standard error.
TEST_F(Exportopdracht, TakesAnSvgDrawingAsTheImportDoes) {
  {
    std::ofstream(pad("twee.svg")) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100pt\" height=\"100pt\" "
                                      "viewBox=\"0 0 2000 2000\">\n<path d=\"M1 1h4v4h-4zm6 0h4v4h-4z\"/>\n"
                                      "<text>x</text></svg>";
    std::ofstream(pad("stuk.svg")) << "<svg><g transform=\"skew(1)\"><path d=\"M0 0 L1 1\"/></g></svg>";
  }
  const std::string Notitie = "Uit het bestand " + pad("twee.svg") + " is niet ingelezen: 1 element text (regel 3).\n";
  const Svginlezing verwacht = lees_svg(leesTekst(pad("twee.svg")), pad("twee.svg"));
  ASSERT_EQ(verwacht.stukken.size(), 8u);

  Exportuitkomst u = voer({"--export", pad("uit.kvl"), pad("twee.svg")});
  ASSERT_EQ(u.status, 0) << u.fouten;
  EXPECT_EQ(u.fouten, Notitie);
  EXPECT_EQ(inhoud(pad("uit.kvl")).stukken, verwacht.stukken);
  // A curve file to a curve file, too.
  u = voer({"--export", pad("kopie.kvl"), gesneden});
  ASSERT_EQ(u.status, 0) << u.fouten;
  EXPECT_EQ(leesTekst(pad("kopie.kvl")), leesTekst(gesneden));

  u = voer({"--export", pad("uit.svg"), pad("twee.svg")});
  ASSERT_EQ(u.status, 0) << u.fouten;
  EXPECT_EQ(lees_svg(leesTekst(pad("uit.svg")), "x").stukken, verwacht.stukken);
  u = voer({"--export", pad("uit.csv"), pad("twee.svg")});
  ASSERT_EQ(u.status, 0) << u.fouten;
  EXPECT_EQ(leesTekst(pad("uit.csv")).rfind("stuk,index,X,Y\n0,0,1,1\n0,1,5,1\n", 0), 0u);

  u = voer({"--info", pad("twee.svg")});
  ASSERT_EQ(u.status, 0) << u.fouten;
  EXPECT_EQ(u.uitvoer, infotekst(krommeinfo(als_kurvelbestand(verwacht.stukken, 10), 10)));
  EXPECT_EQ(u.fouten, Notitie);

  // A drawing that cannot be read: 1, with the reader's message; wrong
  // arguments still 2.
  u = voer({"--info", pad("stuk.svg")});
  EXPECT_EQ(u.status, 1);
  EXPECT_EQ(u.fouten, "Het bestand " + pad("stuk.svg") +
                          " is geen geldig SVG-bestand: het element g op regel 1 heeft een onjuiste transform.\n");
  u = voer({"--export", pad("uit.svg"), pad("ontbreekt.svg")});
  EXPECT_EQ(u.status, 1);
  EXPECT_EQ(u.fouten, "Het bestand " + pad("ontbreekt.svg") + " kan niet gelezen worden.\n");
  EXPECT_EQ(voer({"--export", pad("uit.doc"), pad("twee.svg")}).status, 2);
}

// The program itself, with no display at all: no window system is touched.
TEST_F(Exportopdracht, TheProgramRunsWithoutADisplay) {
  // A test run that copied the test programs elsewhere (another user, a
  // private build directory) may not reach the program itself.
  if (access(KURVEL_PROGRAMMA, X_OK) != 0)
    GTEST_SKIP() << "the program " << KURVEL_PROGRAMMA
                 << " cannot be run from here; this case runs in the privileged test run";
  auto draai = [&](const std::string& args, const std::string& omgeving = "") {
    const std::string opdracht = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + omgeving + "'" +
                                 std::string(KURVEL_PROGRAMMA) + "' " + args + " >'" + pad("stdout") + "' 2>'" +
                                 pad("stderr") + "'";
    const int s = std::system(opdracht.c_str());
    return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  };
  EXPECT_EQ(draai("--info '" + gesneden + "'"), 0);
  EXPECT_EQ(leesTekst(pad("stdout")), infotekst(krommeinfo(inhoud(gesneden), 10)));
  EXPECT_EQ(draai("--export '" + pad("p.svg") + "' '" + gesneden + "'"), 0);
  EXPECT_EQ(lees_svg(leesTekst(pad("p.svg")), "x").stukken, inhoud(gesneden).stukken);
  // A drawing's canvas picture, as the window shows it after Importeren.
  EXPECT_EQ(draai("--export '" + pad("tekening.png") + "' '" + pad("p.svg") + "'",
                  "XDG_CONFIG_HOME='" + pad("config2") + "' XDG_STATE_HOME='" + pad("state2") + "' "),
            0)
      << leesTekst(pad("stderr"));
  EXPECT_EQ(leesTekst(pad("tekening.png")).substr(0, 4), "\x89PNG");

  // The canvas picture, drawn off screen: a PNG of the canvas's size (592
  // by 504 pixels at 96 dpi), twice that at 2x, and nothing written but the
  // picture: the settings and history directories stay as they were.
  const std::string xdg = "XDG_CONFIG_HOME='" + pad("config") + "' XDG_STATE_HOME='" + pad("state") + "' ";
  std::filesystem::create_directories(pad("state"));
  for (const auto& [schaal, breedte, hoogte] : {std::tuple{1, 592u, 504u}, std::tuple{2, 1184u, 1008u}}) {
    SCOPED_TRACE(schaal);
    EXPECT_EQ(draai("--export '" + pad("p.png") + "' --schaal " + std::to_string(schaal) + " '" + gesneden + "'", xdg),
              0)
        << leesTekst(pad("stderr"));
    EXPECT_EQ(leesTekst(pad("stdout")) + leesTekst(pad("stderr")), "");
    const std::string png = leesTekst(pad("p.png"));
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 16), std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16));
    auto groot = [&png](std::size_t i) {
      return static_cast<unsigned>(static_cast<unsigned char>(png[i])) << 24 |
             static_cast<unsigned>(static_cast<unsigned char>(png[i + 1])) << 16 |
             static_cast<unsigned>(static_cast<unsigned char>(png[i + 2])) << 8 |
             static_cast<unsigned>(static_cast<unsigned char>(png[i + 3]));
    };
    EXPECT_EQ(groot(16), breedte);
    EXPECT_EQ(groot(20), hoogte);
  }
  EXPECT_TRUE(std::filesystem::is_empty(pad("state")));
  EXPECT_FALSE(std::filesystem::exists(pad("config")));
  // Past the file size limit (4 KiB; the picture is about 9) the write
  // fails whole: exit 1, the file system's message, the earlier file kept.
  { std::ofstream(pad("p.png")) << "eerder"; }
  EXPECT_EQ(
      draai("--export '" + pad("p.png") + "' '" + gesneden + "'", xdg + "sh -c 'ulimit -f 4; exec \"$0\" \"$@\"' "), 1);
  EXPECT_EQ(leesTekst(pad("stderr")),
            "Het bestand " + pad("p.png") + " kan niet geschreven worden: het bestand wordt te groot.\n");
  EXPECT_EQ(leesTekst(pad("p.png")), "eerder");
  for (const auto& b : std::filesystem::directory_iterator(tmp.pad()))
    EXPECT_NE(b.path().filename().string().rfind(".kurvel-", 0), 0u) << "left behind: " << b.path();
  EXPECT_EQ(draai("--export '" + pad("p.png") + "' --schaal 3 '" + gesneden + "'"), 2);
  EXPECT_EQ(leesTekst(pad("stderr")).rfind("kurvel: de schaal '3' kan niet; kies 1, 2 of 4\n", 0), 0u);
  EXPECT_EQ(draai("--export '" + pad("q.png") + "' '" + pad("ontbreekt.kvl") + "'", xdg), 1);
  EXPECT_EQ(leesTekst(pad("stderr")), "Het bestand " + pad("ontbreekt.kvl") + " kan niet gelezen worden.\n");
  EXPECT_FALSE(std::filesystem::exists(pad("q.png")));
  EXPECT_EQ(draai("--info '" + pad("ontbreekt.kvl") + "'"), 1);
  EXPECT_EQ(leesTekst(pad("stderr")), "Het bestand " + pad("ontbreekt.kvl") + " kan niet gelezen worden.\n");
  // Standard output that cannot take what --info prints: exit 1, said.
  EXPECT_EQ(std::system(("'" + std::string(KURVEL_PROGRAMMA) + "' --info '" + gesneden + "' >/dev/full 2>'" +
                         pad("stderr") + "'")
                            .c_str()) >>
                8,
            1);
  EXPECT_EQ(leesTekst(pad("stderr")).rfind("kurvel: de uitvoer kan niet geschreven worden: ", 0), 0u)
      << leesTekst(pad("stderr"));
  EXPECT_EQ(draai("--help"), 0);
  EXPECT_NE(leesTekst(pad("stdout")).find("--export UIT.kvl --graad N BESTAND"), std::string::npos);
  EXPECT_NE(leesTekst(pad("stdout")).find("--export UIT.kvl|UIT.svg|UIT.pdf|UIT.csv [--tolerantie X] BESTAND"),
            std::string::npos);
  EXPECT_NE(leesTekst(pad("stdout")).find("--export UIT.png [--schaal 1|2|4] BESTAND"), std::string::npos);
}

// A split file of n line pieces: 24 bytes a piece.
std::vector<std::uint8_t> veleLijnstukken(int n) {
  return test::splitsbestand(n, 11, 1, [](int s, int k) {
    return Punt(2.0f * static_cast<float>(s) + static_cast<float>(k),
                3.0f * static_cast<float>(s) + static_cast<float>(k));
  });
}

TEST_F(Exportopdracht, RunningOutOfMemoryIsAMessageAndTheEarlierFileStays) {
  if (test::metSanitizer)
    GTEST_SKIP() << "the sanitizers reserve memory of their own";
  if (access(KURVEL_PROGRAMMA, X_OK) != 0)
    GTEST_SKIP() << "the program " << KURVEL_PROGRAMMA
                 << " cannot be run from here; this case runs in the privileged test run";
  // 2^21 pieces under 256 MiB of address space (setrlimit in the child
  // through ulimit): the SVG, and the PNG with its thread for the picture.
  test::schrijfBytes(pad("veel.kvl"), veleLijnstukken(1 << 21));
  std::filesystem::create_directories(pad("state"));
  for (const char* naam : {"veel.svg", "veel.png"}) {
    SCOPED_TRACE(naam);
    { std::ofstream(pad(naam)) << "eerder"; }
    const std::string opdracht =
        "env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME='" + pad("config") + "' XDG_STATE_HOME='" + pad("state") +
        "' sh -c 'ulimit -v 262144; exec \"$0\" \"$@\"' '" + std::string(KURVEL_PROGRAMMA) + "' --export '" +
        pad(naam) + "' '" + pad("veel.kvl") + "' >'" + pad("stdout") + "' 2>'" + pad("stderr") + "'";
    const int s = std::system(opdracht.c_str());
    ASSERT_TRUE(WIFEXITED(s)) << s;
    EXPECT_EQ(WEXITSTATUS(s), 1) << leesTekst(pad("stderr"));
    // The command's own message, or the editor's when its open ran out.
    const std::string fout = leesTekst(pad("stderr"));
    EXPECT_TRUE(fout == "kurvel: onvoldoende geheugen voor deze opdracht; er is niets geschreven.\n" ||
                fout == "Er is niet genoeg geheugen om het bestand " + pad("veel.kvl") +
                            " te lezen; de kromme blijft zoals ze was.\n")
        << fout;
    EXPECT_EQ(leesTekst(pad(naam)), "eerder");
  }
}

} // namespace
} // namespace kurvel
