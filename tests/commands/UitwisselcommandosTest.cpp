/*
 * Runs the export and import menu commands of a headless editor from start to finish and checks
 * what they write, show and leave unchanged. Each test queues the user's answers in the window
 * (file name, filter, export options, choice) before it calls kiesMenu, because the command takes
 * them while it runs. Afterwards it reads what the window recorded: message boxes in berichten,
 * lines below the canvas in meldingen, and the dialogs with the values they opened on. Commands
 * that must change nothing are checked by comparing a Modeltoestand or the history's versie from
 * before with the one after.
 */
#include "Commandohulp.h"
#include "persistence/Modeltoestand.h"
#include "support/Beperktbestandssysteem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kurvel::test {
namespace {

// Goes through bytes because an exported PDF or PNG is not text; the string takes its length from
// the vector, so zero bytes inside survive.
std::string tekstVan(const std::string& pad) {
  const std::vector<std::uint8_t> b = leesBytes(pad);
  return std::string(b.begin(), b.end());
}

void schrijfTekst(const std::string& pad, const std::string& tekst) {
  schrijfBytes(pad, std::vector<std::uint8_t>(tekst.begin(), tekst.end()));
}

// Four control points make a curve of degree 3, which exports without approximation, so the tests
// can expect the short message with no deviation in it.
const std::vector<Punt> Kubiek = {{0, 0}, {0, 3000}, {3000, 3000}, {3000, 0}};

// Importeren of the file bestand; a changed curve is asked about first, and
// answered Niet bewaren (the question is then not among the messages).
void importeer(Testeditor& t, const std::string& bestand) {
  // The index at which the question about the changed curve would land. Messages from earlier
  // imports lie before it and those of this import after it.
  const std::size_t eerder = t.venster.berichten.size();
  // Counted from 0 in the order Bewaren, Niet bewaren, Annuleren.
  t.venster.keuzeAntwoorden.push_back(1);
  t.venster.openAntwoorden.push_back(bestand);
  t.venster.kiesMenu("mntBestandImporteren");
  // An unchanged curve raises no question and leaves the answer in the queue, where it would
  // answer some later question of the same test.
  t.venster.keuzeAntwoorden.clear();
  // The size is checked first, since an import without messages leaves nothing at this index. Only
  // the question is removed, so callers can count the import's own messages from the start.
  if (t.venster.berichten.size() > eerder && t.venster.berichten[eerder].tekst == Document::Vraag)
    t.venster.berichten.erase(t.venster.berichten.begin() + static_cast<std::ptrdiff_t>(eerder));
}

TEST(Exporteren, ElkeSoortNaarHaarFilter) {
  struct Geval {
    int filter;
    const char* soort;
    const char* begin; // of the file written
  };
  // Filter numbers count from 1, as the file dialog gives them. In the PNG entry the hex escape
  // ends at the P, which is no hex digit, so the string is the byte 0x89 followed by PNG.
  for (const Geval& g : {Geval{1, "SVG", "<?xml"}, Geval{2, "PDF", "%PDF-1.4"}, Geval{3, "PNG", "\x89PNG"},
                         Geval{4, "CSV", "stuk,index,X,Y"}}) {
    SCOPED_TRACE(g.soort);
    Testeditor t;
    t.start();
    zetPunten(t, Kubiek);
    // Taken after the points are set, since setting them may itself add to the history.
    const int versie = t.ops().versie;
    // No extension typed: the filter's is added.
    const std::string pad = t.xdg.state() + "/kromme";
    t.venster.bewaarAntwoorden.push_back(pad);
    t.venster.filterAntwoorden.push_back(g.filter);
    t.venster.kiesMenu("mntBestandExporteren");
    // An assertion that stops the test, because the next line reads element 0.
    ASSERT_EQ(t.venster.exportVragen.size(), 1u);
    // No options were queued, so this records what the dialog offers by itself, with a comma as
    // decimal sign, and the export goes ahead with it.
    EXPECT_EQ(t.venster.exportVragen[0], (Exportkeuze{g.soort, "0,01", false, 1, "0"}));
    std::string ext = g.soort;
    // The shift is right for capitals A to Z only, which is all the format names hold: 'S' is 83,
    // 83 - 65 + 97 = 115, 's'.
    for (char& ch : ext)
      ch = static_cast<char>(ch - 'A' + 'a');
    const std::string bestand = tekstVan(pad + "." + ext);
    // rfind with position 0 can only match at the very start, so a result of 0 means that the file
    // begins with this text.
    EXPECT_EQ(bestand.rfind(g.begin, 0), 0u) << bestand.substr(0, 40);
    EXPECT_TRUE(t.venster.berichten.empty());
    ASSERT_EQ(t.venster.meldingen.size(), 1u);
    EXPECT_EQ(t.venster.meldingen[0], "Geëxporteerd naar kromme." + ext + ".");
    // Exporting changes nothing of the curve or its history.
    EXPECT_EQ(t.ops().versie, versie);
  }
}

// A typed extension, in any case, decides the format and the options dialog
// that follows, whatever the filter shows; a name without one takes the
// filter's.
TEST(Exporteren, DeGetypteExtensieBeslistOverHetFilter) {
  struct Soort {
    const char* naam;
    const char* begin;
  };
  const Soort soorten[] = {{"SVG", "<?xml"}, {"PDF", "%PDF-1.4"}, {"PNG", "\x89PNG"}, {"CSV", "stuk,index,X,Y"}};
  struct Naam {
    const char* getypt;
    int soort; // counted from 0 as the filters are; -1: the filter's
    const char* geschreven;
  };
  // The mixed capitals show that the extension is compared without regard to case while the name
  // is written as typed. Only the last name leaves the choice to the filter.
  const Naam namen[] = {{"a.svg", 0, "a.svg"}, {"b.PDF", 1, "b.PDF"},           {"c.Png", 2, "c.Png"},
                        {"d.csv", 3, "d.csv"}, {"kromme.pdf", 1, "kromme.pdf"}, {"e", -1, nullptr}};
  // Every name is tried under every filter, 4 by 6 runs, so the typed extension is also seen to
  // win where the two disagree.
  for (int filter = 1; filter <= 4; ++filter) {
    for (const Naam& n : namen) {
      SCOPED_TRACE(std::to_string(filter) + " " + n.getypt);
      Testeditor t;
      t.start();
      zetPunten(t, Kubiek);
      // Filters count from 1 and the table from 0: the name e under filter 3 gives index 2, PNG,
      // and the file e.png.
      const int soort = n.soort >= 0 ? n.soort : filter - 1;
      std::string ext = soorten[soort].naam;
      for (char& ch : ext)
        ch = static_cast<char>(ch - 'A' + 'a');
      const std::string geschreven = n.geschreven ? std::string(n.geschreven) : std::string(n.getypt) + "." + ext;
      t.venster.bewaarAntwoorden.push_back(t.xdg.state() + "/" + n.getypt);
      t.venster.filterAntwoorden.push_back(filter);
      t.venster.kiesMenu("mntBestandExporteren");
      ASSERT_EQ(t.venster.exportVragen.size(), 1u);
      EXPECT_EQ(t.venster.exportVragen[0].soort, soorten[soort].naam);
      // The dialog enables the options of that format alone.
      const Exportvelden v = t.venster.exportVelden[0];
      // SVG and PDF share the tolerance, PNG has the scale and CSV the step. Comparing the three
      // flags as one array also catches a field enabled for the wrong format.
      EXPECT_EQ((std::array{v.tolerantie, v.schaal, v.stap}),
                (std::array{soort == 0 || soort == 1, soort == 2, soort == 3}));
      const std::string bestand = tekstVan(t.xdg.state() + "/" + geschreven);
      EXPECT_EQ(bestand.rfind(soorten[soort].begin, 0), 0u) << bestand.substr(0, 40);
      // The next export opens with the format written.
      t.venster.kiesMenu("mntBestandExporteren");
      // Back to counting from 1. With b.PDF typed under filter 1 this expects 2: the format
      // written is remembered, not the filter chosen.
      EXPECT_EQ(t.venster.bestandsdialogen.back().FilterIndex, soort + 1);
    }
  }
}

// Any other extension is refused with a message that names the four, and
// the dialog opens again on the name; nothing is written.
TEST(Exporteren, EenAndereExtensieWordtGeweigerd) {
  Testeditor t;
  t.start();
  zetPunten(t, Kubiek);
  const std::string pad = t.xdg.state() + "/kromme.txt";
  t.venster.bewaarAntwoorden.push_back(pad);
  // Cancels the dialog that opens again after the refusal; the first answer was used up by the
  // refused name.
  t.venster.bewaarAntwoorden.push_back(std::nullopt);
  t.venster.kiesMenu("mntBestandExporteren");
  ASSERT_EQ(t.venster.berichten.size(), 1u);
  EXPECT_EQ(
      t.venster.berichten[0].tekst,
      "De naam kromme.txt eindigt op .txt. Exporteren kan naar .svg (SVG), .pdf (PDF), .png (PNG) of .csv (CSV).");
  EXPECT_EQ(t.venster.bestandsdialogen.size(), 2u);
  EXPECT_EQ(t.venster.bestandsdialogen[1].FileName, pad);
  EXPECT_TRUE(t.venster.exportVragen.empty());
  // An empty read stands for no file written here.
  EXPECT_TRUE(leesBytes(pad).empty());
}

TEST(Exporteren, DeKeuzesGaanMeeEnDeBenaderingWordtGemeld) {
  Testeditor t;
  t.start();
  // Above degree 3 the curve has to be approximated by cubic pieces, which is what brings the
  // extra text into the message.
  zetKromme(t, 10);
  const std::string pad = t.xdg.state() + "/graad10.svg";
  t.venster.bewaarAntwoorden.push_back(pad);
  t.venster.exportAntwoorden.push_back(Exportkeuze{"SVG", "0,5", true, 1, "0"});
  t.venster.kiesMenu("mntBestandExporteren");
  const std::string svg = tekstVan(pad);
  EXPECT_NE(svg.find("class=\"controlepunt\""), std::string::npos);
  ASSERT_EQ(t.venster.meldingen.size(), 1u);
  // Only the fixed parts of the message are compared; the number of pieces and the deviation come
  // from the approximation and are left open.
  EXPECT_EQ(t.venster.meldingen[0].rfind("Geëxporteerd naar graad10.svg: ", 0), 0u) << t.venster.meldingen[0];
  EXPECT_NE(t.venster.meldingen[0].find(" kubische stukken voor 1 boven graad 3, grootste afwijking "),
            std::string::npos)
      << t.venster.meldingen[0];
  // The next export opens with the choices made.
  t.venster.bewaarAntwoorden.push_back(pad);
  // Cancels the options dialog, which has by then recorded the values it opened with.
  t.venster.exportAntwoorden.push_back(std::nullopt);
  t.venster.kiesMenu("mntBestandExporteren");
  ASSERT_EQ(t.venster.exportVragen.size(), 2u);
  // The tolerance comes back as the text typed, "0,5", not as a number formatted anew.
  EXPECT_EQ(t.venster.exportVragen[1], (Exportkeuze{"SVG", "0,5", true, 1, "0"}));
}

TEST(Exporteren, FouteWaardenEnAfbrekenSchrijvenNiets) {
  struct Geval {
    Exportkeuze keuze;
    std::string melding;
  };
  // One case for each kind of refusal: no number, a number below the range, and a step above it.
  // The tolerance is checked for CSV as well, although the dialog enables only the step there. The
  // last case writes its tolerance with a point, which is accepted, so the check reaches the step.
  const std::vector<Geval> gevallen = {
      {{"CSV", "abc", false, 1, "0"},
       "De waarde \"abc\" voor de tolerantie is geen getal (met een punt of een komma als decimaalteken)."},
      {{"CSV", "0", false, 1, "0"}, "De waarde \"0\" voor de tolerantie moet liggen tussen 1e-06 en 1e+06."},
      {{"CSV", "0.01", false, 1, "2"}, "De waarde \"2\" voor de stap moet 0 zijn of liggen tussen 1e-06 en 1."},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.melding);
    Testeditor t;
    t.start();
    zetPunten(t, Kubiek);
    const std::string pad = t.xdg.state() + "/k.csv";
    t.venster.bewaarAntwoorden.push_back(pad);
    t.venster.filterAntwoorden.push_back(4);
    t.venster.exportAntwoorden.push_back(g.keuze);
    t.venster.exportAntwoorden.push_back(std::nullopt); // then cancelled
    t.venster.kiesMenu("mntBestandExporteren");
    ASSERT_EQ(t.venster.berichten.size(), 1u);
    EXPECT_EQ(t.venster.berichten[0].tekst, g.melding);
    ASSERT_EQ(t.venster.exportVragen.size(), 2u);
    // The options dialog opens again on the refused values, so the user can correct them instead
    // of starting over.
    EXPECT_EQ(t.venster.exportVragen[1], g.keuze);
    EXPECT_TRUE(leesBytes(pad).empty());
  }
}

