#include "geometry/Mat.h"
#include "support/Testeditor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace kurvel::test {
namespace {

using Soort = Tekenopdracht::Soort;

void zetKromme(Testeditor& t, int graad) {
  for (int i = 0; i <= graad; ++i)
    t.klik(static_cast<float>(200 + 300 * i), static_cast<float>(i % 2 == 0 ? 1000 : 3000));
}

// The lines of the picture now on the panel.
std::vector<Tekenopdracht> lijnen(const HeadlessOppervlak& paneel) {
  std::vector<Tekenopdracht> r;
  for (const auto& o : paneel.sindsCls())
    if (o.soort == Soort::Lijn)
      r.push_back(o);
  return r;
}

// The panel's lines split into the two axes and one polyline per basis
// function: a polyline ends where the next one starts again at x = 0.
struct Plot {
  std::vector<Tekenopdracht> assen;
  std::vector<std::vector<Tekenopdracht>> functies;
};

Plot ontleed(const std::vector<Tekenopdracht>& l) {
  Plot p;
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (i < 2) {
      p.assen.push_back(l[i]);
      continue;
    }
    if (l[i].x1 == 0 || p.functies.empty())
      p.functies.emplace_back();
    p.functies.back().push_back(l[i]);
  }
  return p;
}

Plot zetAan(Testeditor& t, int graad) {
  t.start();
  zetKromme(t, graad);
  t.venster.kiesMenu("mntBewerkenMengfuncties");
  return ontleed(lijnen(t.venster.mengpaneel));
}

TEST(Mengpaneel, AssenInDeLijnkleur) {
  Testeditor t;
  const Plot p = zetAan(t, 3);
  ASSERT_EQ(p.assen.size(), 2u);
  EXPECT_EQ(p.assen[0].tekst(), "Lijn (0,0)-(100,0) k=808080 w=1 m=13");
  EXPECT_EQ(p.assen[1].tekst(), "Lijn (0,0)-(0,100) k=808080 w=1 m=13");
}

TEST(Mengpaneel, LegeKrommeAlleenDeAssen) {
  Testeditor t;
  const Plot p = zetAan(t, -1);
  EXPECT_EQ(p.assen.size(), 2u);
  EXPECT_TRUE(p.functies.empty());
  EXPECT_EQ(t.k->graad, -1);
}

TEST(Mengpaneel, PlaatsSchaalEnAchtergrond) {
  Testeditor t;
  zetAan(t, 2);
  const Oppervlak& m = t.k->meng;
  EXPECT_DOUBLE_EQ(m.Left(), t.k->Doek.Width() - 1500);
  EXPECT_DOUBLE_EQ(m.Top(), 0);
  EXPECT_DOUBLE_EQ(m.Width(), 1500);
  EXPECT_DOUBLE_EQ(m.Height(), 1500);
  EXPECT_EQ(m.ScaleLeft(), -20);
  EXPECT_EQ(m.ScaleTop(), 120);
  EXPECT_EQ(m.ScaleWidth(), 140);
  EXPECT_EQ(m.ScaleHeight(), -140);
  EXPECT_EQ(m.BackColor(), 0xFFFFFFu);
  // The background was set before the plot: the picture starts with it.
  EXPECT_EQ(t.venster.mengpaneel.sindsCls().front().soort, Soort::Verplaats);
}

struct Functiegeval {
  int n;
  std::vector<Kleur> kleuren; // per basis function
  std::vector<int> segmenten; // per basis function, the closing line included
  std::vector<float> beginY;  // y at x = 0
  std::vector<float> eindY;   // y at the end of the last segment
};

