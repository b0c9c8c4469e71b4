// The PNG of a command-line export against the window's own: the same
// curve file opened at start and exported at the same scale gives the same
// pixels, drawn in this process and by the program run without a display.
#include "app/Doekbeeld.h"
#include "app/Exportopdracht.h"
#include "commands/Functies.h"
#include "commands/Uitwisselfunctie.h"
#include "editor/Kurvel.h"
#include "persistence/Kurvelbestand.h"
#include "persistence/Svglezer.h"
#include "platform/posix/PosixBestandssysteem.h"
#include "platform/qt/QtBeeldvlak.h"
#include "qt/Antwoorddialoog.h"
#include "qt/Antwoordvenster.h"
#include "support/Testeditor.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kurvel {
namespace {

QImage alsBeeld(const std::optional<std::vector<std::uint8_t>>& png) {
  QImage beeld;
  if (png)
    beeld.loadFromData(png->data(), static_cast<int>(png->size()), "PNG");
  return beeld.convertToFormat(QImage::Format_RGB32);
}

// The pixels where two pictures differ; every pixel when the sizes do.
long verschil(const QImage& a, const QImage& b) {
  if (a.size() != b.size())
    return static_cast<long>(a.width()) * a.height() + 1;
  long n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

// The pixels not in the canvas colour (white in these settings).
long inkt(const QImage& beeld) {
  long n = 0;
  for (int y = 0; y < beeld.height(); ++y)
    for (int x = 0; x < beeld.width(); ++x)
      n += (beeld.pixel(x, y) & 0xFFFFFF) != 0xFFFFFFu;
  return n;
}

struct QtPngopdracht : testing::Test {
  test::TijdelijkeXdg xdg;
  PosixBestandssysteem fs;
  QtBeeldvlakken beeldvlakken;

  // The command line's PNG of the file at pad, drawn in this process: the
  // file's content, or the message of the command.
  Doekbeelduitkomst vanDeOpdracht(const std::string& pad, int schaal) {
    test::TijdelijkeMap tmp;
    const std::string uit = tmp.pad() + "/beeld.png";
    const Exportuitkomst u =
        voer_exportopdracht_uit({"--export", uit, "--schaal", std::to_string(schaal), pad}, fs, &beeldvlakken);
    if (u.status != 0)
      return {std::nullopt, u.fouten.substr(0, u.fouten.size() - (u.fouten.ends_with('\n') ? 1 : 0))};
    return {test::leesBytes(uit), ""};
  }

  void SetUp() override { xdg.schrijfInstellingen(test::Testeditor::standaardInstellingen()); }

  // The window's Bestand > Exporteren... as PNG, after the program started
  // with the file: its default size, on a screen without a window manager
  // (no frame of the offscreen platform's own around it).
  QImage vanHetVenster(const std::string& pad, int schaal) {
    test::Antwoordvenster venster;
    test::Antwoorddialoog dialoog{&venster};
    venster.setWindowFlag(Qt::FramelessWindowHint);
    venster.berichtAntwoord = [](const std::string& tekst, const std::string&) { ADD_FAILURE() << tekst; };
    std::optional<std::vector<std::uint8_t>> png;
    {
      Kurvel k(venster, dialoog, fs);
      installeerFuncties(k);
      k.Initialize();
      venster.show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(&venster));
      if (is_svgpad(pad)) {
        k.functie<Uitwisselfunctie>()->importeerSvg(pad);
      } else {
        k.CD.FileName = pad;
        k.openBestand(pad);
      }
      QApplication::processEvents();
      png = venster.doekAlsPng(schaal);
    }
    venster.zetLuisteraar(nullptr);
    return alsBeeld(png);
  }
};

// A plain curve and a curve in pieces, at 1x and 2x: pixel for pixel.
TEST_F(QtPngopdracht, TheCommandLinesPictureIsTheWindowsExport) {
  for (const char* naam : {"twaalf_punten.kvl", "kubisch_eenmaal_gesneden.kvl"}) {
    const std::string pad = std::string(KURVEL_TESTDATA) + "/" + naam;
    for (int schaal : {1, 2}) {
      SCOPED_TRACE(std::string(naam) + " " + std::to_string(schaal) + "x");
      const QImage venster = vanHetVenster(pad, schaal);
      ASSERT_FALSE(venster.isNull());
      const Doekbeelduitkomst u = vanDeOpdracht(pad, schaal);
      ASSERT_TRUE(u.png) << u.fout;
      const QImage opdracht = alsBeeld(u.png);
      EXPECT_EQ(opdracht.size(), venster.size());
      EXPECT_EQ(venster.width(), qRound(592 * schaal * venster.devicePixelRatio() * qApp->devicePixelRatio()));
      EXPECT_EQ(verschil(opdracht, venster), 0);
      // Not two empty canvases: curve, polygon and points are there.
      EXPECT_GT(inkt(opdracht), 200 * schaal);
    }
  }
}

// A drawing read from SVG is shown fitted, its points' radius scaled with
// the view, as Importeren shows it; the marks of smooth and symmetric
// joints lie over the pieces, as the window draws them.
TEST_F(QtPngopdracht, AFittedDrawingAndTheMarksOfJointsAreTheWindowsToo) {
  test::TijdelijkeMap tmp;
  const std::string svg = tmp.pad() + "/tekening.svg";
  {
    const std::string tekst = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\">"
                              "<path d=\"M10 80 C 30 10, 60 10, 80 50 S 95 90, 60 95 L 20 90\"/></svg>";
    test::schrijfBytes(svg, std::vector<std::uint8_t>(tekst.begin(), tekst.end()));
  }
  Kurvelbestand verbonden;
  verbonden.gesplitst = true;
  verbonden.tabelgrootte = 13;
  verbonden.graden = {3, 3, 3};
  verbonden.merken = {false, true, false};
  verbonden.stukken = {{{900, 4000}, {1800, 1500}, {3000, 1500}, {3600, 3000}},
                       {{3600, 3000}, {4200, 4500}, {5400, 6000}, {6300, 4500}},
                       {{6300, 4500}, {7200, 3000}, {7800, 2000}, {8400, 2500}}};
  verbonden.verbindingen = {Verbindingssoort::Glad, Verbindingssoort::Symmetrisch, Verbindingssoort::Hoek};
  const std::string kvl = tmp.pad() + "/verbonden.kvl";
  test::schrijfBytes(kvl, codeer(verbonden));
  for (const std::string& pad : {svg, kvl}) {
    SCOPED_TRACE(pad);
    const QImage venster = vanHetVenster(pad, 1);
    ASSERT_FALSE(venster.isNull());
    const Doekbeelduitkomst u = vanDeOpdracht(pad, 1);
    ASSERT_TRUE(u.png) << u.fout;
    EXPECT_EQ(verschil(alsBeeld(u.png), venster), 0);
    EXPECT_GT(inkt(venster), 200);
  }
}

// The command line's picture has one scale on both axes, as the window at
// start-up: the control polygon of a square is a square of pixels.
TEST_F(QtPngopdracht, ASquareStaysSquare) {
  test::TijdelijkeMap tmp;
  const std::string pad = tmp.pad() + "/vierkant.kvl";
  std::vector<std::uint8_t> bytes;
  auto record = [&](float f) {
    std::uint8_t b[4];
    std::memcpy(b, &f, 4);
    bytes.insert(bytes.end(), b, b + 4);
  };
  record(0);
  record(3);
  for (auto [x, y] : {std::pair{1500.f, 1500.f}, {4500.f, 1500.f}, {4500.f, 4500.f}, {1500.f, 4500.f}}) {
    record(x);
    record(y);
  }
  test::schrijfBytes(pad, bytes);
  const Doekbeelduitkomst u = vanDeOpdracht(pad, 1);
  ASSERT_TRUE(u.png) << u.fout;
  const QImage beeld = alsBeeld(u.png);
  int links = beeld.width(), rechts = -1, boven = beeld.height(), onder = -1;
  for (int y = 0; y < beeld.height(); ++y)
    for (int x = 0; x < beeld.width(); ++x)
      if ((beeld.pixel(x, y) & 0xFFFFFF) != 0xFFFFFFu) {
        links = std::min(links, x);
        rechts = std::max(rechts, x);
        boven = std::min(boven, y);
        onder = std::max(onder, y);
      }
  ASSERT_GE(rechts, links);
  // 3000 units at 15 a pixel (in device pixels on a high-density screen),
  // and the points' discs on both sides.
  const double dpr = qApp->devicePixelRatio();
  EXPECT_NEAR(rechts - links, onder - boven, 1.5 * dpr);
  EXPECT_NEAR(rechts - links, 3000 / 15 * dpr, 12 * dpr);
}

// The file cannot be opened after all: the reader's message, no picture.
TEST_F(QtPngopdracht, AFileTheWindowCannotOpenGivesItsMessage) {
  test::TijdelijkeMap tmp;
  const std::string kapot = tmp.pad() + "/kapot.kvl";
  test::schrijfBytes(kapot, {0, 0, 0, 0, 0, 0, 0x40, 0x40});
  const Doekbeelduitkomst u = vanDeOpdracht(kapot, 1);
  EXPECT_FALSE(u.png);
  EXPECT_EQ(u.fout, "Het bestand " + kapot + " is geen geldig kurvelbestand.");
}

// The program itself, with no display: exit status 0 and a PNG that Qt
// decodes into the window's picture.
TEST_F(QtPngopdracht, TheProgramWithoutADisplayWritesTheWindowsPicture) {
  if (access(KURVEL_PROGRAMMA, X_OK) != 0)
    GTEST_SKIP() << "the program " << KURVEL_PROGRAMMA
                 << " cannot be run from here; this case runs in the privileged test run";
  test::TijdelijkeMap tmp;
  const std::string pad = std::string(KURVEL_TESTDATA) + "/kubisch_eenmaal_gesneden.kvl";
  const std::string uit = tmp.pad() + "/kromme.png";
  const std::string opdracht = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                               std::string(KURVEL_PROGRAMMA) + "' --export '" + uit + "' --schaal 2 '" + pad + "' 2>'" +
                               tmp.pad() + "/stderr'";
  const int s = std::system(opdracht.c_str());
  ASSERT_TRUE(WIFEXITED(s));
  EXPECT_EQ(WEXITSTATUS(s), 0);
  EXPECT_TRUE(test::leesBytes(tmp.pad() + "/stderr").empty());
  const QImage gelezen = alsBeeld(test::leesBytes(uit));
  ASSERT_FALSE(gelezen.isNull());
  EXPECT_EQ(verschil(gelezen, vanHetVenster(pad, 2)), 0);
}

} // namespace
} // namespace kurvel