TEST(Exporteren, EenMisluktSchrijvenMeldtHetEnLaatHetBestandHeel) {
  // A file system whose every replacement fails, as on a full disk.
  struct VolleSchijf : BeperktBestandssysteem {
    // Only paths with /export in them fail; other writes the editor makes through this file system
    // go on to the base class, so the failure stays with the export.
    Schrijfresultaat vervangBestand(const std::string& pad, const std::vector<std::uint8_t>& inhoud,
                                    bool syncMap) override {
      if (pad.find("/export") == std::string::npos)
        return BeperktBestandssysteem::vervangBestand(pad, inhoud, syncMap);
      // Returns the failure without touching the file, so the old content can only be lost if the
      // command itself changes the file before or after this call.
      Schrijfresultaat r;
      r.ok = false;
      r.soort = Schrijffout::SchijfVol;
      r.pad = pad;
      return r;
    }
  } fs;
  // Declared after fs, so the editor is destroyed first and never outlives the file system it was
  // given. The file system is handed over before start.
  Testeditor t;
  gebruikBestandssysteem(t, fs);
  t.start();
  zetPunten(t, Kubiek);
  const std::string pad = t.xdg.state() + "/export.svg";
  schrijfTekst(pad, "het oude bestand");
  // The whole model state is compared, since a failed export must leave the curve alone just as a
  // successful one does.
  const Modeltoestand voor = Modeltoestand::van(*t.k);
  t.venster.bewaarAntwoorden.push_back(pad);
  t.venster.kiesMenu("mntBestandExporteren");
  ASSERT_EQ(t.venster.berichten.size(), 1u);
  EXPECT_NE(t.venster.berichten[0].tekst.find("de schijf is vol."), std::string::npos) << t.venster.berichten[0].tekst;
  EXPECT_NE(t.venster.berichten[0].tekst.find(pad), std::string::npos);
  EXPECT_EQ(tekstVan(pad), "het oude bestand");
  EXPECT_EQ(Modeltoestand::van(*t.k), voor);
  EXPECT_TRUE(t.venster.meldingen.empty());

  // And the real file system, into a directory that is not there.
  t.venster.berichten.clear();
  // This path has no /export in it, so the override passes it on and the failure is a genuine one.
  t.venster.bewaarAntwoorden.push_back(t.xdg.state() + "/nergens/k.svg");
  t.venster.kiesMenu("mntBestandExporteren");
  ASSERT_EQ(t.venster.berichten.size(), 1u);
  EXPECT_NE(t.venster.berichten[0].tekst.find("/nergens/k.svg"), std::string::npos);
}