// Standard colours of the test settings: Datakleur 0000FF; the colour table
// entries 1 to 7 and 0 from start-up.
TEST(Mengpaneel, PolylijnenPerGraad) {
  Testeditor referentie;
  referentie.start();
  const auto& k = referentie.k->kleuren;
  const Kleur D = 0x0000FF;
  const std::vector<Functiegeval> gevallen = {
      {0, {D}, {999}, {100}, {100}},
      {1, {D, D}, {999, 999}, {100, 0}, {0.1f, 99.9f}},
      {2, {D, k[1], D}, {999, 1000, 999}, {100, 0, 0}, {0.0001f, 0.1998f, 99.8001f}},
      {9,
       {D, k[1], k[2], k[3], k[4], k[5], k[6], k[7], k[0], D},
       {999, 999, 999, 999, 999, 999, 999, 999, 1000, 999},
       {100, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {}},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.n);
    Testeditor t;
    const Plot p = zetAan(t, g.n);
    EXPECT_EQ(t.k->graad, g.n);
    ASSERT_EQ(p.functies.size(), static_cast<std::size_t>(g.n + 1));
    for (int i = 0; i <= g.n; ++i) {
      SCOPED_TRACE(i);
      const auto& f = p.functies[static_cast<std::size_t>(i)];
      ASSERT_EQ(f.size(), static_cast<std::size_t>(g.segmenten[static_cast<std::size_t>(i)]));
      for (const auto& s : f) {
        ASSERT_EQ(s.kleur, g.kleuren[static_cast<std::size_t>(i)]);
        ASSERT_EQ(s.drawWidth, 1);
      }
      EXPECT_EQ(f.front().x1, 0);
      EXPECT_EQ(f.front().y1, g.beginY[static_cast<std::size_t>(i)]);
      // Each segment starts at the height where the one before it ended.
      for (std::size_t s = 1; s < f.size(); ++s)
        ASSERT_EQ(f[s].y1, f[s - 1].y2) << s;
      // 999 samples up to t of about 0.999.
      EXPECT_NEAR(f[998].x2, 99.9f, 1e-3f);
      if (!g.eindY.empty()) {
        EXPECT_NEAR(f[998].y2, g.eindY[static_cast<std::size_t>(i)], 1e-5f);
      }
      if (f.size() == 1000) {
        // The closing line of i = n - 1 runs from the last sample to (100, 0).
        EXPECT_NEAR(f[999].x1, 99.9f, 1e-3f);
        EXPECT_EQ(f[999].y1, f[998].y2);
        EXPECT_EQ(f[999].x2, 100);
        EXPECT_EQ(f[999].y2, 0);
      }
    }
  }
}

TEST(Mengpaneel, GraadNulIsEenVlakkeLijnOpHonderd) {
  Testeditor t;
  const Plot p = zetAan(t, 0);
  ASSERT_EQ(p.functies.size(), 1u);
  for (const auto& s : p.functies[0]) {
    ASSERT_EQ(s.y1, 100);
    ASSERT_EQ(s.y2, 100);
  }
}

TEST(Mengpaneel, WaardenVanDeBasisfuncties) {
  Testeditor t;
  const Plot p = zetAan(t, 2);
  const auto& midden = p.functies[1];
  // B(1, 2)(0.001) = 2 * 0.999 * 0.001, times 100.
  EXPECT_NEAR(midden[0].y2, 0.1998f, 1e-5f);
  EXPECT_NEAR(midden[0].x2, 0.1f, 1e-6f);
  // The peak: 50 at x = 50.
  float hoogste = 0, xBijHoogste = 0;
  for (const auto& s : midden)
    if (s.y2 > hoogste)
      hoogste = s.y2, xBijHoogste = s.x2;
  EXPECT_NEAR(hoogste, 50, 1e-4f);
  EXPECT_NEAR(xBijHoogste, 50, 0.05f);
  // The last function of degree 9 at t = 0.5: C(9, 9) / 2^9.
  Testeditor t9;
  const Plot p9 = zetAan(t9, 9);
  EXPECT_NEAR(p9.functies[9][499].y2, 100.0 / 512, 1e-3);
  // B(4, 9)(0.5) = 126 / 512.
  EXPECT_NEAR(p9.functies[4][499].y2, 12600.0 / 512, 1e-2);
}

