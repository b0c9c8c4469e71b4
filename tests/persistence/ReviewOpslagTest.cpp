// Reading curve files whose counts are valid but ask for far more room than
// their records hold.
#include "persistence/Opslag.h"

#include "Bytes.h"
#include "support/Testeditor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <new>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kurvel {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool metSanitizer = true;
#else
constexpr bool metSanitizer = false;
#endif

// The data size of this process in bytes (private writable memory, the
// amount RLIMIT_DATA bounds), 0 when unknown.
std::size_t dataGrootte() {
  std::ifstream status("/proc/self/status");
  std::string regel;
  while (std::getline(status, regel))
    if (regel.rfind("VmData:", 0) == 0)
      return static_cast<std::size_t>(std::stoul(regel.substr(7))) * 1024;
  return 0;
}

// A split file of n one-point pieces in the largest table a file may ask
// for (record 2 = 109: grd 99). Each piece takes four records, 16 bytes.
std::vector<std::uint8_t> veleEenpuntsstukken(int n) {
  test::Records r;
  r.single(static_cast<float>(n - 1)).single(109);
  for (int s = 0; s < n; ++s)
    r.single(0); // degree
  r.woord(0);    // reserved
  for (int s = 0; s < n; ++s)
    r.integer16(s % 2);
  for (int s = 0; s < n; ++s)
    r.single(static_cast<float>(s)).single(static_cast<float>(2 * s));
  return r.bytes;
}

TEST(ReviewOpslag, ManyOnePointPiecesInTheLargestTableAreReadInMemoryProportionalToTheFile) {
  if (metSanitizer)
    GTEST_SKIP() << "the sanitizers reserve memory of their own";
  test::Testeditor t;
  t.maakObjecten();
  const int n = 200000; // a 3.2 MB file
  const std::string pad = t.xdg.state() + "/veel.kvl";
  test::schrijfBytes(pad, veleEenpuntsstukken(n));

  pid_t pid = fork();
  if (pid == 0) {
    // Room for the file, its checked copy and the pieces it holds, many times
    // over; not for a table of 110 point slots per piece of one point.
    const std::size_t basis = dataGrootte();
    if (basis == 0)
      ::_exit(9);
    const rlim_t grens = basis + (160u << 20);
    rlimit lim{grens, grens};
    ::setrlimit(RLIMIT_DATA, &lim);
    int code = 0;
    try {
      const bool ok = t.ops().openen(pad);
      const Coord& c = t.c();
      code = !ok ? 1 : !t.k->segment || c.ord() != n - 1 || c.grd() != 99 ? 2 : 0;
      if (code == 0 && !(c.segmenten(0, n - 1) == Punt(n - 1, 2 * (n - 1)) && c.SPGrd(n - 1) == 0 && c.inrecht(n - 1)))
        code = 3;
    } catch (const std::bad_alloc&) {
      code = 4;
    }
    ::_exit(code);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0)
      << "1: refused, 2: wrong counts, 3: wrong last piece, 4: out of memory, 9: no /proc";
}

} // namespace
} // namespace kurvel
