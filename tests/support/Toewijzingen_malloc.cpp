// Every malloc, calloc and realloc of the program counted, by standing in
// for them in front of the C library's own.
#include "support/Toewijzingen.h"

#include <cstddef>

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void __libc_free(void*);
}

namespace kurvel::test::toewijzing {
std::atomic<bool> tellen{false};
std::atomic<long> aantal{0};
} // namespace kurvel::test::toewijzing

extern "C" {
void* malloc(std::size_t n) {
  kurvel::test::toewijzing::meld();
  return __libc_malloc(n);
}
void* calloc(std::size_t n, std::size_t m) {
  kurvel::test::toewijzing::meld();
  return __libc_calloc(n, m);
}
void* realloc(void* p, std::size_t n) {
  kurvel::test::toewijzing::meld();
  return __libc_realloc(p, n);
}
void free(void* p) {
  __libc_free(p);
}
}
