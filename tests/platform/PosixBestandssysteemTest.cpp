/*
 * Runs PosixBestandssysteem against real files in a temporary directory: the editor's own
 * directories, reading, replacing a file as a whole, and the file of numbered 32-bit records. The
 * failure tests share one pattern: put an old file in place, make the write fail, then check the
 * Dutch message, the old bytes and the names left in the directory. Failures that need a resource
 * limit or a mount are staged in a child process, so that they do not affect the tests that
 * follow. Tests that depend on permission bits are skipped for root, or on systems that refuse the
 * mounts.
 */
#include "platform/posix/PosixBestandssysteem.h"
#include "editor/Bestandsmeldingen.h"

#include "support/Mountruimte.h"
#include "support/Testeditor.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kurvel {
namespace {

namespace fsys = std::filesystem;
using B = std::vector<std::uint8_t>;
using S = Leesresultaat::Status;

// Test bytes that rise by 7 and wrap at 256: reeks(3, 9) is 9, 16, 23, and with start 0 byte 37 is
// 259 - 256 = 3. Old and new content use another length or start, so a mix of the two would show.
B reeks(std::size_t n, std::uint8_t start = 0) {
  B b(n);
  for (std::size_t i = 0; i < n; ++i)
    b[i] = static_cast<std::uint8_t>(start + i * 7);
  return b;
}

// Names in a directory, to show that no temporary file was left behind.
using test::namen;

// Permission bits including setuid, setgid and sticky. stat follows symbolic links, so for a link
// this is the mode of its target. A path that cannot be examined gives 0.
mode_t modus(const std::string& pad) {
  struct stat st;
  return ::stat(pad.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// Root passes the ordinary permission checks, so a test that expects a refusal from mode bits
// alone cannot work for it and asks this first.
bool alsRoot() {
  return ::geteuid() == 0;
}

// GoogleTest builds a new fixture for each test, so each one starts with its own tmp and fs. pad()
// only joins the names and creates nothing.
struct Bestandssysteem : ::testing::Test {
  test::TijdelijkeMap tmp;
  PosixBestandssysteem fs;
  std::string pad(const std::string& naam) const { return tmp.pad() + "/" + naam; }
};

// Sets an environment variable for one scope, or removes it (nullptr).
class Omgeving {
public:
  // waarde is used only during this call and setenv copies it, so callers may pass the c_str() of
  // a temporary string.
  Omgeving(const char* naam, const char* waarde) : naam_(naam) {
    // Copies the old value into a string, because the pointer from getenv may become invalid once
    // setenv or unsetenv changes the variable.
    if (const char* v = std::getenv(naam))
      oud_ = v, had_ = true;
    if (waarde)
      setenv(naam, waarde, 1);
    else
      unsetenv(naam);
  }
  // Puts the variable back also when an ASSERT leaves the test early, since the environment
  // belongs to the whole process and later tests read it.
  ~Omgeving() {
    if (had_)
      setenv(naam_, oud_.c_str(), 1);
    else
      unsetenv(naam_);
  }

private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* naam_;
  std::string oud_;
  // Tells a variable that was absent from one that was set to an empty text; the first must be
  // removed again, not set to "".
  bool had_ = false;
};

TEST_F(Bestandssysteem, DirectoriesFollowTheXdgVariablesAndAreCreatedWithTheirParents) {
  {
    Omgeving config("XDG_CONFIG_HOME", pad("c/diep").c_str());
    Omgeving state("XDG_STATE_HOME", pad("s/diep").c_str());
    EXPECT_EQ(fs.instellingenMap(), pad("c/diep/kurvel"));
    EXPECT_EQ(fs.toestandMap(), pad("s/diep/kurvel"));
    EXPECT_TRUE(fsys::is_directory(pad("c/diep/kurvel")));
    EXPECT_TRUE(fsys::is_directory(pad("s/diep/kurvel")));
    EXPECT_EQ(modus(pad("c/diep")), 0700u); // a base directory we had to make is private
  }
  // Unset or relative: the defaults under the home directory.
  Omgeving home("HOME", tmp.pad().c_str());
  // The cast gives both list elements the type const char*; a bare nullptr next to a string
  // literal would leave the loop without one common element type. The second value is a relative
  // path, which must be ignored just like an unset variable.
  for (const char* waarde : {static_cast<const char*>(nullptr), "relatief/pad"}) {
    Omgeving config("XDG_CONFIG_HOME", waarde);
    Omgeving state("XDG_STATE_HOME", waarde);
    EXPECT_EQ(fs.instellingenMap(), pad(".config/kurvel"));
    EXPECT_EQ(fs.toestandMap(), pad(".local/state/kurvel"));
    EXPECT_TRUE(fsys::is_directory(pad(".local/state/kurvel")));
  }
}

TEST_F(Bestandssysteem, ExistenceCreationAndRemoval) {
  test::schrijfBytes(pad("f"), {1});
  fsys::create_directory(pad("d"));
  fsys::create_symlink(pad("f"), pad("link"));
  struct Geval {
    std::string pad;
    bool bestand, map;
  };
  // A symbolic link counts as what it points to, so the link to f is a file. A missing path and an
  // empty one are neither file nor directory.
  const Geval gevallen[] = {{pad("f"), true, false},
                            {pad("d"), false, true},
                            {pad("link"), true, false},
                            {pad("geen"), false, false},
                            {"", false, false}};
  for (const Geval& g : gevallen) {
    EXPECT_EQ(fs.FileExists(g.pad), g.bestand) << g.pad;
    EXPECT_EQ(fs.mapBestaat(g.pad), g.map) << g.pad;
  }
  EXPECT_TRUE(fs.maakMap(pad("a/b/c")));
  EXPECT_TRUE(fsys::is_directory(pad("a/b/c")));
  EXPECT_TRUE(fs.maakMap(pad("a/b/c")));  // already there
  EXPECT_FALSE(fs.maakMap(pad("f/sub"))); // a file in the way
  EXPECT_TRUE(fs.verwijder(pad("f")));
  EXPECT_FALSE(fsys::exists(pad("f")));
  // Removing what is already gone reports false, so the result tells whether something was really
  // removed.
  EXPECT_FALSE(fs.verwijder(pad("f")));
}

TEST_F(Bestandssysteem, ReadingTellsContentMissingDirectoryTooLargeAndUnreadableApart) {
  test::schrijfBytes(pad("vijf"), reeks(5));
  test::schrijfBytes(pad("leeg"), {});
  fsys::create_directory(pad("map"));
  // Opening a FIFO for reading normally waits for a writer, and none comes here: a plain blocking
  // open would hang the test instead of failing it.
  ASSERT_EQ(::mkfifo(pad("fifo").c_str(), 0600), 0);
  struct Geval {
    std::string pad;
    std::size_t max;
    S status;
    B inhoud;
  };
  // The limit is inclusive: five bytes fit in max 5, while max 4 gives TeGroot with no partial
  // content. A path that runs through a file, such as vijf/x, counts as missing.
  const Geval gevallen[] = {
      {pad("vijf"), 5, S::Ok, reeks(5)},    {pad("vijf"), 100, S::Ok, reeks(5)},
      {pad("leeg"), 0, S::Ok, {}},          {pad("vijf"), 4, S::TeGroot, {}},
      {pad("geen"), 10, S::Ontbreekt, {}},  {pad("vijf/x"), 10, S::Ontbreekt, {}},
      {"", 10, S::Ontbreekt, {}},           {pad("map"), 10, S::IsMap, {}},
      {pad("fifo"), 10, S::Onleesbaar, {}}, // and it does not block
  };
  for (const Geval& g : gevallen) {
    Leesresultaat r = fs.leesBestand(g.pad, g.max);
    EXPECT_EQ(r.status, g.status) << g.pad << " max " << g.max;
    EXPECT_EQ(r.inhoud, g.inhoud) << g.pad;
  }
}

TEST_F(Bestandssysteem, AFileWithoutReadPermissionIsUnreadable) {
  test::schrijfBytes(pad("vijf"), reeks(5));
  if (alsRoot())
    GTEST_SKIP() << "root reads files without read permission";
  ::chmod(pad("vijf").c_str(), 0);
  EXPECT_EQ(fs.leesBestand(pad("vijf"), 10).status, S::Onleesbaar);
}

TEST_F(Bestandssysteem, ReplacingWritesTheBytesAndLeavesNothingElse) {
  // The second write is shorter than the first, so bytes left over from the 1000 would show in the
  // comparison. Empty content must give an empty file, not a missing one.
  ASSERT_TRUE(fs.vervangBestand(pad("x.kvl"), reeks(1000), true).ok);
  EXPECT_EQ(test::leesBytes(pad("x.kvl")), reeks(1000));
  ASSERT_TRUE(fs.vervangBestand(pad("x.kvl"), reeks(3, 9), false).ok); // shorter over longer
  EXPECT_EQ(test::leesBytes(pad("x.kvl")), reeks(3, 9));
  ASSERT_TRUE(fs.vervangBestand(pad("x.kvl"), {}, false).ok);
  EXPECT_EQ(fsys::file_size(pad("x.kvl")), 0u);
  EXPECT_EQ(namen(tmp.pad()), std::vector<std::string>{"x.kvl"});
}

TEST_F(Bestandssysteem, ReplacingKeepsPermissionsAndSymbolicLinks) {
  // umask holds for the whole process, so the old value is kept and put back below. A new file
  // should get 0666 without the masked bits: 022 gives 0644 and 077 gives 0600.
  mode_t oud = ::umask(022);
  ASSERT_TRUE(fs.vervangBestand(pad("nieuw"), {1}, false).ok);
  EXPECT_EQ(modus(pad("nieuw")), 0644u);
  ::umask(077);
  ASSERT_TRUE(fs.vervangBestand(pad("prive"), {1}, false).ok);
  EXPECT_EQ(modus(pad("prive")), 0600u);
  ::umask(oud);

  test::schrijfBytes(pad("gedeeld"), {1});
  ::chmod(pad("gedeeld").c_str(), 0664);
  // An existing file keeps its own mode: under the common umask 022 a newly made file would get
  // 0644 and lose the group's write bit.
  ASSERT_TRUE(fs.vervangBestand(pad("gedeeld"), {2}, false).ok);
  EXPECT_EQ(modus(pad("gedeeld")), 0664u);

  fsys::create_directory(pad("echt"));
  test::schrijfBytes(pad("echt/doel.kvl"), {1});
  fsys::create_symlink(pad("echt/doel.kvl"), pad("link.kvl"));
  // Writing through a link must change the target and leave the link in place; renaming a new file
  // over the link itself would turn it into a plain file and leave doel.kvl old.
  ASSERT_TRUE(fs.vervangBestand(pad("link.kvl"), {5, 6}, false).ok);
  EXPECT_TRUE(fsys::is_symlink(pad("link.kvl")));
  EXPECT_EQ(test::leesBytes(pad("echt/doel.kvl")), (B{5, 6}));
}

// Fault injection: each failure leaves the previous file byte for byte and
// no temporary file behind, and says in Dutch what went wrong.
TEST_F(Bestandssysteem, AFailedRenameOrAVanishedDirectoryKeepsEverything) {
  // The target name is taken by a directory that is not empty, so no file can take its place.
  fsys::create_directories(pad("bezet/inhoud"));
  Schrijfresultaat r = fs.vervangBestand(pad("bezet"), reeks(10), true);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(schrijfmelding(r),
            "Het bestand " + pad("bezet") + " kan niet geschreven worden: er staat een map met die naam.");
  EXPECT_TRUE(fsys::is_directory(pad("bezet/inhoud")));
  EXPECT_EQ(namen(tmp.pad()), std::vector<std::string>{"bezet"});

  // Made and removed again, so the path is that of a directory that has gone by the time of the
  // save.
  fsys::create_directory(pad("weg"));
  fsys::remove(pad("weg"));
  r = fs.vervangBestand(pad("weg/x.kvl"), reeks(10), true);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(schrijfmelding(r), "Het bestand " + pad("weg/x.kvl") + " kan niet geschreven worden: de map bestaat niet.");
}

TEST_F(Bestandssysteem, AReadOnlyDirectoryKeepsThePreviousFile) {
  if (alsRoot())
    GTEST_SKIP() << "root writes into read-only directories";
  fsys::create_directory(pad("ro"));
  test::schrijfBytes(pad("ro/x.kvl"), reeks(40));
  ::chmod(pad("ro").c_str(), 0555);
  // Mode 0555 forbids creating or renaming entries in the directory, although x.kvl itself may be
  // writable. The mode is put back before the checks, because removing the entries later needs
  // write permission as well.
  Schrijfresultaat r = fs.vervangBestand(pad("ro/x.kvl"), reeks(8, 1), true);
  ::chmod(pad("ro").c_str(), 0755);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(schrijfmelding(r),
            "Het bestand " + pad("ro/x.kvl") + " kan niet geschreven worden: de map is alleen-lezen.");
  EXPECT_EQ(test::leesBytes(pad("ro/x.kvl")), reeks(40));
  EXPECT_EQ(namen(pad("ro")), std::vector<std::string>{"x.kvl"});
}

// Runs werk in a child process and returns its exit status; what the child
// reports comes back through a pipe.
struct Kind {
  // The raw value from waitpid, to be read with WIFEXITED, WEXITSTATUS and the like. If the pipe
  // fails it stays 0 with an empty bericht; the tests still fail then, as they also check the
  // message or the signal.
  int status = 0;
  std::string bericht;
};
// werk fills a text and returns the exit code. The child leaves through _exit, so it never returns
// into the test runner or destroys its copy of the fixture. The parent closes its own write end,
// or read would never see the end of the data, and it empties the pipe before waitpid so that a
// child with a long message cannot block on a full pipe.
template <class F> Kind inKind(F werk) {
  int p[2];
  if (::pipe(p) != 0)
    return {};
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(p[0]);
    std::string uit;
    int code = werk(uit);
    // Code 99 marks a message that could not be sent, apart from the codes the tests use
    // themselves.
    if (!uit.empty() && ::write(p[1], uit.data(), uit.size()) < 0)
      code = 99;
    ::_exit(code);
  }
  ::close(p[1]);
  Kind k;
  char buf[512];
  for (ssize_t n; (n = ::read(p[0], buf, sizeof buf)) > 0;)
    k.bericht.append(buf, static_cast<std::size_t>(n));
  ::close(p[0]);
  ::waitpid(pid, &k.status, 0);
  return k;
}

TEST_F(Bestandssysteem, AFileSizeLimitFailsTheWriteAndKeepsThePreviousFile) {
  test::schrijfBytes(pad("x.kvl"), reeks(100));
  PosixBestandssysteem& f = fs;
  std::string doel = pad("x.kvl");
  Kind k = inKind([&](std::string& uit) {
    ::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write past the limit returns an error instead of ending the process.
    // The 10000 bytes do not fit in 4096. Lowering the hard limit cannot be undone without
    // privileges, which is why this runs in a child.
    rlimit lim{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &lim);
    Schrijfresultaat r = f.vervangBestand(doel, reeks(10000, 3), true);
    uit = r.ok ? "" : schrijfmelding(r);
    return r.ok ? 1 : 0;
  });
  ASSERT_TRUE(WIFEXITED(k.status));
  EXPECT_EQ(WEXITSTATUS(k.status), 0);
  EXPECT_EQ(k.bericht, "Het bestand " + doel + " kan niet geschreven worden: het bestand wordt te groot.");
  EXPECT_EQ(test::leesBytes(doel), reeks(100));
  EXPECT_EQ(namen(tmp.pad()), std::vector<std::string>{"x.kvl"});
}

TEST_F(Bestandssysteem, ASaveKilledHalfwayLeavesThePreviousFileWhole) {
  test::schrijfBytes(pad("x.kvl"), reeks(100));
  PosixBestandssysteem& f = fs;
  std::string doel = pad("x.kvl");
  // With the default action of SIGXFSZ the process dies in the middle of
  // its write, as on a crash.
  Kind k = inKind([&](std::string&) {
    ::signal(SIGXFSZ, SIG_DFL);
    // The same limit with far more data, so the process is ended during the write. Reaching the
    // return below means it survived, and the WIFSIGNALED check then fails.
    rlimit lim{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &lim);
    f.vervangBestand(doel, reeks(100000, 3), true);
    return 0;
  });
  ASSERT_TRUE(WIFSIGNALED(k.status));
  EXPECT_EQ(WTERMSIG(k.status), SIGXFSZ);
  // Only the old file is checked and not the names in the directory: a killed process gets no
  // chance to clean up after itself.
  EXPECT_EQ(test::leesBytes(doel), reeks(100));
}

TEST_F(Bestandssysteem, AFullDiskFailsTheWriteAndKeepsThePreviousFile) {
  // A small tmpfs in a mount namespace of a child process: really full.
  std::string map = pad("klein");
  fsys::create_directory(map);
  PosixBestandssysteem& f = fs;
  Kind k = inKind([&](std::string& uit) {
    // Code 77 means that the mount could not be made, which the parent turns into a skip. The
    // other codes name the check that failed.
    if (!test::eigenMountruimte() || ::mount("tmpfs", map.c_str(), "tmpfs", 0, "size=64k") != 0)
      return 77;
    std::string doel = map + "/x.kvl";
    test::schrijfBytes(doel, reeks(100));
    // Fill what is left.
    FILE* vul = std::fopen((map + "/vulsel").c_str(), "wb");
    B blok(1024, 0xAB);
    // Flushing after each block hands the data to the file system at once, so a full disk shows up
    // here and ends the loop instead of staying hidden in the stdio buffer.
    while (vul && std::fwrite(blok.data(), 1, blok.size(), vul) == blok.size() && std::fflush(vul) == 0) {
    }
    if (vul)
      std::fclose(vul);
    Schrijfresultaat r = f.vervangBestand(doel, reeks(20000, 3), true);
    uit = r.ok ? "" : schrijfmelding(r);
    if (r.ok)
      return 1;
    // Checked inside the child, because the tmpfs exists only in its mount namespace; the parent
    // sees an empty directory at this path.
    if (test::leesBytes(doel) != reeks(100))
      return 2;
    std::vector<std::string> n = namen(map);
    return n == std::vector<std::string>{"vulsel", "x.kvl"} ? 0 : 3;
  });
  ASSERT_TRUE(WIFEXITED(k.status));
  if (WEXITSTATUS(k.status) == 77)
    GTEST_SKIP() << "no mount namespace for a small tmpfs here";
  EXPECT_EQ(WEXITSTATUS(k.status), 0) << "1: reported success, 2: old file changed, 3: temporary file left";
  EXPECT_EQ(k.bericht, "Het bestand " + map + "/x.kvl kan niet geschreven worden: de schijf is vol.");
}

TEST_F(Bestandssysteem, AReadOnlyFileSystemKeepsThePreviousFile) {
  // A read-only bind mount in a child's mount namespace: refused even to root.
  std::string map = pad("ro");
  fsys::create_directory(map);
  test::schrijfBytes(map + "/x.kvl", reeks(40));
  PosixBestandssysteem& f = fs;
  Kind k = inKind([&](std::string& uit) {
    // Two steps, because Linux ignores the read-only flag when a bind mount is first made; it
    // takes effect only with the remount.
    if (!test::eigenMountruimte() || ::mount(map.c_str(), map.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        ::mount(nullptr, map.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
      return 77;
    Schrijfresultaat r = f.vervangBestand(map + "/x.kvl", reeks(8, 1), true);
    uit = r.ok ? "" : schrijfmelding(r);
    return r.ok ? 1 : 0;
  });
  ASSERT_TRUE(WIFEXITED(k.status));
  if (WEXITSTATUS(k.status) == 77)
    GTEST_SKIP() << "no mount namespace for a read-only mount here";
  EXPECT_EQ(WEXITSTATUS(k.status), 0);
  EXPECT_EQ(k.bericht, "Het bestand " + map + "/x.kvl kan niet geschreven worden: de map is alleen-lezen.");
  // Here the parent can check for itself: the bind mount shows the same directory, and outside the
  // child's namespace it is still reachable in the ordinary way.
  EXPECT_EQ(test::leesBytes(map + "/x.kvl"), reeks(40));
  EXPECT_EQ(namen(map), std::vector<std::string>{"x.kvl"});
}

// The editor keeps files only in directories of the user's own that no one
// else may write to: a shared place could hold another user's links.
TEST_F(Bestandssysteem, DirectoriesOthersMayWriteToOrOfAnotherUserAreNotUsed) {
  fsys::create_directories(pad("gedeeld"));
  ::chmod(pad("gedeeld").c_str(), 0777);
  fsys::create_directories(pad("eigen"));
  ::chmod(pad("eigen").c_str(), 0700);
  fsys::create_directories(pad("elders"));
  ::chmod(pad("elders").c_str(), 0777);
  // eigen is private, but its kurvel entry leads to a directory with mode 0777. Checking the base
  // directory alone would miss this.
  fsys::create_directory_symlink(pad("elders"), pad("eigen/kurvel"));
  // A link of the user's own to a private directory is fine.
  fsys::create_directories(pad("echt/kurvel"));
  fsys::create_directories(pad("thuis"));
  ::chmod(pad("thuis").c_str(), 0700);
  fsys::create_directory_symlink(pad("echt/kurvel"), pad("thuis/kurvel"));
  fsys::create_directories(pad("ander/kurvel"));
  struct Geval {
    const char* naam;
    std::string basis;
    const char* reden;
  } const gevallen[] = {
      {"writable by others", pad("gedeeld"), "is ook voor anderen beschrijfbaar"},
      {"a link to a directory others may write to", pad("eigen"), "is ook voor anderen beschrijfbaar"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Omgeving state("XDG_STATE_HOME", g.basis.c_str());
    // A refused directory comes back as an empty path, and mapFout() then holds the reason, so it
    // is read after this call.
    EXPECT_EQ(fs.toestandMap(), "");
    EXPECT_NE(mapmelding(fs.mapFout()).find(g.reden), std::string::npos) << mapmelding(fs.mapFout());
  }
  // Nothing may have been created through the link before the directory was refused.
  EXPECT_TRUE(fsys::is_empty(pad("elders")));
  {
    Omgeving state("XDG_STATE_HOME", pad("thuis").c_str());
    // The path is returned as it was composed, through the link, and not as the resolved
    // echt/kurvel.
    EXPECT_EQ(fs.toestandMap(), pad("thuis/kurvel"));
  }
  if (alsRoot()) {
    // Another user's directory; only root can make one.
    ASSERT_EQ(::chown(pad("ander/kurvel").c_str(), 12345, 12345), 0);
    Omgeving state("XDG_STATE_HOME", pad("ander").c_str());
    EXPECT_EQ(fs.toestandMap(), "");
    EXPECT_NE(mapmelding(fs.mapFout()).find("is van een andere gebruiker"), std::string::npos)
        << mapmelding(fs.mapFout());
  }
}

TEST_F(Bestandssysteem, WriteProtectionIsTheUsersOwnPermissionBits) {
  test::schrijfBytes(pad("beschermd"), {1});
  ::chmod(pad("beschermd").c_str(), 0444);
  test::schrijfBytes(pad("open"), {1});
  fsys::create_directory(pad("map"));
  // Holds for root too, although root could write to the file: the answer comes from the
  // permission bits, so this test needs no skip. A missing file and a directory do not count as
  // write-protected.
  EXPECT_TRUE(fs.schrijfbeveiligd(pad("beschermd")));
  EXPECT_FALSE(fs.schrijfbeveiligd(pad("open")));
  EXPECT_FALSE(fs.schrijfbeveiligd(pad("geen")));
  EXPECT_FALSE(fs.schrijfbeveiligd(pad("map")));
}

TEST_F(Bestandssysteem, AFileWhereTheDirectoryShouldBeIsCalledSo) {
  test::schrijfBytes(pad("f"), {1});
  // The message must name the part of the path that is in the way, f, and not merely say that the
  // directory is missing.
  Schrijfresultaat r = fs.vervangBestand(pad("f/1.kvl"), {1, 2, 3, 4}, false);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(schrijfmelding(r), "Het bestand " + pad("f/1.kvl") + " kan niet geschreven worden: " + pad("f") +
                                   " is een bestand en geen map.");
}

TEST_F(Bestandssysteem, RecordFileReadsZeroPastTheEndAndWritesLittleEndian) {
  // Opening creates the file if needed but leaves it empty. Records count from 1 and take four
  // bytes, so record n starts at byte 4 * (n - 1).
  auto r = fs.openRecordbestand(pad("kurvel"));
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->schrijfbaar());
  EXPECT_TRUE(fsys::exists(pad("kurvel")));
  EXPECT_EQ(fsys::file_size(pad("kurvel")), 0u);
  EXPECT_EQ(r->lees(1), 0);
  // Writing record 2 of an empty file makes it eight bytes long, with record 1 filled with zeros.
  // 0x00FF0080 is stored lowest byte first: 80 00 FF 00.
  ASSERT_TRUE(r->schrijf(2, 0x00FF0080));
  EXPECT_EQ(test::leesBytes(pad("kurvel")), (B{0, 0, 0, 0, 0x80, 0x00, 0xFF, 0x00}));
  ASSERT_TRUE(r->schrijf(1, -2));
  EXPECT_EQ(r->lees(1), -2);
  EXPECT_EQ(r->lees(2), 0x00FF0080);
  EXPECT_EQ(r->lees(3), 0);
  // There is no record 0: reading it gives 0, like a record past the end, and writing it is
  // refused.
  EXPECT_EQ(r->lees(0), 0);
  EXPECT_FALSE(r->schrijf(0, 1));
}

TEST_F(Bestandssysteem, RecordFileLeavesOtherRecordsAndTrailingBytesAlone) {
  B oud = reeks(34); // eight records and a partial ninth
  test::schrijfBytes(pad("kurvel"), oud);
  {
    auto r = fs.openRecordbestand(pad("kurvel"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->lees(9), 0); // only partly there
    // Record 8 is bytes 28 to 31, here C4 CB D2 D9, so the value is 0xD9D2CBC4, which is negative
    // as a signed number. The top byte is made unsigned first, so that the shift by 24 does not
    // run into the sign bit of an int.
    EXPECT_EQ(r->lees(8), static_cast<std::int32_t>(oud[28] | oud[29] << 8 | oud[30] << 16 |
                                                    static_cast<std::uint32_t>(oud[31]) << 24));
    ASSERT_TRUE(r->schrijf(6, 15));
  }
  B verwacht = oud;
  // Record 6 starts at byte 4 * 5 = 20, and 15 is stored as 15, 0, 0, 0. The two loose bytes at
  // the end must stay, so the file keeps its 34 bytes.
  verwacht[20] = 15, verwacht[21] = 0, verwacht[22] = 0, verwacht[23] = 0;
  EXPECT_EQ(test::leesBytes(pad("kurvel")), verwacht);
}

TEST_F(Bestandssysteem, RecordFileIsNullOnlyWhereNoFileCanBe) {
  fsys::create_directory(pad("map"));
  EXPECT_EQ(fs.openRecordbestand(pad("map")), nullptr);
  // The missing directory is not created on the way; the caller has to make it first.
  EXPECT_EQ(fs.openRecordbestand(pad("geen/kurvel")), nullptr);
  EXPECT_EQ(fs.openRecordbestand(""), nullptr);
}

TEST_F(Bestandssysteem, RecordFileThatCannotBeWrittenIsStillRead) {
  if (alsRoot())
    GTEST_SKIP() << "root opens read-only files for writing";
  test::schrijfBytes(pad("kurvel"), {7, 0, 0, 0});
  ::chmod(pad("kurvel").c_str(), 0444);
  // Null is kept for a file that cannot be opened at all. One that can only be read still gives an
  // object, and callers ask schrijfbaar() or look at the result of schrijf.
  auto r = fs.openRecordbestand(pad("kurvel"));
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->schrijfbaar());
  EXPECT_EQ(r->lees(1), 7);
  EXPECT_FALSE(r->schrijf(1, 9));
  EXPECT_EQ(test::leesBytes(pad("kurvel")), (B{7, 0, 0, 0}));
}

} // namespace
} // namespace kurvel
