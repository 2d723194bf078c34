/*
 * Checks how the settings directory is chosen from QUARNPAD_HOME, XDG_CONFIG_HOME and HOME, in
 * that order, and how it is created and given the shipped quarnpad.res. The choice is held for the
 * whole process, so a changed environment counts only after ResetProgramDir; the fixture calls it
 * around each test, and tests with several cases call it in between. The last test passes the
 * values as arguments and leaves the environment alone.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "TempDir.h"
#include "sys/FileAttributes.h"
#include "sys/Paths.h"
#include "sys/ProgramDir.h"
#include "sys/ShippedFiles.h"

namespace {

// Sets an environment variable for one test and puts the old value back afterwards.
class TScopedEnv {
 public:
  TScopedEnv(const char* name, const char* value) : Name(name) {
    // The value is copied at once, because a later setenv may invalidate the pointer from getenv.
    // A variable that was unset leaves Old without a value, which differs from an empty string.
    if (const char* old = std::getenv(name)) Old = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~TScopedEnv() {
    if (Old)
      ::setenv(Name, Old->c_str(), 1);
    else
      ::unsetenv(Name);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; a string literal does.
  const char* Name;
  std::optional<std::string> Old;
};

// Each case chooses afresh, and the next test finds the choice forgotten.
struct ProgramDirTest : ::testing::Test {
  ProgramDirTest() { sys::ResetProgramDir(); }
  // Runs after the TScopedEnv objects of the test body have restored the environment.
  ~ProgramDirTest() override { sys::ResetProgramDir(); }
  TTempDir Dir;
};

// Gives the permission bits, or 0 when the name cannot be examined.
unsigned ModeOf(const std::string& name) {
  struct stat st {};
  return ::stat(name.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0u;
}

TEST_F(ProgramDirTest, EachSourceIsChosenAndCreatedPrivate) {
  // None of these directories exists beforehand, so qh/deeper and home/.config/quarnpad also need
  // their parents created.
  struct {
    const char* Home;
    const char* Xdg;
    std::string Expected;
  } cases[] = {
      {"qh/deeper", "xdg", "qh/deeper/"},
      {nullptr, "xdg", "xdg/quarnpad/"},
      {"", "xdg/", "xdg/quarnpad/"},  // an empty variable counts as unset
      {nullptr, nullptr, "home/.config/quarnpad/"},
  };
  for (const auto& c : cases) {
    TTempDir dir;
    // An empty value is passed on as it is; joined to dir it would become a usable path, and the
    // third case would no longer set an empty variable.
    std::string home = c.Home && c.Home[0] ? dir / c.Home : std::string();
    std::string xdg = c.Xdg ? dir / c.Xdg : std::string();
    TScopedEnv h("QUARNPAD_HOME", c.Home ? home.c_str() : nullptr);
    TScopedEnv x("XDG_CONFIG_HOME", c.Xdg ? xdg.c_str() : nullptr);
    TScopedEnv u("HOME", (dir / "home").c_str());
    // Must follow the changes to the environment, or the choice of the previous case would still
    // hold.
    sys::ResetProgramDir();
    EXPECT_EQ(sys::ProgramDirCandidate(), dir / c.Expected);
    EXPECT_FALSE(sys::IsDirectory(dir / c.Expected)) << "asking what it would be creates nothing";
    EXPECT_EQ(sys::ProgramDir(), dir / c.Expected);
    EXPECT_TRUE(sys::IsDirectory(dir / c.Expected)) << c.Expected;
    EXPECT_EQ(ModeOf(dir / c.Expected), 0700u) << c.Expected;
  }
}

TEST_F(ProgramDirTest, TheChoiceHoldsForTheRunUntilReset) {
  TScopedEnv h("QUARNPAD_HOME", (Dir / "a").c_str());
  EXPECT_EQ(sys::ProgramDir(), Dir / "a/");
  ::setenv("QUARNPAD_HOME", (Dir / "b").c_str(), 1);
  EXPECT_EQ(sys::ProgramDir(), Dir / "a/");
  // Replaces the held choice without a reset; the missing final slash is added.
  sys::SetProgramDir(Dir / "set");
  EXPECT_EQ(sys::ProgramDir(), Dir / "set/");
  EXPECT_FALSE(sys::IsDirectory(Dir / "set")) << "a directory set by hand is taken as it is";
  sys::ResetProgramDir();
  EXPECT_EQ(sys::ProgramDir(), Dir / "b/");
}

TEST_F(ProgramDirTest, AnExistingDirectoryKeepsItsMode) {
  ASSERT_EQ(::mkdir((Dir / "mine").c_str(), 0755), 0);
  TScopedEnv h("QUARNPAD_HOME", (Dir / "mine").c_str());
  EXPECT_EQ(sys::ProgramDir(), Dir / "mine/");
  EXPECT_EQ(ModeOf(Dir / "mine"), 0755u);
}

TEST_F(ProgramDirTest, ADirectoryWithoutAStoreGetsTheShippedTables) {
  std::string shipped = sys::FindShippedFile("quarnpad.res");
  ASSERT_FALSE(shipped.empty()) << "the build writes the shipped store";
  {
    TScopedEnv h("QUARNPAD_HOME", (Dir / "new/settings").c_str());
    ASSERT_EQ(sys::ProgramDir(), Dir / "new/settings/");
    EXPECT_EQ(ReadText(Dir / "new/settings/quarnpad.res"), ReadText(shipped));
  }
  // An existing directory that lacks the file is filled in the same way as a new one.
  sys::ResetProgramDir();
  ASSERT_EQ(::mkdir((Dir / "old").c_str(), 0700), 0);
  TScopedEnv h("QUARNPAD_HOME", (Dir / "old").c_str());
  ASSERT_EQ(sys::ProgramDir(), Dir / "old/");
  EXPECT_EQ(ReadText(Dir / "old/quarnpad.res"), ReadText(shipped));

  // A store of the user's own is never replaced.
  sys::ResetProgramDir();
  ASSERT_EQ(::mkdir((Dir / "own").c_str(), 0700), 0);
  WriteText(Dir / "own/quarnpad.res", "mine");
  // Destroyed before h, so the variable goes back to the value h had set, and then to the one from
  // before the test.
  TScopedEnv o("QUARNPAD_HOME", (Dir / "own").c_str());
  ASSERT_EQ(sys::ProgramDir(), Dir / "own/");
  EXPECT_EQ(ReadText(Dir / "own/quarnpad.res"), "mine");
}

TEST(ProgramDirChoice, Table) {
  std::string cwd = sys::CurrentDirectory();
  // A relative QUARNPAD_HOME is taken from the current directory, but a relative XDG_CONFIG_HOME
  // is ignored and the choice falls to HOME, as it does when both are empty.
  struct {
    const char* Home;
    const char* Xdg;
    std::string Expected;
  } cases[] = {
      {"/q", "/x", "/q/"},
      {"rel", nullptr, cwd + "rel/"},
      {nullptr, "/x/", "/x/quarnpad/"},
      {nullptr, nullptr, "/home/u/.config/quarnpad/"},
      {nullptr, "relative", "/home/u/.config/quarnpad/"},
      {"", "", "/home/u/.config/quarnpad/"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sys::ChooseProgramDir(c.Home, c.Xdg, "/home/u"), c.Expected)
        << (c.Home ? c.Home : "(unset)") << " " << (c.Xdg ? c.Xdg : "(unset)");
  }
}

}  // namespace
