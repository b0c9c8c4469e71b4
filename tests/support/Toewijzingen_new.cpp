// Every operator new counted. Only the plain form is replaced; the array
// and nothrow forms reach it through the library.
#include "support/Toewijzingen.h"

#include <cstdlib>
#include <new>

namespace kurvel::test::toewijzing {
std::atomic<bool> tellen{false};
std::atomic<long> aantal{0};
} // namespace kurvel::test::toewijzing

// Kept out of line: inlined, the compiler would see free() applied to what
// operator new returned and warn about a mismatch that is none.
__attribute__((noinline)) void* operator new(std::size_t n) {
  kurvel::test::toewijzing::meld();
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
