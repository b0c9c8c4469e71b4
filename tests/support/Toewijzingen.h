#pragma once
// Counts the allocations a piece of code makes. A test program that counts
// links one of the two hooks, which call toewijzing::meld() on each
// allocation: support/Toewijzingen_new.cpp stands in for operator new (the
// sanitizers allow that), support/Toewijzingen_malloc.cpp for malloc,
// calloc and realloc (for code such as Qt's that allocates with malloc
// itself; the sanitizers' own allocator does not allow it).
#include <atomic>

namespace kurvel::test {

namespace toewijzing {
extern std::atomic<bool> tellen;
extern std::atomic<long> aantal;
inline void meld() {
  if (tellen.load(std::memory_order_relaxed))
    aantal.fetch_add(1, std::memory_order_relaxed);
}
} // namespace toewijzing

// The allocations made while f runs.
template <class F> long tel(F&& f) {
  toewijzing::aantal = 0;
  toewijzing::tellen = true;
  f();
  toewijzing::tellen = false;
  return toewijzing::aantal.load();
}

} // namespace kurvel::test
