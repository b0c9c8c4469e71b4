// The curve as a document: the title that shows its file and whether it
// changed, the question before unsaved work goes, and where file dialogs
// open.
#include "support/Testeditor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kurvel::test {
namespace {

const std::string Streep = "Kurvel \u2013 ";

// A table of steps and the title each leaves: open, change, save, undo back
// to the saved state (unchanged again), redo, New.
TEST(Documenttitel, VolgtBestandEnWijziging) {
  Testeditor t;
  t.start();
  const std::string kromme = t.xdg.config() + "/kromme.kvl";
  const std::string ander = t.xdg.config() + "/ander.kvl";
  struct Stap {
    const char* wat;
    std::function<void()> doe;
    std::string titel;
    bool gewijzigd;
  };
  const std::vector<Stap> stappen = {
      {"start", [] {}, "Kurvel", false},
      {"klik", [&] { t.klik(1000, 1000); }, Streep + "naamloos *", true},
      {"nog een klik", [&] { t.klik(3000, 2000); }, Streep + "naamloos *", true},
      {"bewaren",
       [&] {
         t.venster.bewaarAntwoorden.push_back(kromme);
         t.venster.kiesMenu("mntBestandBewaren");
       },
       Streep + "kromme.kvl", false},
      {"slepen", [&] { t.sleepRechts(3000, 2000, 4000, 1000); }, Streep + "kromme.kvl *", true},
      {"undo naar de bewaarde toestand", [&] { t.venster.kiesMenu("mntBewerkenUndo"); }, Streep + "kromme.kvl", false},
      {"undo verder terug", [&] { t.venster.kiesMenu("mntBewerkenUndo"); }, Streep + "kromme.kvl *", true},
      {"redo", [&] { t.venster.kiesMenu("mntBewerkenRedo"); }, Streep + "kromme.kvl", false},
      {"bewaren onder een andere naam",
       [&] {
         t.venster.bewaarAntwoorden.push_back(ander);
         t.venster.kiesMenu("mntBestandBewaren");
       },
       Streep + "ander.kvl", false},
      {"nieuw", [&] { t.venster.kiesMenu("mntBestandNieuw"); }, "Kurvel", false},
      {"undo over Nieuw heen", [&] { t.venster.kiesMenu("mntBewerkenUndo"); }, Streep + "naamloos *", true},
      {"openen",
       [&] {
         t.venster.keuzeAntwoorden.push_back(1);
         t.venster.openAntwoorden.push_back(kromme);
         t.venster.kiesMenu("mntBestandOpenen");
       },
       Streep + "kromme.kvl", false},
      {"graad verhogen", [&] { t.venster.kiesMenu("mntBewerkenVerhoogGraad"); }, Streep + "kromme.kvl *", true},
  };
  for (const Stap& s : stappen) {
    SCOPED_TRACE(s.wat);
    s.doe();
    EXPECT_EQ(t.venster.titel, s.titel);
    EXPECT_EQ(t.k->document.gewijzigd(), s.gewijzigd);
  }
}

// A drawing imported over an opened file is not that file: the title drops
// the name and Bewaren asks for a new one instead of writing the drawing
// over the file opened before, which stays as it was.
TEST(Documenttitel, EenImportOverEenBestandIsNaamloos) {
  Testeditor t;
  t.start();
  const std::string kromme = t.xdg.config() + "/kromme.kvl";
  t.klik(1000, 1000);
  t.klik(3000, 2000);
  t.venster.bewaarAntwoorden.push_back(kromme);
  t.venster.kiesMenu("mntBestandBewaren");
  const auto opgeslagen = leesBytes(kromme);
  const std::string tekening = t.xdg.config() + "/lijn.svg";
  const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\"><path d=\"M0 0 L10 10\"/></svg>";
  schrijfBytes(tekening, std::vector<std::uint8_t>(svg.begin(), svg.end()));
  t.venster.openAntwoorden.push_back(tekening);
  t.venster.kiesMenu("mntBestandImporteren");
  EXPECT_EQ(t.venster.titel, Streep + "naamloos *");
  EXPECT_TRUE(t.k->document.pad().empty());
  const std::size_t dialogen = t.venster.bestandsdialogen.size();
  t.venster.kiesMenu("mntBestandBewaren"); // no answer: the dialog is cancelled
  ASSERT_EQ(t.venster.bestandsdialogen.size(), dialogen + 1);
  EXPECT_NE(t.venster.bestandsdialogen.back().FileName, kromme);
  EXPECT_EQ(leesBytes(kromme), opgeslagen);
}

TEST(Documenttitel, EenBestandBijDeStartIsOngewijzigd) {
  Testeditor t;
  t.start();
  const std::string pad = std::string(KURVEL_TESTDATA) + "/drie_klikken.kvl";
  t.k->openBestand(pad);
  EXPECT_EQ(t.venster.titel, Streep + "drie_klikken.kvl");
  EXPECT_FALSE(t.k->document.gewijzigd());
  // Splitting is chosen but nothing is cut: the file would hold the same.
  t.venster.kiesMenu("mntBewerkenSplinePunt");
  EXPECT_EQ(t.venster.titel, Streep + "drie_klikken.kvl");
}

// The fingerprint of a chain is kept while nothing it depends on changed:
// every kind of change must still show, and going back to the content
// opened must show as unchanged again.
TEST(Documenttitel, ElkeWijzigingVanEenKetenTeltOok) {
  Testeditor t;
  t.start();
  t.k->openBestand(std::string(KURVEL_TESTDATA) + "/kubisch_eenmaal_gesneden.kvl");
  ASSERT_TRUE(t.k->segment);
  ASSERT_EQ(t.c().ord(), 1);
  const Punt p = t.c().segmenten(1, 0);
  struct Stap {
    const char* wat;
    std::function<void()> doe;
    bool gewijzigd;
  };
  const std::vector<Stap> stappen = {
      {"a piece's point dragged", [&] { t.sleepRechts(p.X, p.Y, p.X + 300, p.Y + 200); }, true},
      {"undo to the file", [&] { t.venster.kiesMenu("mntBewerkenUndo"); }, false},
      {"a joint made smooth", [&] { t.c().verbindingen.zet(0, Verbindingssoort::Glad); }, true},
      {"and a corner again", [&] { t.c().verbindingen.zet(0, Verbindingssoort::Hoek); }, false},
      {"the table's headroom", [&] { t.c().rest = 11; }, true},
      {"as it was", [&] { t.c().rest = 10; }, false},
      {"a piece's mark", [&] { t.c().zetrecht(1, true); }, true},
      {"unmarked", [&] { t.c().zetrecht(1, false); }, false},
      {"every piece halved", [&] { t.venster.kiesMenu("mntBewerkenSplineHelft"); }, true},
  };
  for (const Stap& s : stappen) {
    SCOPED_TRACE(s.wat);
    s.doe();
    EXPECT_EQ(t.k->document.gewijzigd(), s.gewijzigd);
  }
}

TEST(Documenttitel, EenControlepuntInPlaatsGewijzigdNaDeEersteSnede) {
  // Right after the first cut piece 0 holds the control points' own
  // objects, which their holders change in place, past the model.
  Testeditor t;
  t.start();
  t.klik(1000, 1000);
  t.klik(2000, 3000);
  t.klik(3000, 1000);
  t.k->segment = true;
  t.c().Verhoog_orde(0);
  t.k->document.begin("");
  ASSERT_FALSE(t.k->document.gewijzigd());
  t.c().Punten(1)->vulpunt(2100, 3000);
  EXPECT_TRUE(t.k->document.gewijzigd());
}

// The fingerprint is formed again only when the stamp changed, or when
// there is none.
TEST(Documenttitel, DeAfdrukWordtAlleenBijEenAnderStempelOpnieuwGevormd) {
  struct Omgeving : Documentomgeving {
    mutable int gevormd = 0;
    std::optional<Documentstempel> stempel;
    Inhoudsafdruk inhoud;
    Inhoudsafdruk documentafdruk() const override {
      ++gevormd;
      return inhoud;
    }
    std::optional<Documentstempel> documentstempel() const override { return stempel; }
    int vraag(const std::string&, const std::vector<std::string>&) override { return 2; }
    bool bewaarDocument() override { return false; }
    void toonTitel(const std::string&) override {}
  } o;
  Document d(o);
  o.stempel = Documentstempel{1, 1, 10, {}};
  d.begin("");
  EXPECT_EQ(o.gevormd, 1);
  EXPECT_FALSE(d.gewijzigd());
  EXPECT_FALSE(d.gewijzigd());
  EXPECT_EQ(o.gevormd, 1) << "the same stamp: the fingerprint formed at the start holds";
  o.inhoud.byte(7);
  o.stempel->model = 2;
  EXPECT_TRUE(d.gewijzigd());
  EXPECT_EQ(o.gevormd, 2);
  o.stempel->eersteStuk = {Punt(1, 2)};
  EXPECT_TRUE(d.gewijzigd());
  EXPECT_EQ(o.gevormd, 3) << "a point of piece 0 is part of the stamp";
  o.stempel.reset();
  d.gewijzigd();
  d.gewijzigd();
  EXPECT_EQ(o.gevormd, 5) << "without a stamp it is formed every time";
}

// How the question is answered, and what the action may do then.
enum class Antwoord { Bewaren, NietBewaren, Annuleren, BewarenGeannuleerd, BewarenMislukt };

struct Vraaggeval {
  Antwoord antwoord;
  bool gaatDoor;
};

const Vraaggeval Vraaggevallen[] = {
    {Antwoord::Bewaren, true},         {Antwoord::NietBewaren, true},
    {Antwoord::Annuleren, false},      {Antwoord::BewarenGeannuleerd, false},
    {Antwoord::BewarenMislukt, false},
};

const char* naam(Antwoord a) {
  switch (a) {
  case Antwoord::Bewaren:
    return "Bewaren";
  case Antwoord::NietBewaren:
    return "Niet bewaren";
  case Antwoord::Annuleren:
    return "Annuleren";
  case Antwoord::BewarenGeannuleerd:
    return "Bewaren, dialoog geannuleerd";
  case Antwoord::BewarenMislukt:
    return "Bewaren mislukt";
  }
  return "";
}

// A curve saved to kromme.kvl and then changed, the question's answer and
// what the save dialog then answers scripted.
struct GewijzigdDocument {
  Testeditor t;
  std::string pad;
  std::vector<std::uint8_t> bewaard;

