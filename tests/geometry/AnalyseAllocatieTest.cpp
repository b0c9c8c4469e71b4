// The status bar and the analysis views recompute on every mouse move and
// drag step: once warmed up on a curve, none of the analyses may allocate.
#include "geometry/Booglengte.h"
#include "geometry/Constructie.h"
#include "geometry/Krommingskam.h"
#include "geometry/Nabijstepunt.h"
#include "support/Referentiekromme.h"
#include "support/Toewijzingen.h"

#include <gtest/gtest.h>

namespace kurvel::test {
namespace {

// Keeps a result from being optimised away.
template <class T> void gebruik(const T& t) {
  volatile double x = static_cast<double>(sizeof(t));
  (void)x;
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
