// Two editors of one user at once share the settings file and the state
// directory. Each takes the lock of a history directory of its own, so that
// neither ever writes or reads an entry of the other.
#include "platform/posix/PosixBestandssysteem.h"
#include "support/Testeditor.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kurvel {
namespace {

namespace fsys = std::filesystem;

// An editor started on the XDG directories of another one.
struct TweedeEditor {
  test::Testeditor t;
  explicit TweedeEditor(const test::Testeditor& eerste) {
    // t's own temporary directories put themselves in the environment; the
    // first editor's take their place, and t puts back the first editor's
    // when it ends.
    setenv("XDG_CONFIG_HOME", eerste.xdg.config().c_str(), 1);
    setenv("XDG_STATE_HOME", eerste.xdg.state().c_str(), 1);
    t.start();
  }
};

int grdVan(const std::vector<std::uint8_t>& entry) {
  // Record 2 of an unsplit file: grd as a Single.
  float f;
  std::memcpy(&f, entry.data() + 4, 4);
  return static_cast<int>(f);
}

TEST(TweeEditors, EachKeepsAHistoryOfItsOwnAndUndoesOnlyItsOwnChanges) {
  test::Testeditor a;
  a.start();
  auto b = std::make_unique<TweedeEditor>(a);
  const std::string eerste = a.xdg.undomap(), tweede = a.xdg.undomap() + "-2";
  EXPECT_EQ(a.ops().undomap(), eerste);
  EXPECT_EQ(b->t.ops().undomap(), tweede);
  EXPECT_TRUE(b->t.venster.berichten.empty()); // the shared settings file exists

  // Edits interleaved: a gets two points, b three.
  a.klik(100, 100);
  b->t.klik(200, 200);
  a.klik(300, 300);
  b->t.klik(400, 400);
  b->t.klik(500, 500);
  for (int v = 1; v <= 3; ++v)
    EXPECT_EQ(grdVan(test::leesBytes(eerste + "/" + std::to_string(v) + ".kvl")), v - 2) << v;
  EXPECT_FALSE(fsys::exists(eerste + "/4.kvl"));
  for (int v = 1; v <= 4; ++v)
    EXPECT_EQ(grdVan(test::leesBytes(tweede + "/" + std::to_string(v) + ".kvl")), v - 2) << v;

  a.venster.kiesMenu("mntBewerkenUndo");
  b->t.venster.kiesMenu("mntBewerkenUndo");
  b->t.venster.kiesMenu("mntBewerkenUndo");
  EXPECT_EQ(a.c().grd(), 0);
  EXPECT_EQ(a.c().Punten(0)->X, 100);
  EXPECT_EQ(b->t.c().grd(), 0);
  EXPECT_EQ(b->t.c().Punten(0)->X, 200);

  // A third one started while both run takes a third directory; when it
  // ends, the second still has its own history.
  auto c = std::make_unique<TweedeEditor>(a);
  EXPECT_EQ(c->t.ops().undomap(), eerste + "-3");
  c.reset();
  b->t.venster.kiesMenu("mntBewerkenRedo");
  EXPECT_EQ(b->t.c().grd(), 1);
  EXPECT_EQ(b->t.ops().undomap(), tweede);
}

TEST(TweeEditors, AnEditorThatEndsLetsTheNextOneUseItsDirectory) {
  test::Testeditor a;
  a.start();
  {
    TweedeEditor b(a);
    EXPECT_EQ(b.t.ops().undomap(), a.xdg.undomap() + "-2");
  }
  TweedeEditor c(a);
  EXPECT_EQ(c.t.ops().undomap(), a.xdg.undomap() + "-2");
}

TEST(TweeEditors, MakingTheDirectoryAgainKeepsTheOneChosen) {
  test::Testeditor a;
  a.start();
  a.klik(100, 100);
  // The directory vanished during the run: made again, in the same place.
  fsys::remove_all(a.xdg.undomap());
  a.k->maak_undomap();
  EXPECT_EQ(a.ops().undomap(), a.xdg.undomap());
  EXPECT_TRUE(fsys::is_directory(a.xdg.undomap()));
  a.klik(200, 200);
  EXPECT_TRUE(fsys::exists(a.xdg.undomap() + "/3.kvl"));
}

TEST(TweeEditors, AHistoryDirectoryMadeAnewDuringTheRunIsLockedAgain) {
  test::Testeditor a;
  a.start();
  fsys::remove_all(a.xdg.undomap());
  a.klik(100, 100); // makes the directory anew
  ASSERT_TRUE(fsys::exists(a.xdg.undomap() + "/2.kvl"));
  TweedeEditor b(a);
  EXPECT_EQ(b.t.ops().undomap(), a.xdg.undomap() + "-2");
}

// Runs f in a child process and returns its wait status.
template <class F> int inKind(F f) {
  pid_t pid = ::fork();
  if (pid == 0)
    ::_exit(f());
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

TEST(Mapslot, HeldAgainstOtherProcessesAndReleasedWhenTheHolderDies) {
  test::TijdelijkeMap tmp;
  PosixBestandssysteem fs;
  const std::string map = tmp.pad();
  auto slot = fs.vergrendel(map);
  ASSERT_NE(slot, nullptr);
  // Another process cannot take it while it is held.
  int status = inKind([&] { return PosixBestandssysteem().vergrendel(map) ? 1 : 0; });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  slot.reset();

  // A holder that is killed, as on a crash, leaves no lock behind.
  int p[2];
  ASSERT_EQ(::pipe(p), 0);
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(p[0]);
    auto s = PosixBestandssysteem().vergrendel(map);
    char ok = s ? 'j' : 'n';
    if (::write(p[1], &ok, 1) != 1)
      ::_exit(2);
    ::pause();
    ::_exit(0);
  }
  ::close(p[1]);
  char ok = 0;
  ASSERT_EQ(::read(p[0], &ok, 1), 1);
  ::close(p[0]);
  EXPECT_EQ(ok, 'j');
  EXPECT_EQ(fs.vergrendel(map), nullptr); // the child holds it
  ::kill(pid, SIGKILL);
  ::waitpid(pid, &status, 0);
  EXPECT_NE(fs.vergrendel(map), nullptr);
}

TEST(Mapslot, ALockThatCannotBeTakenCountsAsHeld) {
  test::TijdelijkeMap tmp;
  PosixBestandssysteem fs;
  // Missing, a regular file, a link to a directory, a directory that cannot
  // be listed: nothing a second editor could safely share.
  test::schrijfBytes(tmp.pad() + "/bestand", {1});
  std::filesystem::create_directories(tmp.pad() + "/echt");
  std::filesystem::create_directory_symlink(tmp.pad() + "/echt", tmp.pad() + "/link");
  EXPECT_EQ(fs.vergrendel(tmp.pad() + "/geen"), nullptr);
  EXPECT_EQ(fs.vergrendel(tmp.pad() + "/bestand"), nullptr);
  EXPECT_EQ(fs.vergrendel(tmp.pad() + "/link"), nullptr);
  EXPECT_NE(fs.vergrendel(tmp.pad() + "/echt"), nullptr);
}

TEST(Mapslot, ADirectoryThatCannotBeListedCountsAsHeld) {
  if (::geteuid() == 0)
    GTEST_SKIP() << "root lists a directory without read permission; run scripts/as-user.sh";
  test::TijdelijkeMap tmp;
  PosixBestandssysteem fs;
  std::filesystem::create_directories(tmp.pad() + "/dicht");
  ::chmod((tmp.pad() + "/dicht").c_str(), 0300);
  EXPECT_EQ(fs.vergrendel(tmp.pad() + "/dicht"), nullptr);
  ::chmod((tmp.pad() + "/dicht").c_str(), 0700);
}

} // namespace
} // namespace kurvel
