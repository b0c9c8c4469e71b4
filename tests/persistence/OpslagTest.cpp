#include "persistence/Opslag.h"

#include "Bytes.h"
#include "Modeltoestand.h"
#include "support/Geheugengrens.h"
#include "support/Testeditor.h"
#include "support/Toewijzingen.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <new>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kurvel {
namespace {

using test::Modeltoestand;
using test::Records;
using B = std::vector<std::uint8_t>;
namespace fsys = std::filesystem;

struct OpslagTest : ::testing::Test {
  test::Testeditor t;
  OpslagTest() {
    t.maakObjecten();
    fsys::create_directories(map());
  }
  Kurvel& k() { return *t.k; }
  Coord& c() { return t.c(); }
  Opslag& ops() { return t.ops(); }
  std::string map() { return t.xdg.state() + "/gebruiker"; }
  std::string pad(const std::string& naam) { return map() + "/" + naam; }
  static std::string golden(const std::string& naam) { return std::string(KURVEL_TESTDATA) + "/" + naam; }

  // An unsplit curve through the model's own operations.
  void zetKromme(const std::vector<Punt>& punten) {
    c().zet_orde(0);
    c().zet_graad(static_cast<int>(punten.size()) - 1);
    c().dimensioneer_punten();
    for (std::size_t i = 0; i < punten.size(); ++i)
      c().zet_punt(punten[i], static_cast<int>(i));
    k().segment = false;
  }
  // The 92-byte example: a cubic cut once.
  void zetKubischGesneden() {
    const Punt p[2][4] = {{{0, 0}, {1000, 0}, {1000, 1000}, {1500, 1200}},
                          {{1500, 1200}, {2000, 1400}, {2500, 600}, {3000, 3000}}};
    c().zet_orde(1);
    c().zet_graad(3);
    c().dimensioneer_segmenten(13);
    for (int s = 0; s < 2; ++s) {
      c().zet_SPGraad(s, 3);
      c().zetrecht(s, s == 0);
      for (int i = 0; i < 4; ++i)
        c().zet_spline(i, s, p[s][i]);
    }
    k().segment = true;
  }
  std::vector<Bericht>& berichten() { return t.venster.berichten; }
};

TEST_F(OpslagTest, WritesTheFormTheSegmentFlagAndThePieceCountCallFor) {
  zetKromme({{1, 2}, {3, 4}});
  ASSERT_TRUE(ops().opslaan(pad("a.kvl")));
  EXPECT_EQ(test::leesBytes(pad("a.kvl")), Records().integer16(0).singles({1, 1, 2, 3, 4}).bytes);

  // Split chosen but nothing cut yet (ord 0): the unsplit form, so that the
  // file does not read back as something else.
  k().segment = true;
  ASSERT_TRUE(ops().opslaan(pad("b.kvl")));
  EXPECT_EQ(test::leesBytes(pad("b.kvl")), test::leesBytes(pad("a.kvl")));
  ASSERT_TRUE(ops().openen(pad("b.kvl")));
  EXPECT_FALSE(k().segment);
  EXPECT_EQ(c().grd(), 1);
  EXPECT_EQ(*c().Punten(1), Punt(3, 4));

  zetKubischGesneden();
  ASSERT_TRUE(ops().opslaan(pad("c.kvl")));
  EXPECT_EQ(test::leesBytes(pad("c.kvl")), test::leesBytes(golden("kubisch_eenmaal_gesneden.kvl")));
  EXPECT_TRUE(berichten().empty());
}

TEST_F(OpslagTest, GoldenFilesReadAndWriteBackByteForByte) {
  for (const char* naam : {"leeg.kvl", "twaalf_punten.kvl", "kubisch_eenmaal_gesneden.kvl", "drie_klikken.kvl"}) {
    SCOPED_TRACE(naam);
    ASSERT_TRUE(ops().openen(golden(naam)));
    ASSERT_TRUE(ops().opslaan(pad(naam)));
    EXPECT_EQ(test::leesBytes(pad(naam)), test::leesBytes(golden(naam)));
  }
}

// The document's fingerprint is formed from the model without building the
// file; it must be that of the bytes the file would hold, in every form:
// unsplit, empty, split with marks, and with the tail of joint kinds. Each
// change the file would show changes the fingerprint too.
TEST_F(OpslagTest, TheFingerprintIsThatOfTheFilesBytes) {
  auto gelijk = [&](const char* wat) {
    SCOPED_TRACE(wat);
    EXPECT_EQ(ops().afdruk(), afdruk(codeer(ops().beschrijving())));
  };
  zetKromme({});
  gelijk("leeg");
  zetKromme({{1, 2}, {3, 4}, {5, 6.5f}});
  gelijk("ongesneden");
  const Inhoudsafdruk ongesneden = ops().afdruk();
  c().zet_punt(Punt(1, 2.0000002f), 0);
  gelijk("een punt een stap verschoven");
  EXPECT_NE(ops().afdruk(), ongesneden);
  zetKubischGesneden();
  gelijk("gesneden met merken");
  const Inhoudsafdruk gesneden = ops().afdruk();
  c().zetrecht(1, true);
  gelijk("een merk meer");
  EXPECT_NE(ops().afdruk(), gesneden);
  c().verbindingen.zet(0, Verbindingssoort::Glad);
  gelijk("met verbindingen");
  EXPECT_GT(ops().afdruk().lengte, gesneden.lengte); // the tail of kinds
}

// Asked after every event: the fingerprint builds nothing, neither the file
// nor a list of the joints, whatever the curve's size.
TEST_F(OpslagTest, TheFingerprintAllocatesNothing) {
  zetKromme({{1, 2}, {3, 4}, {5, 6.5f}});
  EXPECT_EQ(test::tel([&] { (void)ops().afdruk(); }), 0);
  zetKubischGesneden();
  c().verbindingen.zet(0, Verbindingssoort::Symmetrisch);
  EXPECT_EQ(test::tel([&] { (void)ops().afdruk(); }), 0);
  // The count itself works: the description builds the pieces.
  EXPECT_GT(test::tel([&] { (void)ops().beschrijving(); }), 0);
}

TEST_F(OpslagTest, ReadingAnUnsplitFileFillsFreshPointsAndLeavesThePieceArrays) {
  zetKubischGesneden();
  ASSERT_TRUE(ops().openen(golden("twaalf_punten.kvl")));
  EXPECT_FALSE(k().segment);
  EXPECT_EQ(c().ord(), 0);
  EXPECT_EQ(c().grd(), 11);
  EXPECT_EQ(c().puntenBovengrens(), 11);
  for (int i = 0; i <= 11; ++i)
    EXPECT_EQ(*c().Punten(i), Punt(100.0f * i + 0.5f, 2000 - 37.25f * i)) << i;
  // The table is left for the next cut to re-create.
  EXPECT_EQ(c().segmentenBovengrens1(), 13);
  EXPECT_EQ(c().segmentenBovengrens2(), 1);

  ASSERT_TRUE(ops().openen(golden("leeg.kvl")));
  EXPECT_EQ(c().grd(), -1);
  EXPECT_EQ(c().puntenBovengrens(), 10);
}

TEST_F(OpslagTest, ReadingASplitFileRestoresDegreeTableAndMarksButNotThePointList) {
  zetKromme({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}); // grd 5
  Modeltoestand voor = Modeltoestand::van(k());
  ASSERT_TRUE(ops().openen(golden("kubisch_eenmaal_gesneden.kvl")));
  EXPECT_TRUE(k().segment);
  EXPECT_EQ(c().ord(), 1);
  EXPECT_EQ(c().grd(), 3); // record 2 - rest
  EXPECT_EQ(c().segmentenBovengrens1(), 13);
  EXPECT_EQ(c().segmentenBovengrens2(), 1);
  EXPECT_EQ(c().SPGrdBovengrens(), 1);
  EXPECT_EQ(c().inrechtBovengrens(), 1);
  EXPECT_EQ(c().SPGrd(0), 3);
  EXPECT_EQ(c().SPGrd(1), 3);
  EXPECT_TRUE(c().inrecht(0));
  EXPECT_FALSE(c().inrecht(1));
  EXPECT_EQ(c().segmenten(3, 0), Punt(1500, 1200));
  EXPECT_EQ(c().segmenten(0, 1), Punt(1500, 1200));
  EXPECT_EQ(c().segmenten(3, 1), Punt(3000, 3000));
  EXPECT_NE(c().stukobject(3, 0), c().stukobject(0, 1)); // joined ends, separate objects
  Modeltoestand na = Modeltoestand::van(k());
  EXPECT_EQ(na.punten, voor.punten);
  EXPECT_EQ(na.puntwaarden, voor.puntwaarden);
}

TEST_F(OpslagTest, ShorterCurveOverALongerFileLeavesTheShorterLength) {
  zetKromme(std::vector<Punt>(12, Punt(7, 8)));
  ASSERT_TRUE(ops().opslaan(pad("x.kvl")));
  ASSERT_EQ(fsys::file_size(pad("x.kvl")), 104u);
  zetKromme({{1, 2}});
  ASSERT_TRUE(ops().opslaan(pad("x.kvl")));
  EXPECT_EQ(test::leesBytes(pad("x.kvl")), Records().integer16(0).singles({0, 1, 2}).bytes);
}

struct Fout {
  const char* naam;
  B bytes; // written as the file; empty with geenBestand for no file at all
  enum Soort { Bytes, GeenBestand, Map } soort;
  const char* melding;
};

TEST_F(OpslagTest, DamagedOrMissingFilesLeaveModelAndFlagExactlyAsTheyWere) {
  const float NaN = std::numeric_limits<float>::quiet_NaN();
  B goed = test::leesBytes(golden("kubisch_eenmaal_gesneden.kvl"));
  B kort = goed;
  kort.resize(88);
  B nanPunt = goed;
  nanPunt[60] = 0x00, nanPunt[61] = 0x00, nanPunt[62] = 0xC0, nanPunt[63] = 0x7F;
  const char* geen = " is geen geldig kurvelbestand.";
  const char* leest = " kan niet gelezen worden.";
  const Fout gevallen[] = {
      {"truncated split file", kort, Fout::Bytes, geen},
      {"empty file", {}, Fout::Bytes, geen},
      {"huge point count", Records().singles({0, 1e9f, 1, 2}), Fout::Bytes, geen},
      {"huge piece count", Records().singles({16777216, 13, 3, 3, 0, 0, 0}), Fout::Bytes, geen},
      {"fractional count", Records().singles({0, 0.5f, 1, 2}), Fout::Bytes, geen},
      {"fractional record 1", Records().singles({1.5f, 13, 0, 0, 0, 0, 0, 1, 1, 2, 2}), Fout::Bytes, geen},
      {"NaN coordinate", Records().singles({0, 0, NaN, 2}), Fout::Bytes, geen},
      {"NaN in a piece", nanPunt, Fout::Bytes, geen},
      {"missing file", {}, Fout::GeenBestand, leest},
      {"directory instead of a file", {}, Fout::Map, leest},
  };
  // From an unsplit and from a split state: neither may change.
  for (int begin = 0; begin < 2; ++begin) {
    for (const Fout& g : gevallen) {
      SCOPED_TRACE(std::string(g.naam) + (begin ? ", split model" : ", unsplit model"));
      if (begin)
        zetKubischGesneden();
      else
        zetKromme({{1, 2}, {3, 4}, {5, 6}});
      std::string p = pad(std::string("fout") + std::to_string(&g - gevallen) + ".kvl");
      if (g.soort == Fout::Bytes)
        test::schrijfBytes(p, g.bytes);
      else if (g.soort == Fout::Map)
        fsys::create_directories(p + "/inhoud");
      Modeltoestand voor = Modeltoestand::van(k());
      berichten().clear();

      EXPECT_FALSE(ops().openen(p));
      EXPECT_EQ(Modeltoestand::van(k()), voor);
      ASSERT_EQ(berichten().size(), 1u);
      EXPECT_EQ(berichten()[0].tekst, "Het bestand " + p + g.melding);
      EXPECT_EQ(berichten()[0].titel, std::optional<std::string>("Kurvel"));
    }
  }
}

TEST_F(OpslagTest, AFileLargerThanAnyCurveIsRefusedUnread) {
  zetKromme({{1, 2}});
  Modeltoestand voor = Modeltoestand::van(k());
  test::schrijfBytes(pad("groot.kvl"), {});
  fsys::resize_file(pad("groot.kvl"), Opslag::maxBestandsgrootte + 1); // sparse, all zero
  EXPECT_FALSE(ops().openen(pad("groot.kvl")));
  EXPECT_EQ(Modeltoestand::van(k()), voor);
  ASSERT_EQ(berichten().size(), 1u);
  EXPECT_EQ(berichten()[0].tekst, "Het bestand " + pad("groot.kvl") + " is geen geldig kurvelbestand.");
}

TEST_F(OpslagTest, AFailedSaveSaysWhyKeepsTheOldFileAndTheModel) {
  zetKromme({{1, 2}, {3, 4}});
  Modeltoestand voor = Modeltoestand::van(k());
  const std::string zoek = pad("weg/x.kvl");
  EXPECT_FALSE(ops().opslaan(zoek));
  fsys::create_directories(pad("bezet.kvl/inhoud"));
  EXPECT_FALSE(ops().opslaan(pad("bezet.kvl")));
  EXPECT_EQ(Modeltoestand::van(k()), voor);
  EXPECT_TRUE(fsys::exists(pad("bezet.kvl/inhoud")));
  ASSERT_EQ(berichten().size(), 2u);
  EXPECT_EQ(berichten()[0].tekst, "Het bestand " + zoek + " kan niet geschreven worden: de map bestaat niet.");
  EXPECT_EQ(berichten()[0].titel, std::optional<std::string>("Kurvel"));
  EXPECT_EQ(berichten()[1].tekst,
            "Het bestand " + pad("bezet.kvl") + " kan niet geschreven worden: er staat een map met die naam.");
}

TEST_F(OpslagTest, ASaveOverTheFileSizeLimitIsReportedAndKeepsTheUsersFile) {
  // In a child process, with SIGXFSZ ignored so the write fails with EFBIG.
  zetKromme({{1, 2}});
  ASSERT_TRUE(ops().opslaan(pad("mijn.kvl")));
  const B oud = test::leesBytes(pad("mijn.kvl"));
  zetKromme(std::vector<Punt>(100, Punt(5, 6))); // 808 bytes
  pid_t pid = fork();
  if (pid == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit lim{512, 512};
    ::setrlimit(RLIMIT_FSIZE, &lim);
    Modeltoestand voor = Modeltoestand::van(k());
    bool ok = ops().opslaan(pad("mijn.kvl"));
    int code = ok ? 1 : !(Modeltoestand::van(k()) == voor) ? 2 : berichten().size() != 1 ? 3 : 0;
    if (code == 0 && berichten()[0].tekst !=
                         "Het bestand " + pad("mijn.kvl") + " kan niet geschreven worden: het bestand wordt te groot.")
      code = 4;
    ::_exit(code);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: reported success, 2: model changed, 3: no single message, 4: wrong text";
  EXPECT_EQ(test::leesBytes(pad("mijn.kvl")), oud);
}

TEST_F(OpslagTest, FileExistsOnlyForOrdinaryFiles) {
  test::schrijfBytes(pad("f.kvl"), {1});
  EXPECT_TRUE(ops().FileExists(pad("f.kvl")));
  EXPECT_FALSE(ops().FileExists(map()));
  EXPECT_FALSE(ops().FileExists(pad("geen.kvl")));
  EXPECT_FALSE(ops().FileExists(""));
}

} // namespace
} // namespace kurvel

