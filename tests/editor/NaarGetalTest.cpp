#include "editor/Getalinvoer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace kurvel {
namespace {

constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

struct Geval {
  std::string tekst;
  std::int32_t verwacht;
};

// Hand-worked conversions of what a user may type in the radius and panel
// size boxes.
const Geval gevallen[] = {
    // The number at the start; the first other character ends it.
    {"12abc", 12},
    {"12", 12},
    {"007", 7},
    {"1,5", 1}, // a comma is not a decimal point
    {"12-3", 12},
    // No number at all.
    {"", 0},
    {"abc", 0},
    {"   ", 0},
    {"-", 0},
    {".", 0},
    {"--4", 0},
    {"e5", 0},
    // Blanks, tabs and line feeds anywhere are ignored.
    {"1 2", 12},
    {"  42  ", 42},
    {"\t-3\n", -3},
    {"1\t0\n0", 100},
    {"- 5", -5},
    // Rounded to nearest, an exact half to the even neighbour.
    {"2.5", 2},
    {"3.5", 4},
    {"-2.5", -2},
    {"-3.5", -4},
    {"0.5", 0},
    {".5", 0},
    {"0.5000001", 1},
    {"2.4999", 2},
    {"5.", 5},
    {"+4", 4},
    {"-0.4", 0},
    // Exponents, also with D, and an exponent without digits.
    {"-7e2", -700},
    {"7E2", 700},
    {"1.5e1", 15},
    {"1.5D1", 15},
    {"25d-1", 2},
    {"35e-1", 4},
    {"2e", 2},
    {"2e+", 2},
    {"2ex", 2},
    {"1e-99999", 0},
    {"0e999999999999", 0},
    // Hexadecimal and octal.
    {"&HFF", 255},
    {"&hff", 255},
    {"&H1g", 1},
    {"&H", 0},
    {"&O17", 15},
    {"&o17", 15},
    {"&O19", 1},
    {"& H 10", 16},
    {"&17", 0},
    {"-&H10", 0},
    {"&H7FFFFFFF", Max},
    {"&HFFFFFFFF", Max},
    {"&HFFFFFFFFFFFFFFFFFFFF", Max},
    // Beyond the 32-bit range: clamped.
    {"2147483647", Max},
    {"2147483647.4", Max},
    {"2147483648", Max},
    {"99999999999", Max},
    {"1e20", Max},
    {"1e999999999999", Max},
    {"-2147483648", Min},
    {"-2147483649", Min},
    {"-1e20", Min},
    {"-1e400", Min},
    {std::string(400, '9'), Max},
    {"0." + std::string(400, '0') + "1e400", 0},
    {"0." + std::string(400, '0') + "1e402", 10},
    {"2147483646.5", 2147483646},
};

TEST(NaarGetal, ZetTekstOmNaarGetal) {
  for (const Geval& g : gevallen)
    EXPECT_EQ(naarGetal(g.tekst), g.verwacht) << "tekst \"" << g.tekst << "\"";
}

} // namespace
} // namespace kurvel
