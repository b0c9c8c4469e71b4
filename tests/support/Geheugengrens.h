#pragma once
// For tests that bound a child process's memory with setrlimit.
#include <cstddef>
#include <fstream>
#include <string>

namespace kurvel::test {

// The sanitizers reserve memory of their own, far beyond any such bound.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool metSanitizer = true;
#else
inline constexpr bool metSanitizer = false;
#endif

// The data size of this process in bytes (private writable memory, the
// amount RLIMIT_DATA bounds), 0 when unknown.
inline std::size_t dataGrootte() {
  std::ifstream status("/proc/self/status");
  std::string regel;
  while (std::getline(status, regel))
    if (regel.rfind("VmData:", 0) == 0)
      return static_cast<std::size_t>(std::stoul(regel.substr(7))) * 1024;
  return 0;
}

} // namespace kurvel::test