// Reading curve files whose counts are valid but ask for far more room than
// their records hold.
namespace kurvel {
namespace {

using test::dataGrootte;
using test::metSanitizer;

// A split file of n one-point pieces in the largest table a file may ask
// for (record 2 = 109: grd 99). Each piece takes four records, 16 bytes.
std::vector<std::uint8_t> veleEenpuntsstukken(int n) {
  test::Records r;
  r.single(static_cast<float>(n - 1)).single(109);
  for (int s = 0; s < n; ++s)
    r.single(0); // degree
  r.woord(0);    // reserved
  for (int s = 0; s < n; ++s)
    r.integer16(s % 2);
  for (int s = 0; s < n; ++s)
    r.single(static_cast<float>(s)).single(static_cast<float>(2 * s));
  return r.bytes;
}

TEST(OpslagLeesgeheugen, ManyOnePointPiecesInTheLargestTableAreReadInMemoryProportionalToTheFile) {
  if (metSanitizer)
    GTEST_SKIP() << "the sanitizers reserve memory of their own";
  test::Testeditor t;
  t.maakObjecten();
  const int n = 200000; // a 3.2 MB file
  const std::string pad = t.xdg.state() + "/veel.kvl";
  test::schrijfBytes(pad, veleEenpuntsstukken(n));

  pid_t pid = fork();
  if (pid == 0) {
    // Room for the file, its checked copy and the pieces it holds, many times
    // over; not for a table of 110 point slots per piece of one point.
    const std::size_t basis = dataGrootte();
    if (basis == 0)
      ::_exit(9);
    const rlim_t grens = basis + (160u << 20);
    rlimit lim{grens, grens};
    ::setrlimit(RLIMIT_DATA, &lim);
    int code = 0;
    try {
      const bool ok = t.ops().openen(pad);
      const Coord& c = t.c();
      code = !ok ? 1 : !t.k->segment || c.ord() != n - 1 || c.grd() != 99 ? 2 : 0;
      if (code == 0 && !(c.segmenten(0, n - 1) == Punt(n - 1, 2 * (n - 1)) && c.SPGrd(n - 1) == 0 && c.inrecht(n - 1)))
        code = 3;
    } catch (const std::bad_alloc&) {
      code = 4;
    }
    ::_exit(code);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0)
      << "1: refused, 2: wrong counts, 3: wrong last piece, 4: out of memory, 9: no /proc";
}

} // namespace
} // namespace kurvel
