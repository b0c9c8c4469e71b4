#include "persistence/Getaltekst.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace kurvel {
namespace {

float leesSingle(const std::string& s) {
  float f = NAN;
  std::from_chars(s.data(), s.data() + s.size(), f);
  return f;
}

TEST(Getaltekst, ShortestPlainDecimals) {
  struct Geval {
    float in;
    const char* uit;
  } gevallen[] = {{0.1f, "0.1"},   {16777216.0f, "16777216"}, {-0.0f, "0"},           {0.0f, "0"},
                  {-2.5f, "-2.5"}, {66.666664f, "66.666664"}, {1e10f, "10000000000"}, {33.333332f, "33.333332"}};
  for (const Geval& g : gevallen)
    EXPECT_EQ(tekst_single(g.in), g.uit) << g.in;
  EXPECT_EQ(tekst_double(0.1), "0.1");
  EXPECT_EQ(tekst_double(1.0 / 3), "0.3333333333333333");
  // A Single passed through as a Double is still written as a Single.
  EXPECT_EQ(tekst_getal(static_cast<double>(0.1f)), "0.1");
  EXPECT_EQ(tekst_getal(0.1), "0.1");
  EXPECT_EQ(tekst_getal(1.0 / 3), "0.3333333333333333");
}

// Every Single reads back to itself, in plain notation (no exponent, which
// PDF does not know), from the extremes of the range to the smallest
// subnormal.
TEST(Getaltekst, EverySingleReadsBackExactly) {
  std::mt19937 gen(909);
  std::uniform_int_distribution<std::uint32_t> bits;
  std::vector<float> waarden{std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(),
                             std::numeric_limits<float>::min(), -std::numeric_limits<float>::max(), 28799.998f};
  for (int i = 0; i < 20000; ++i) {
    const float f = std::bit_cast<float>(bits(gen));
    if (std::isfinite(f))
      waarden.push_back(f);
  }
  for (float f : waarden) {
    const std::string s = tekst_single(f);
    ASSERT_EQ(s.find_first_of("eE"), std::string::npos) << s;
    ASSERT_EQ(leesSingle(s), f) << s;
    ASSERT_EQ(std::strtof(s.c_str(), nullptr), f) << s;
    // Read as a Double and rounded once more, too (another program's way).
    ASSERT_EQ(static_cast<float>(std::strtod(s.c_str(), nullptr)), f) << s;
  }
  for (int i = 0; i < 5000; ++i) {
    const double d = std::uniform_real_distribution<double>(-1e5, 1e5)(gen);
    ASSERT_EQ(std::strtod(tekst_double(d).c_str(), nullptr), d);
    ASSERT_EQ(std::strtod(tekst_getal(d).c_str(), nullptr), d);
  }
}

} // namespace
} // namespace kurvel