TEST(Mengpaneel, ElkeHoogteAlsDeFormuleVoorElkMonsterApart) {
  // Every sample's height, bit for bit, as the basis polynomial's formula
  // gives it for that sample alone: the binomial times the two powers by
  // repeated multiplication, or from logarithms where the binomial leaves
  // the Single range (degree 200 has both).
  for (const int n : {3, 40, 131, 200}) {
    SCOPED_TRACE(n);
    Testeditor t;
    t.start();
    Coord& c = t.c();
    c.zet_graad(n);
    c.dimensioneer_punten();
    for (int i = 0; i <= n; ++i)
      c.zet_punt(Punt(static_cast<float>(100 + 10 * i), static_cast<float>(i % 2 ? 1000 : 3000)), i);
    t.venster.kiesMenu("mntBewerkenMengfuncties");
    const Plot p = ontleed(lijnen(t.venster.mengpaneel));
    ASSERT_EQ(p.functies.size(), static_cast<std::size_t>(n + 1));
    Mat mat;
    int langsLog = 0;
    for (int i = 0; i <= n; ++i) {
      const float b = mat.binom(static_cast<float>(i), static_cast<float>(n));
      const bool groot = !std::isfinite(b);
      langsLog += groot;
      const double logb = groot ? std::lgamma(n + 1.0) - std::lgamma(i + 1.0) - std::lgamma(n - i + 1.0) : 0;
      const auto& f = p.functies[static_cast<std::size_t>(i)];
      std::size_t k = 0;
      for (double x = 0.001; x <= 1; x += 0.001, ++k) {
        const double y = groot ? std::exp(logb + (n - i) * std::log1p(-x) + i * std::log(x)) * 100
                               : mat.machtdouble(1 - x, static_cast<float>(n - i)) *
                                     mat.machtdouble(x, static_cast<float>(i)) * b * 100;
        ASSERT_LT(k, f.size());
        ASSERT_EQ(f[k].y2, static_cast<float>(y)) << "function " << i << " sample " << k;
      }
    }
    EXPECT_EQ(langsLog > 0, n == 200);
  }
}

TEST(Mengpaneel, TweemaalDeOpdrachtZetHetUit) {
  Testeditor t;
  zetAan(t, 2);
  ASSERT_TRUE(t.venster.mengpaneel.zichtbaar());
  EXPECT_TRUE(t.k->mnt("mntBewerkenMengfuncties").Checked());
  EXPECT_EQ(t.k->Tb.Buttons("MengFuncties").Value(), 1);
  const int versie = t.ops().versie;
  t.venster.kiesMenu("mntBewerkenMengfuncties");
  EXPECT_FALSE(t.k->mengstat);
  EXPECT_FALSE(t.k->mnt("mntBewerkenMengfuncties").Checked());
  EXPECT_EQ(t.k->Tb.Buttons("MengFuncties").Value(), 0);
  EXPECT_FALSE(t.venster.mengpaneel.zichtbaar());
  EXPECT_EQ(t.ops().versie, versie);
  // A repaint of the hidden panel draws nothing.
  t.venster.mengpaneel.wis();
  t.k->meng.Refresh();
  EXPECT_TRUE(lijnen(t.venster.mengpaneel).empty());
}

TEST(Mengpaneel, OpEenGesplitsteKrommeVerborgen) {
  Testeditor t;
  t.start();
  zetKromme(t, 2);
  t.venster.kiesMenu("mntBewerkenSplineHelft");
  t.venster.mengpaneel.wis();
  t.venster.kiesMenu("mntBewerkenMengfuncties");
  // The command still toggles its state, but the panel stays hidden.
  EXPECT_TRUE(t.k->mengstat);
  EXPECT_TRUE(t.k->mnt("mntBewerkenMengfuncties").Checked());
  EXPECT_EQ(t.k->Tb.Buttons("MengFuncties").Value(), 1);
  EXPECT_FALSE(t.venster.mengpaneel.zichtbaar());
  t.k->teken_meng();
  EXPECT_FALSE(t.venster.mengpaneel.zichtbaar());
}