// A fresh editor holds no points, so the command has nothing to write and says so in a single
// message.
TEST(Exporteren, ZonderKrommeDeMelding) {
  Testeditor t;
  t.start();
  t.venster.kiesMenu("mntBestandExporteren");
  ASSERT_EQ(t.venster.berichten.size(), 1u);
  EXPECT_EQ(t.venster.berichten[0].tekst, "Er is geen kromme om te exporteren.");
}

TEST(Importeren, EenStukOfEenKetenMetEenGeschiedenisstap) {
  struct Geval {
    const char* pad;
    bool gesplitst;
    std::vector<std::vector<Punt>> stukken;
  };
  // A single cubic becomes a whole curve, while two segments become a chain. The second path ends
  // in a relative q, counted from (100, 0): control point (100 + 50, 0 + 50) = (150, 50) and end
  // point (100 + 100, 0) = (200, 0).
  const std::vector<Geval> gevallen = {
      {"M 0 0 C 0 100 100 100 100 0", false, {{{0, 0}, {0, 100}, {100, 100}, {100, 0}}}},
      {"M0 0 L 100 0 q 50 50 100 0", true, {{{0, 0}, {100, 0}}, {{100, 0}, {150, 50}, {200, 0}}}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.pad);
    Testeditor t;
    t.start();
    // One point beforehand gives the undo at the end a state to return to that differs from an
    // empty curve.
    zetPunten(t, {{5, 5}});
    const int versie = t.ops().versie;
    const std::vector<std::uint8_t> voor = codeer(t.ops().beschrijving());
    const std::string bestand = t.xdg.state() + "/in.svg";
    // 100 pt for 2000 units: a user unit a canvas unit.
    schrijfTekst(bestand, std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100pt\" height=\"100pt\" "
                                      "viewBox=\"0 0 2000 2000\"><path d=\"") +
                              g.pad + "\"/></svg>");
    importeer(t, bestand);
    EXPECT_TRUE(t.venster.berichten.empty());
    EXPECT_EQ(t.k->segment, g.gesplitst);
    // The import is a single step however many pieces it brings, so one undo takes all of it back.
    EXPECT_EQ(t.ops().versie, versie + 1);
    // The view fits the drawing (Beeld > Passend): zoomed in on its 200
    // units, every point within the part of the canvas the window shows.
    const Oppervlak& d = t.k->Doek;
    // Canvas units per twip on each axis. Below 0.1, a canvas 8880 twips wide shows fewer than 888
    // units, so the view has really zoomed in.
    const double ux = d.ScaleWidth() / d.Width(), uy = d.ScaleHeight() / d.Height();
    EXPECT_LT(ux, 0.1);
    EXPECT_NEAR(ux, uy, 1e-6);
    // The canvas can be larger than the window's client area, so the visible part is the smaller
    // of the two, turned from twips into units.
    const double zb = std::min(d.Width(), t.venster.ScaleWidth()) * ux;
    const double zh = std::min(d.Height(), t.venster.ScaleHeight()) * uy;
    for (const auto& stuk : g.stukken)
      for (const Punt& q : stuk) {
        // Strict comparisons: a point exactly on the edge of the view would not count as shown.
        EXPECT_GT(q.X, d.ScaleLeft());
        EXPECT_LT(q.X, d.ScaleLeft() + zb);
        EXPECT_GT(q.Y, d.ScaleTop());
        EXPECT_LT(q.Y, d.ScaleTop() + zh);
      }
    if (g.gesplitst) {
      // ord() is the index of the last piece, so the number of pieces is one more.
      ASSERT_EQ(t.c().ord() + 1, static_cast<int>(g.stukken.size()));
      for (std::size_t s = 0; s < g.stukken.size(); ++s)
        EXPECT_EQ(t.c().stuk(static_cast<int>(s)).punten, g.stukken[s]);
    } else {
      std::vector<Punt> p;
      // A curve of degree n has n + 1 points, hence the bound is included.
      for (int i = 0; i <= t.c().grd(); ++i)
        p.push_back(*t.c().Punten(i));
      EXPECT_EQ(p, g.stukken[0]);
    }
    t.venster.kiesMenu("mntBewerkenUndo");
    EXPECT_EQ(codeer(t.ops().beschrijving()), voor);
  }
}

