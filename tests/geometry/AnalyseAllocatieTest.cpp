// The status bar and the analysis views recompute on every mouse move and
// drag step: once warmed up on a curve, none of the analyses may allocate.
#include "Referentiekromme.h"
#include "geometry/Booglengte.h"
#include "geometry/Constructie.h"
#include "geometry/Krommingskam.h"
#include "geometry/Nabijstepunt.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

namespace {

// Allocations counted while a test asks for it. Only operator new is
// replaced; the array and nothrow forms reach it through the library.
bool tellen = false;
long toewijzingen = 0;

} // namespace

// Kept out of line: inlined, the compiler would see free() applied to what
// operator new returned and warn about a mismatch that is none.
__attribute__((noinline)) void* operator new(std::size_t n) {
  if (tellen)
    ++toewijzingen;
  if (void* p = std::malloc(n ? n : 1))
    return p;
  throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p) noexcept {
  std::free(p);
}
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace kurvel::test {
namespace {

// Keeps a result from being optimised away.
template <class T> void gebruik(const T& t) {
  volatile double x = static_cast<double>(sizeof(t));
  (void)x;
}

template <class F> long tel(F f) {
  toewijzingen = 0;
  tellen = true;
  f();
  tellen = false;
  return toewijzingen;
}

TEST(AnalyseAllocatie, NietsNaHetOpwarmen) {
  std::mt19937 toeval(99);
  const std::vector<Vlakvector> P = willekeurigeKromme(toeval, 99);
  const std::vector<Vlakvector> kleiner = willekeurigeKromme(toeval, 40);
  std::vector<Vlakvector> buffer(constructiegrootte(99)), links(100), rechts(100);
  std::vector<double> ts;
  for (double u = 0; u <= 1; u = u + 0.005)
    ts.push_back(u);
  std::vector<Kamtand> kam(ts.size());
  Nabijstepunt zoeker;
  zoeker.zoek(P, {7000, 7000}); // warms up for degree 99 and below

  EXPECT_EQ(tel([&] {
              for (int i = 0; i < 50; ++i) {
                const Vlakvector muis{i * 300.0, 15000 - i * 280.0};
                gebruik(zoeker.zoek(P, muis));
                gebruik(zoeker.zoek(kleiner, muis));
                gebruik(zoeker.zoek(P, zoeker.zoek(P, muis).punt));
              }
            }),
            0);
  EXPECT_EQ(tel([&] {
              const Constructie c(P, 0.3, buffer);
              c.linkerdeel(links);
              c.rechterdeel(rechts);
              gebruik(booglengte(P));
              krommingskam(P, ts, Kaminstelling{}, kam);
            }),
            0);
}

} // namespace
} // namespace kurvel::test
