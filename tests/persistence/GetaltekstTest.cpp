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
  } gevallen[] = {
      // Other programs read these in double precision: a Single is written
      // as the Double it is, not as the shortest text of the Single
      // ("5396.676", 2.2e-4 away when read as a Double).
      {5396.67578125f, "5396.67578125"},
      {0.1f, "0.10000000149011612"},
      {16777216.0f, "16777216"},
      {-0.0f, "0"},
      {0.0f, "0"},
      {-2.5f, "-2.5"},
      {66.666664f, "66.66666412353516"},
      {1e10f, "10000000000"},
      {33.333332f, "33.33333206176758"},
  };
  for (const Geval& g : gevallen)
    EXPECT_EQ(tekst_single(g.in), g.uit) << g.in;
  EXPECT_EQ(tekst_double(0.1), "0.1");
  EXPECT_EQ(tekst_double(1.0 / 3), "0.3333333333333333");
  EXPECT_EQ(tekst_getal(static_cast<double>(0.1f)), "0.10000000149011612");
  EXPECT_EQ(tekst_getal(0.1), "0.1");
  EXPECT_EQ(tekst_getal(1.0 / 3), "0.3333333333333333");
}

// Every Single reads back to itself as a Double, in plain notation (no
// exponent, which PDF does not know), from the extremes of the range to the
// smallest subnormal.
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
    ASSERT_EQ(std::strtod(s.c_str(), nullptr), static_cast<double>(f)) << s;
    ASSERT_EQ(leesSingle(s), f) << s;
  }
  for (int i = 0; i < 5000; ++i) {
    const double d = std::uniform_real_distribution<double>(-1e5, 1e5)(gen);
    ASSERT_EQ(std::strtod(tekst_double(d).c_str(), nullptr), d);
    ASSERT_EQ(std::strtod(tekst_getal(d).c_str(), nullptr), d);
  }
}

} // namespace
} // namespace kurvel