TEST(Mengpaneel, GrootteNulOfMinderWordtNietGetoond) {
  for (std::int32_t grootte : {0, -5}) {
    SCOPED_TRACE(grootte);
    Testeditor t;
    t.start();
    zetKromme(t, 2);
    t.k->berngrootte = grootte;
    t.venster.mengpaneel.wis();
    t.venster.kiesMenu("mntBewerkenMengfuncties");
    EXPECT_TRUE(t.k->mengstat);
    EXPECT_FALSE(t.venster.mengpaneel.zichtbaar());
    EXPECT_EQ(t.k->meng.Width(), 0);
    EXPECT_EQ(t.k->meng.Height(), 0);
    // A size given later shows it at once on the next redraw.
    t.k->berngrootte = 900;
    t.k->teken_meng();
    EXPECT_TRUE(t.venster.mengpaneel.zichtbaar());
    EXPECT_DOUBLE_EQ(t.k->meng.Width(), 900);
  }
}

TEST(Mengpaneel, VolgtDeGraadBijElkeNieuwePunt) {
  Testeditor t;
  zetAan(t, 1);
  t.klik(3000, 500);
  EXPECT_EQ(t.k->graad, 2);
  EXPECT_EQ(ontleed(lijnen(t.venster.mengpaneel)).functies.size(), 3u);
}

} // namespace
} // namespace kurvel::test

namespace kurvel::test {
namespace {

// The panel can still be switched on when the curve turns into pieces: the
// split-in-half menu command and opening a file with pieces leave mengstat
// as it was. A splitting toolbar button then switches the panel off first;
// the picture and the command states that follow must be those of the
// pieces, and a piece file's model (its pieces, not its control points) must
// not be drawn as one curve.
TEST(MengpaneelUitOpStukken, SplitsknopToontDeStukken) {
  const std::string stukkenbestand = std::string(KURVEL_TESTDATA) + "/kubisch_eenmaal_gesneden.kvl";
  struct Geval {
    const char* naam;
    std::function<void(Testeditor&)> opStukken; // the panel is on, then this
    const char* knop;
  };
  const std::vector<Geval> gevallen = {
      {"bestand geopend, helft",
       [&](Testeditor& t) {
         t.venster.openAntwoorden.push_back(stukkenbestand);
         t.venster.kiesMenu("mntBestandOpenen");
       },
       "SplineHelft"},
      {"bestand geopend, rechthoek",
       [&](Testeditor& t) {
         t.venster.openAntwoorden.push_back(stukkenbestand);
         t.venster.kiesMenu("mntBestandOpenen");
       },
       "SplineRechthoek"},
      {"F8, rechthoek",
       [](Testeditor& t) {
         for (float x : {1000.0f, 2000.0f, 3000.0f})
           t.klik(x, x / 2);
         t.venster.kiesMenu("mntBewerkenSplineHelft");
       },
       "SplineRechthoek"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Testeditor t;
    t.start();
    t.venster.kiesMenu("mntBewerkenMengfuncties");
    g.opStukken(t);
    ASSERT_TRUE(t.k->segment);
    ASSERT_TRUE(t.k->mengstat);

    t.venster.klikKnop(g.knop);

    EXPECT_FALSE(t.k->mengstat);
    EXPECT_TRUE(t.k->segment);
    EXPECT_FALSE(t.venster.mengpaneel.zichtbaar());
    // The states of the piece view: no deleting of control points, no
    // blending panel, split-at-a-point not available.
    EXPECT_FALSE(t.k->mnt("mntBewerkenDelete").Enabled());
    EXPECT_FALSE(t.k->mnt("mntBewerkenMengfuncties").Enabled());
    EXPECT_FALSE(t.k->Tb.Buttons("MengFuncties").Visible());
    EXPECT_FALSE(t.k->Tb.Buttons("SplinePunt").Enabled());
    EXPECT_TRUE(t.venster.berichten.empty());
  }
}

} // namespace
} // namespace kurvel::test