TEST(Importeren, EenBeschadigdBestandVeranderdNiets) {
  // Three ways to fail: path data that breaks off at an unknown command, content that is no SVG at
  // all, and a transform function SVG does not have although the path inside is good.
  for (const char* inhoud : {"<svg><path d=\"M 0 X 1\"/></svg>", "geen svg",
                             "<svg><g transform=\"skew(1)\"><path d=\"M0 0 L5 5\"/></g></svg>"}) {
    SCOPED_TRACE(inhoud);
    Testeditor t;
    t.start();
    zetPunten(t, Kubiek);
    const Modeltoestand voor = Modeltoestand::van(*t.k);
    const int versie = t.ops().versie;
    const std::string bestand = t.xdg.state() + "/stuk.svg";
    schrijfTekst(bestand, inhoud);
    importeer(t, bestand);
    ASSERT_EQ(t.venster.berichten.size(), 1u);
    // The message must open with the full path; the reason after it differs per case and is not
    // compared.
    EXPECT_EQ(t.venster.berichten[0].tekst.rfind("Het bestand " + bestand + " ", 0), 0u)
        << t.venster.berichten[0].tekst;
    EXPECT_EQ(Modeltoestand::van(*t.k), voor);
    EXPECT_EQ(t.ops().versie, versie);
  }
}