  GewijzigdDocument() {
    t.start();
    t.klik(1000, 1000);
    t.klik(2000, 3000);
    pad = t.xdg.config() + "/kromme.kvl";
    t.venster.bewaarAntwoorden.push_back(pad);
    t.venster.kiesMenu("mntBestandBewaren");
    bewaard = leesBytes(pad);
    t.klik(4000, 1000);
    t.venster.berichten.clear();
  }
  void antwoord(Antwoord a) {
    t.venster.keuzeAntwoorden.push_back(a == Antwoord::NietBewaren ? 1 : a == Antwoord::Annuleren ? 2 : 0);
    if (a == Antwoord::Bewaren)
      t.venster.bewaarAntwoorden.push_back(pad);
    if (a == Antwoord::BewarenGeannuleerd)
      t.venster.bewaarAntwoorden.push_back(std::nullopt);
    if (a == Antwoord::BewarenMislukt)
      t.venster.bewaarAntwoorden.push_back(t.xdg.config() + "/ontbreekt/kromme.kvl"); // no such directory
  }
};

// Every way to end the run asks about a changed curve with the same box.
TEST(Bewaarvraag, VoorElkAfsluiten) {
  const std::vector<std::pair<const char*, std::function<bool(Testeditor&)>>> manieren = {
      {"menu (Ctrl+Q, Ctrl+C)",
       [](Testeditor& t) {
         t.venster.kiesMenu("mntBestandExit");
         return t.venster.gesloten;
       }},
      {"knop Exit",
       [](Testeditor& t) {
         t.venster.klikKnop("Exit");
         return t.venster.gesloten;
       }},
      {"sluitknop van het venster",
       [](Testeditor& t) {
         t.venster.vraagSluiten();
         return t.venster.gesloten;
       }},
      {"einde van de sessie", [](Testeditor& t) { return t.venster.beeindigSessie(true); }},
  };
  for (const auto& [manier, sluit] : manieren) {
    for (const Vraaggeval& g : Vraaggevallen) {
      SCOPED_TRACE(std::string(manier) + ", " + naam(g.antwoord));
      GewijzigdDocument d;
      const std::vector<std::uint8_t> nu = codeer(d.t.ops().beschrijving());
      d.antwoord(g.antwoord);
      const bool sessieDoorgaan = sluit(d.t);
      ASSERT_GE(d.t.venster.berichten.size(), 1u);
      EXPECT_EQ(d.t.venster.berichten[0].tekst, "De kromme is gewijzigd. Wijzigingen bewaren?");
      EXPECT_EQ(d.t.venster.berichten[0].titel, "Kurvel");
      EXPECT_EQ(d.t.venster.keuzeknoppen[0], (std::vector<std::string>{"Bewaren", "Niet bewaren", "Annuleren"}));
      EXPECT_EQ(d.t.venster.gesloten, g.gaatDoor);
      EXPECT_EQ(sessieDoorgaan, g.gaatDoor);
      // Only Bewaren writes the file; nothing else touches it.
      EXPECT_EQ(leesBytes(d.pad), g.antwoord == Antwoord::Bewaren ? nu : d.bewaard);
      // A cancelled end leaves the curve and its changed mark as they were.
      if (!g.gaatDoor) {
        EXPECT_EQ(codeer(d.t.ops().beschrijving()), nu);
        EXPECT_EQ(d.t.venster.titel, Streep + "kromme.kvl *");
      }
    }
  }
}

TEST(Bewaarvraag, VoorOpenen) {
  const std::string ander = std::string(KURVEL_TESTDATA) + "/drie_klikken.kvl";
  for (const Vraaggeval& g : Vraaggevallen) {
    SCOPED_TRACE(naam(g.antwoord));
    GewijzigdDocument d;
    d.t.k->mntBeeldInzoemen_Click();
    const double breedte = d.t.k->Doek.ScaleWidth();
    const std::vector<std::uint8_t> nu = codeer(d.t.ops().beschrijving());
    const int versie = d.t.ops().versie;
    d.antwoord(g.antwoord);
    d.t.venster.openAntwoorden.push_back(ander);
    d.t.venster.kiesMenu("mntBestandOpenen");
    EXPECT_EQ(d.t.venster.berichten[0].tekst, Document::Vraag);
    EXPECT_EQ(leesBytes(d.pad), g.antwoord == Antwoord::Bewaren ? nu : d.bewaard);
    if (g.gaatDoor) {
      EXPECT_EQ(codeer(d.t.ops().beschrijving()), leesBytes(ander));
      EXPECT_EQ(d.t.venster.titel, Streep + "drie_klikken.kvl");
    } else {
      // Everything as it was: the curve, its history, the zoomed view, and
      // no open dialog shown.
      EXPECT_EQ(codeer(d.t.ops().beschrijving()), nu);
      EXPECT_EQ(d.t.ops().versie, versie);
      EXPECT_EQ(d.t.k->Doek.ScaleWidth(), breedte);
      EXPECT_EQ(d.t.venster.openAntwoorden.size(), 1u);
    }
  }
}

// An unchanged curve is never asked about: not at start, not once saved,
// not once a change was undone back to the saved state.
TEST(Bewaarvraag, NooitOverEenOngewijzigdeKromme) {
  for (int geval = 0; geval < 3; ++geval) {
    SCOPED_TRACE(geval);
    Testeditor t;
    t.start();
    if (geval >= 1) {
      t.klik(1000, 1000);
      t.venster.bewaarAntwoorden.push_back(t.xdg.config() + "/een.kvl");
      t.venster.kiesMenu("mntBestandBewaren");
    }
    if (geval == 2) {
      t.klik(2000, 2000);
      t.venster.kiesMenu("mntBewerkenUndo");
    }
    t.venster.openAntwoorden.push_back(std::nullopt);
    t.venster.kiesMenu("mntBestandOpenen");
    t.venster.kiesMenu("mntBestandExit");
    EXPECT_TRUE(t.venster.berichten.empty());
    EXPECT_TRUE(t.venster.gesloten);
  }
}

// Without leave to ask (a session manager that allows no interaction),
// nothing is decided for the user: the run keeps its history and its
// marker, so the next start offers the work again.
TEST(Bewaarvraag, SessieZonderVragenLaatHetWerkHerstelbaar) {
  GewijzigdDocument d;
  EXPECT_TRUE(d.t.venster.beeindigSessie(false));
  EXPECT_TRUE(d.t.venster.berichten.empty());
  EXPECT_FALSE(d.t.venster.gesloten);
  EXPECT_TRUE(std::filesystem::exists(d.t.ops().undomap() + "/" + Opslag::Lopend));
}

// Bewaren opens on the document's own file, which it replaces without a
// question; the other dialogs open in its directory, else in the last one
// used, else (empty) in the home directory.
TEST(Bestandsdialogen, BeginnenWaarHetWerkIs) {
  Testeditor t;
  t.start();
  const std::string map = t.xdg.config();
  const std::string elders = t.xdg.state();
  t.klik(1000, 1000);
  t.klik(2000, 3000);
  auto laatste = [&]() -> const Bestandsdialoog& { return t.venster.bestandsdialogen.back(); };

  t.venster.kiesMenu("mntBestandBewaren"); // cancelled: nothing known yet
  EXPECT_EQ(laatste().InitDir, "");
  EXPECT_EQ(laatste().FileName, "");
  EXPECT_EQ(laatste().VervangZonderVraag, "");

  t.venster.bewaarAntwoorden.push_back(map + "/kromme");
  t.venster.kiesMenu("mntBestandBewaren");
  t.venster.kiesMenu("mntBestandBewaren");
  EXPECT_EQ(laatste().InitDir, map);
  EXPECT_EQ(laatste().FileName, map + "/kromme.kvl");
  EXPECT_EQ(laatste().VervangZonderVraag, map + "/kromme.kvl");

  t.venster.kiesMenu("mntBestandOpenen");
  EXPECT_EQ(laatste().InitDir, map);
  EXPECT_EQ(laatste().FileName, "");
  EXPECT_EQ(laatste().VervangZonderVraag, "");
  t.venster.kiesMenu("mntBestandImporteren");
  EXPECT_EQ(laatste().InitDir, map);
  t.venster.kiesMenu("mntBestandExporteren");
  EXPECT_EQ(laatste().InitDir, map);
  EXPECT_EQ(laatste().FileName, "kromme"); // the filter gives the extension

  // A file exported elsewhere makes that the last directory used; New
  // leaves no document, so the dialogs open there.
  t.venster.bewaarAntwoorden.push_back(elders + "/beeld.svg");
  t.venster.kiesMenu("mntBestandExporteren");
  t.venster.kiesMenu("mntBestandNieuw");
  t.venster.kiesMenu("mntBestandBewaren");
  EXPECT_EQ(laatste().InitDir, elders);
  EXPECT_EQ(laatste().FileName, "");
}

} // namespace
} // namespace kurvel::test
