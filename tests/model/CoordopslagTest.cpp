// How the curve model stores its point objects: a piece's column keeps a
// cubic's four inside itself and moves longer pieces to the heap, and the
// model's own points come several to a block. Both must behave as the
// vector and the separate objects they replace.
#include "model/Coordkolom.h"
#include "model/Coordpunten.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace kurvel {
namespace {

// A column of n points (i, -i), each its own object.
Coordkolom kolomVan(std::size_t n, std::vector<PuntRef>& objecten) {
  Coordkolom k;
  k.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    objecten.push_back(nieuwPunt(static_cast<float>(i), -static_cast<float>(i)));
    k[i] = objecten.back();
  }
  return k;
}

TEST(Coordkolom, GrowingAndShrinkingAcrossTheInlineFourKeepsTheObjects) {
  // Sizes that stay inside, cross into the heap, grow there and come back.
  const std::vector<std::size_t> stappen = {0, 3, 4, 5, 13, 40, 4, 2, 6, 0, 9};
  std::vector<PuntRef> objecten;
  Coordkolom k = kolomVan(2, objecten);
  std::size_t vorig = 2;
  for (std::size_t n : stappen) {
    k.resize(n);
    ASSERT_EQ(k.size(), n);
    for (std::size_t i = 0; i < std::min(n, vorig); ++i)
      EXPECT_EQ(k[i], objecten[i]) << "size " << n << ", entry " << i << ": the very object stays";
    // Entries that were dropped come back empty, not as their old object.
    for (std::size_t i = vorig; i < n; ++i)
      EXPECT_EQ(k[i], nullptr) << "size " << n << ", entry " << i;
    for (std::size_t i = vorig; i < n; ++i) {
      if (i >= objecten.size())
        objecten.push_back(nieuwPunt(static_cast<float>(i), 0));
      k[i] = objecten[i];
    }
    vorig = n;
  }
  // Dropped entries hold no object any more: only the test's copies do.
  k.resize(1);
  for (std::size_t i = 1; i < objecten.size(); ++i)
    EXPECT_EQ(objecten[i].use_count(), 1) << i;
}

TEST(Coordkolom, CopiesShareTheObjectsAndMovesLeaveAnEmptyColumn) {
  for (std::size_t n : {std::size_t{3}, std::size_t{7}}) {
    std::vector<PuntRef> objecten;
    Coordkolom bron = kolomVan(n, objecten);
    Coordkolom kopie = bron;
    Coordkolom toegewezen;
    toegewezen = bron;
    for (std::size_t i = 0; i < n; ++i) {
      EXPECT_EQ(kopie[i], objecten[i]) << n;
      EXPECT_EQ(toegewezen[i], objecten[i]) << n;
    }
    kopie.resize(n + 5); // growing a copy leaves the source alone
    EXPECT_EQ(bron.size(), n);

    Coordkolom verhuisd = std::move(bron);
    EXPECT_TRUE(bron.empty()) << n;
    ASSERT_EQ(verhuisd.size(), n);
    std::vector<Coordkolom> veel(3);
    veel[1] = std::move(verhuisd);
    veel.resize(100); // the vector moves its columns as it grows
    for (std::size_t i = 0; i < n; ++i)
      EXPECT_EQ(veel[1][i], objecten[i]) << n;
    bron.resize(2); // a moved-from column is usable again
    EXPECT_EQ(bron[0], nullptr);
  }
}