// Told by content, whatever the name: a curve file, a PDF or a PNG named
// .svg is named for what it is, and changes nothing.
TEST(Importeren, EenBestandVanEenAndereSoortWordtGenoemd) {
  struct Geval {
    std::vector<std::uint8_t> inhoud;
    const char* melding;
  };
  // The PDF and PNG entries hold only the opening bytes, which must be enough to recognise the
  // kind.
  const Geval gevallen[] = {
      {leesBytes(std::string(KURVEL_TESTDATA) + "/drie_klikken.kvl"),
       " is een kurvelbestand, geen SVG-afbeelding: Importeren leest SVG-bestanden; een kurvelbestand opent "
       "Bestand > Openen."},
      {{'%', 'P', 'D', 'F', '-', '1', '.', '4', '\n'},
       " is een PDF-document, geen SVG-afbeelding: Importeren leest SVG-bestanden."},
      {{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13},
       " is een PNG-afbeelding, geen SVG-afbeelding: Importeren leest SVG-bestanden."},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.melding);
    Testeditor t;
    t.start();
    zetPunten(t, Kubiek);
    const Modeltoestand voor = Modeltoestand::van(*t.k);
    const std::string bestand = t.xdg.state() + "/kromme.svg";
    // Written as bytes, since the PNG entry contains zeros and values outside ASCII.
    schrijfBytes(bestand, g.inhoud);
    importeer(t, bestand);
    ASSERT_EQ(t.venster.berichten.size(), 1u);
    EXPECT_EQ(t.venster.berichten[0].tekst, "Het bestand " + bestand + g.melding);
    EXPECT_EQ(Modeltoestand::van(*t.k), voor);
  }
}

