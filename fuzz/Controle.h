#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>

namespace kurvel::fuzz {

// A property that must hold for every input. A violation stops the process,
// which the fuzzer reports as a finding and the corpus run as a failure.
inline void eis(bool waar, const std::string& wat) {
  if (!waar) {
    std::fprintf(stderr, "violated: %s\n", wat.c_str());
    std::abort();
  }
}

} // namespace kurvel::fuzz
