/*
 * Gives the calling process private mounts.
 */
#include "support/Mountruimte.h"

#include "support/Testeditor.h"

#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace kurvel::test {

bool eigenMountruimte() {
  // Read before unshare: in a new user namespace these ids stay unmapped until the maps below are
  // written.
  uid_t uid = ::getuid();
  gid_t gid = ::getgid();
  if (::unshare(CLONE_NEWNS) != 0) {
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
      return false;
    // Without privilege, the kernel refuses the gid_map write until setgroups is denied.
    schrijfBytes("/proc/self/setgroups", {'d', 'e', 'n', 'y'});
    std::string u = "0 " + std::to_string(uid) + " 1", g = "0 " + std::to_string(gid) + " 1";
    schrijfBytes("/proc/self/uid_map", std::vector<std::uint8_t>(u.begin(), u.end()));
    schrijfBytes("/proc/self/gid_map", std::vector<std::uint8_t>(g.begin(), g.end()));
  }
  return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

} // namespace kurvel::test