// Elements the reader passes over are named after the import, which is
// done; the arcs' deviation is in the line below the canvas.
TEST(Importeren, OvergeslagenElementenWordenGenoemd) {
  Testeditor t;
  t.start();
  const std::string bestand = t.xdg.state() + "/met_tekst.svg";
  schrijfTekst(bestand, "<svg xmlns=\"http://www.w3.org/2000/svg\">\n<text>hallo</text>"
                        "<path d=\"M 0 0 L 10 10\"/></svg>");
  // Nothing was drawn yet, so no question comes and importeer drops its unused answer.
  importeer(t, bestand);
  EXPECT_EQ(t.c().grd(), 1);
  ASSERT_EQ(t.venster.berichten.size(), 1u);
  EXPECT_EQ(t.venster.berichten[0].tekst,
            "Uit het bestand " + bestand + " is niet ingelezen: 1 element text (regel 2).");
  ASSERT_EQ(t.venster.meldingen.size(), 1u);
  EXPECT_EQ(t.venster.meldingen[0], "Ingelezen uit met_tekst.svg: 1 stuk(ken).");

  // Without a width or viewBox a user unit is a CSS pixel, 1440 / 96 = 15 canvas units, so radius
  // 10 becomes 150.
  schrijfTekst(bestand, "<svg xmlns=\"http://www.w3.org/2000/svg\"><circle r=\"10\"/></svg>");
  importeer(t, bestand);
  EXPECT_TRUE(t.k->segment);
  // Index 7 is the last of eight pieces: four arcs, each cut in two.
  EXPECT_EQ(t.c().ord(), 7); // a circle of 150 units: eighths within the tolerance
  ASSERT_EQ(t.venster.meldingen.size(), 2u);
  // The line after the first import is still at index 0. The text compared stops after two
  // decimals, so the rest of the deviation stays open.
  EXPECT_EQ(t.venster.meldingen[1].rfind("Ingelezen uit met_tekst.svg: 8 stuk(ken), 4 bogen, afwijking 0,00", 0), 0u)
      << t.venster.meldingen[1];
}

