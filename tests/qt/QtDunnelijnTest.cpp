// The own pass for thin smooth lines (tekenDunneLijn), pixel by pixel: a
// line of one pixel inside the image shades, in each column (or row) along
// it, the pixel under its near edge and the next one across by the parts of
// the edge's fraction, rounded to 1/256.
#include "platform/qt/Dunnelijn.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace kurvel {
namespace {

constexpr QRgb Achtergrond = 0xFFC0C0C0;
constexpr QRgb Kleur = 0xFF204080;

// Pixel p moved the part deel / 256 of the way to the line's colour, each
// channel rounded down.
QRgb gemengd(QRgb p, unsigned deel) {
  auto kanaal = [&](int schuif) {
    const unsigned c = (Kleur >> schuif) & 0xFF, a = (p >> schuif) & 0xFF;
    return ((c * deel + a * (256 - deel)) >> 8) << schuif;
  };
  return 0xFF000000u | kanaal(16) | kanaal(8) | kanaal(0);
}

struct Geval {
  const char* naam;
  int breedte, hoogte;
  std::vector<QPointF> punten;
  // The pixels shaded, each with its part (of 256); every other pixel
  // stays as it was.
  std::map<std::pair<int, int>, unsigned> delen;
  QRect vak;
  // A few of those pixels worked out by hand to the colour: for 0x20 over
  // 0xC0 with the part 144, (0x20 * 144 + 0xC0 * 112) >> 8 = 0x66, and so on.
  std::vector<std::pair<QPoint, QRgb>> letterlijk;
};

// A line of slope 1/8 from an edge at 1.5625 (its centre less half a pixel)
// at the first column's centre: the fractions 0.5625, 0.6875, ... repeat
// every 8 columns, the pixel under the edge moving on every 8th.
std::map<std::pair<int, int>, unsigned> achtsteHelling(int kolommen, bool langsRijen) {
  constexpr unsigned Onder[8] = {144, 176, 208, 240, 16, 48, 80, 112};
  std::map<std::pair<int, int>, unsigned> delen;
  for (int i = 0; i < kolommen; ++i) {
    const int j = 1 + (i + 4) / 8;
    const unsigned onder = Onder[i % 8];
    delen[langsRijen ? std::pair(j, i) : std::pair(i, j)] = 256 - onder;
    delen[langsRijen ? std::pair(j + 1, i) : std::pair(i, j + 1)] = onder;
  }
  return delen;
}

// A vertical line whose edge lies at 2 + f / 65536 in every row.
std::map<std::pair<int, int>, unsigned> loodrecht(int rijen, unsigned onder) {
  std::map<std::pair<int, int>, unsigned> delen;
  for (int y = 0; y < rijen; ++y) {
    delen[{2, y}] = 256 - onder;
    delen[{3, y}] = onder;
  }
  return delen;
}

TEST(Dunnelijn, AOnePixelLineShadesTheTwoPixelsUnderItsEdgeByItsFraction) {
  const std::vector<Geval> gevallen = {
      // Steep, over more rows than the pass fetches ahead; and the same
      // line along the columns.
      {"steil",
       8,
       24,
       {{2, 0}, {5, 24}},
       achtsteHelling(24, true),
       QRect(QPoint(1, 0), QPoint(6, 23)),
       {{QPoint(1, 0), 0xFF7A88A4}, {QPoint(2, 0), 0xFF66789C}}},
      {"vlak",
       24,
       8,
       {{0, 2}, {24, 5}},
       achtsteHelling(24, false),
       QRect(QPoint(0, 1), QPoint(23, 6)),
       {{QPoint(0, 1), 0xFF7A88A4}, {QPoint(0, 2), 0xFF66789C}}},
      // Fraction 25727 = 100 * 256 + 127: (f + 128) >> 8 is 100, one less
      // than it would be with a rounding of one more.
      {"afronding",
       8,
       5,
       {{2.5 + 25727 / 65536.0, 0}, {2.5 + 25727 / 65536.0, 5}},
       loodrecht(5, 100),
       QRect(QPoint(1, 0), QPoint(4, 4)),
       {}},
      // Halfway between two steps of 1/65536: away from zero to 25728, 101.
      {"half",
       8,
       5,
       {{2.5 + 25727.5 / 65536.0, 0}, {2.5 + 25727.5 / 65536.0, 5}},
       loodrecht(5, 101),
       QRect(QPoint(1, 0), QPoint(4, 4)),
       {}},
      // A fraction that rounds to the whole pixel: the second takes all.
      {"heel",
       8,
       5,
       {{2.5 + 65500 / 65536.0, 0}, {2.5 + 65500 / 65536.0, 5}},
       loodrecht(5, 256),
       QRect(QPoint(2, 0), QPoint(5, 4)),
       {{QPoint(2, 0), Achtergrond}, {QPoint(3, 0), Kleur}}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // Rows five pixels longer than the image is wide, as the canvas's are.
    const int regel = g.breedte + 5;
    std::vector<QRgb> pixels(std::size_t(regel) * std::size_t(g.hoogte), Achtergrond);
    QImage beeld(reinterpret_cast<uchar*>(pixels.data()), g.breedte, g.hoogte, regel * 4, QImage::Format_RGB32);
    const QRect vak = tekenDunneLijn(beeld, g.punten.data(), g.punten.size(), 1, false, Kleur);
    EXPECT_EQ(vak, g.vak);
    for (int y = 0; y < g.hoogte; ++y)
      for (int x = 0; x < regel; ++x) {
        const auto deel = g.delen.find({x, y});
        const QRgb verwacht = deel == g.delen.end() ? Achtergrond : gemengd(Achtergrond, deel->second);
        EXPECT_EQ(pixels[std::size_t(y) * std::size_t(regel) + std::size_t(x)], verwacht) << x << ", " << y;
      }
    for (const auto& [punt, kleur] : g.letterlijk)
      EXPECT_EQ(pixels[std::size_t(punt.y()) * std::size_t(regel) + std::size_t(punt.x())], kleur);
  }
}

// A steep line from x = 4 to 9 over 24 rows of an image 8 wide: its edge
// (centre less half a pixel, 3.5 + (y + 0.5) * 5 / 24) passes 8 between
// rows 21 and 22, so rows 0 to 21 are drawn, the last only in its part
// 5/256 of pixel 7, and the box ends there.
TEST(Dunnelijn, ALineLeavingTheImageDrawsAndCountsOnlyTheRowsInIt) {
  QImage beeld(8, 24, QImage::Format_RGB32);
  beeld.fill(Achtergrond);
  const QPointF punten[] = {{4, 0}, {9, 24}};
  EXPECT_EQ(tekenDunneLijn(beeld, punten, 2, 1, false, Kleur), QRect(QPoint(3, 0), QPoint(7, 21)));
  EXPECT_EQ(beeld.pixel(7, 21), gemengd(Achtergrond, 5));
  for (int y = 22; y < 24; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(beeld.pixel(x, y), Achtergrond) << x << ", " << y;
}

} // namespace
} // namespace kurvel
