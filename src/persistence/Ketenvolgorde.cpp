/*
 * Reorders pieces by indexing them on their start point and hopping from each end to an untaken
 * piece that starts there. Two passes share the genomen flags: open chains first, then whatever is
 * left, such as closed ones. With pieces 0 from A to B, 1 from C to D and 2 from B to C, the
 * result is 0, 2, 1.
 */
#include "persistence/Ketenvolgorde.h"

#include <map>
#include <utility>

namespace kurvel {

std::vector<std::vector<Punt>> in_ketenvolgorde(const std::vector<std::vector<Punt>>& stukken) {
  auto sleutel = [](const Punt& p) { return std::pair<float, float>(p.X, p.Y); };
  std::map<std::pair<float, float>, std::vector<std::size_t>> beginnend;
  std::map<std::pair<float, float>, int> eindes; // how many pieces end there
  for (std::size_t s = 0; s < stukken.size(); ++s) {
    if (stukken[s].empty())
      continue;
    beginnend[sleutel(stukken[s].front())].push_back(s);
    ++eindes[sleutel(stukken[s].back())];
  }
  std::vector<bool> genomen(stukken.size(), false);
  std::vector<std::vector<Punt>> uit;
  uit.reserve(stukken.size());
  auto volg = [&](std::size_t s) {
    while (!genomen[s]) {
      genomen[s] = true;
      uit.push_back(stukken[s]);
      if (stukken[s].empty())
        return;
      const auto volgende = beginnend.find(sleutel(stukken[s].back()));
      if (volgende == beginnend.end())
        return;
      bool verder = false;
      // Of several pieces starting here the lowest untaken number wins; at the end of a closed
      // chain none is left and the walk stops.
      for (std::size_t n : volgende->second)
        if (!genomen[n]) {
          s = n;
          verder = true;
          break;
        }
      if (!verder)
        return;
    }
  };
  for (std::size_t s = 0; s < stukken.size(); ++s)
    if (!genomen[s]) {
      // A start that only the piece itself ends in still begins a chain.
      const bool rond = !stukken[s].empty() && stukken[s].front() == stukken[s].back();
      // An empty piece has no end points to look up; it goes out as a chain of its own, which
      // keeps the number of pieces equal.
      if (stukken[s].empty() || eindes[sleutel(stukken[s].front())] - (rond ? 1 : 0) == 0)
        volg(s);
    }
  for (std::size_t s = 0; s < stukken.size(); ++s)
    if (!genomen[s])
      volg(s);
  return uit;
}

} // namespace kurvel