// A changed curve is asked about before the drawing replaces it; Annuleren
// leaves curve and history as they were, and opens no dialog.
TEST(Importeren, EenGewijzigdeKrommeWordtEerstGevraagd) {
  Testeditor t;
  t.start();
  zetPunten(t, Kubiek);
  const Modeltoestand voor = Modeltoestand::van(*t.k);
  const int versie = t.ops().versie;
  const std::string bestand = t.xdg.state() + "/lijn.svg";
  schrijfTekst(bestand, "<svg xmlns=\"http://www.w3.org/2000/svg\"><path d=\"M0 0 L1 1\"/></svg>");
  // Queued although no dialog may open: a dialog would take this answer, so finding it still there
  // proves that none did. The test calls the menu itself because importeer always answers Niet
  // bewaren.
  t.venster.openAntwoorden.push_back(bestand);
  t.venster.keuzeAntwoorden.push_back(2); // Annuleren
  t.venster.kiesMenu("mntBestandImporteren");
  ASSERT_EQ(t.venster.berichten.size(), 1u);
  EXPECT_EQ(t.venster.berichten[0].tekst, Document::Vraag);
  EXPECT_EQ(t.venster.openAntwoorden.size(), 1u); // no dialog
  EXPECT_EQ(Modeltoestand::van(*t.k), voor);
  EXPECT_EQ(t.ops().versie, versie);
}

// A curve halved twice holds its pieces out of chain order (left-left,
// right-left, left-right, right-right); the export follows the chain, so
// reading it back gives every piece, bit for bit, in the chain's order.
TEST(Importeren, EenGeexporteerdeKetenKomtTerugZoalsZeWas) {
  Testeditor t;
  t.start();
  zetPunten(t, Kubiek);
  t.venster.kiesMenu("mntBewerkenSplineHelft");
  t.venster.kiesMenu("mntBewerkenSplineHelft");
  ASSERT_EQ(t.c().ord(), 3);
  // The first halving gives left 0 and right 1. The second keeps the first halves at 0 and 1 and
  // puts the second halves at 2 and 3, so along the curve the order is 0, 2, 1, 3.
  const std::vector<std::vector<Punt>> keten = {t.c().stuk(0).punten, t.c().stuk(2).punten, t.c().stuk(1).punten,
                                                t.c().stuk(3).punten};
  const std::string pad = t.xdg.state() + "/keten.svg";
  t.venster.bewaarAntwoorden.push_back(pad);
  // The control points are drawn too, so the import must also tell these marks from the curve and
  // report none of them as skipped.
  t.venster.exportAntwoorden.push_back(Exportkeuze{"SVG", "0.01", true, 1, "0"});
  t.venster.kiesMenu("mntBestandExporteren");
  // Empties the curve, so the pieces compared below can only come from the file.
  t.venster.kiesMenu("mntBestandNieuw");
  importeer(t, pad);
  EXPECT_TRUE(t.venster.berichten.empty());
  ASSERT_TRUE(t.k->segment);
  ASSERT_EQ(t.c().ord(), 3);
  // The pieces now lie in chain order, so index s matches directly. Two halvings of a cubic on 0
  // and 3000 give multiples of 3000 / 64 = 46.875, which floating point holds exactly, so
  // comparing for equality is fair.
  for (int s = 0; s <= 3; ++s)
    EXPECT_EQ(t.c().stuk(s).punten, keten[static_cast<std::size_t>(s)]) << s;
}

} // namespace
} // namespace kurvel::test