TEST(Coordkolom, APieceOfTheStoresPointsInARowKeepsEachObject) {
  // Twenty points from the store: the first block's sixteen and four more,
  // so that one column runs across the end of a block.
  Coordpunten voorraad;
  std::vector<PuntRef> punten;
  for (int i = 0; i < 20; ++i)
    punten.push_back(voorraad.nieuw(static_cast<float>(i), 1));
  const PuntRef vreemd = nieuwPunt(-1, -1);
  const struct {
    const char* naam;
    std::vector<std::size_t> uitVoorraad; // indices into punten; a huge one is vreemd
    std::size_t schrijf;                  // entry then taken for writing, or none
  } gevallen[] = {
      {"a row of four", {0, 1, 2, 3}, 99},
      {"a row across the end of a block", {14, 15, 16, 17}, 99},
      {"not in order", {4, 6, 5}, 99},
      {"a foreign object after a row", {8, 9, 1000}, 99},
      {"a foreign object first", {1000, 10}, 99},
      {"a row with an entry taken for writing", {0, 1, 2, 3}, 2},
  };
  for (const auto& g : gevallen) {
    Coordkolom k;
    std::vector<PuntRef> verwacht;
    for (std::size_t i : g.uitVoorraad) {
      verwacht.push_back(i < punten.size() ? punten[i] : vreemd);
      k.zet(k.size(), verwacht.back());
    }
    if (g.schrijf < k.size()) {
      EXPECT_EQ(k[g.schrijf], verwacht[g.schrijf]) << g.naam;
    }
    ASSERT_EQ(k.size(), verwacht.size()) << g.naam;
    for (std::size_t i = 0; i < k.size(); ++i) {
      EXPECT_EQ(k.adres(i), verwacht[i].get()) << g.naam << ", entry " << i;
      EXPECT_EQ(k.object(i), verwacht[i]) << g.naam << ", entry " << i;
    }
    const Coordkolom kopie = k;
    k.resize(1);
    for (std::size_t i = 0; i < kopie.size(); ++i)
      EXPECT_EQ(kopie.adres(i), verwacht[i].get()) << g.naam << ": a copy holds the same objects";
    EXPECT_EQ(k.adres(0), verwacht[0].get()) << g.naam << ": shortened";
    k.resize(3);
    EXPECT_EQ(k.adres(1), nullptr) << g.naam << ": taken up again empty";
  }
  // The row alone keeps its objects alive and changeable in place.
  Coordkolom k;
  k.zet(0, voorraad.nieuw(5, 6));
  k.zet(1, voorraad.nieuw(7, 8));
  punten.clear();
  Coordpunten().nieuw(); // another store's block, where a freed one would be reused
  k.object(1)->vulpunt(9, 10);
  EXPECT_EQ(*k.adres(0), Punt(5, 6));
  EXPECT_EQ(*k.adres(1), Punt(9, 10));
}

TEST(Coordpunten, EveryPointIsAnObjectOfItsOwnThatOutlivesTheStore) {
  std::vector<PuntRef> punten;
  {
    Coordpunten voorraad;
    // More than two blocks' worth.
    for (int i = 0; i < 40; ++i)
      punten.push_back(voorraad.nieuw(static_cast<float>(i), 2.0f * static_cast<float>(i)));
    Coordpunten kopie = voorraad; // a copy fills blocks of its own
    punten.push_back(kopie.nieuw(-1, -1));
    punten.push_back(voorraad.nieuw(-2, -2));
  }
  std::set<const Punt*> adressen;
  for (const PuntRef& p : punten)
    adressen.insert(p.get());
  EXPECT_EQ(adressen.size(), punten.size()) << "no two points share an object";
  // A change through one holder changes that point alone.
  punten[5]->vulpunt(100, 200);
  PuntRef tweede = punten[5];
  EXPECT_EQ(tweede->X, 100);
  for (int i = 0; i < 40; ++i) {
    if (i == 5)
      continue;
    EXPECT_EQ(*punten[static_cast<std::size_t>(i)], Punt(static_cast<float>(i), 2.0f * static_cast<float>(i))) << i;
  }
  // Letting go of its neighbours keeps a point intact.
  const PuntRef eentje = punten[17];
  punten.clear();
  EXPECT_EQ(*eentje, Punt(17, 34));
}

} // namespace
} // namespace kurvel
