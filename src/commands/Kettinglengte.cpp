#include "commands/Kettinglengte.h"

#include "geometry/Booglengte.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

namespace kurvel {

namespace {

// Below this many control points to measure, starting threads costs more
// than it saves.
constexpr std::size_t PuntenPerDraad = 1 << 13;
// The calling thread and at most this many more.
constexpr unsigned MeesteHelpers = 7;
// Pieces a thread takes at a time from what is left.
constexpr int Blok = 256;

} // namespace

void Kettinglengte::vervang(int van, int oudTot, int nieuwTot) {
  if (van == oudTot && van == nieuwTot)
    return;
  const int verschuiving = nieuwTot - oudTot;
  const auto v = static_cast<std::ptrdiff_t>(van);
  lengte_.erase(lengte_.begin() + v, lengte_.begin() + oudTot);
  lengte_.insert(lengte_.begin() + v, static_cast<std::size_t>(nieuwTot - van), 0.0);
  // The pieces still to measure keep their place before the change and move
  // with the pieces after it; those inside it are the new ones.
  if (vuilVan_ < vuilTot_) {
    vuilVan_ = vuilVan_ >= oudTot ? vuilVan_ + verschuiving : std::min(vuilVan_, van);
    vuilTot_ = vuilTot_ > oudTot ? vuilTot_ + verschuiving : vuilTot_ > van ? nieuwTot : vuilTot_;
    if (van < nieuwTot) {
      vuilVan_ = std::min(vuilVan_, van);
      vuilTot_ = std::max(vuilTot_, nieuwTot);
    }
  } else {
    vuilVan_ = van;
    vuilTot_ = nieuwTot;
  }
  somGeldig_ = false;
}

void Kettinglengte::meet(std::span<const Vlakvector> punten, std::span<const std::uint32_t> begin) {
  const int van = vuilVan_, tot = vuilTot_;
  auto stuk = [&](int j) {
    const auto j0 = static_cast<std::size_t>(j);
    return punten.subspan(begin[j0], begin[j0 + 1] - begin[j0]);
  };
  std::atomic<int> volgende{van};
  auto werk = [&] {
    for (int b = volgende.fetch_add(Blok); b < tot; b = volgende.fetch_add(Blok))
      for (int j = b; j < std::min(tot, b + Blok); ++j)
        lengte_[static_cast<std::size_t>(j)] = booglengte(stuk(j));
  };
  const std::size_t aantal = std::size_t{begin[static_cast<std::size_t>(tot)]} - begin[static_cast<std::size_t>(van)];
  const auto blokken = static_cast<std::size_t>((tot - van + Blok - 1) / Blok);
  const std::size_t helpers = std::min(
      {static_cast<std::size_t>(std::min(MeesteHelpers, std::max(std::thread::hardware_concurrency(), 1u) - 1)),
       aantal / PuntenPerDraad, blokken - 1});
  std::vector<std::thread> draden;
  if (helpers > 0) {
    // Where the system gives no more threads (or no memory for them), those
    // started and this one take all the work between them.
    try {
      for (std::size_t i = 0; i < helpers; ++i)
        draden.emplace_back(werk);
    } catch (const std::exception&) {
    }
  }
  werk();
  for (std::thread& d : draden)
    d.join();
  vuilVan_ = vuilTot_ = 0;
}

double Kettinglengte::som(std::span<const Vlakvector> punten, std::span<const std::uint32_t> begin) {
  if (somGeldig_)
    return som_;
  if (vuilVan_ < vuilTot_)
    meet(punten, begin);
  // In piece order, as one measurement of the whole chain adds them.
  double s = 0;
  for (double l : lengte_)
    s += l;
  som_ = s;
  somGeldig_ = true;
  return s;
}

} // namespace kurvel
