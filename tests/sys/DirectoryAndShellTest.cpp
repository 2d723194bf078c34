/*
 * Checks directory listing, the choice and running of the command processor, and the local time
 * against the real system. Listings are made in a temporary directory, while the shell tests steer
 * the code through COMSPEC and SHELL. The hang-up test runs in a child process, because it
 * installs signal handlers and ends by a signal.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "TempDir.h"
#include "sys/DirectoryList.h"
#include "sys/LocalTime.h"
#include "sys/Shell.h"
#include "sys/StopSignals.h"

namespace {

TEST(DirectoryListTest, EntriesSortedWithKindAndSize) {
  TTempDir dir;
  WriteText(dir / "b.txt", "12345");
  WriteText(dir / "A.PAL", "");
  std::filesystem::create_directory(dir / "sub");
  std::filesystem::create_directory_symlink(dir / "sub", dir / "zlink");

  std::vector<sys::TDirEntry> entries;
  ASSERT_TRUE(sys::ListDirectory(dir.Path, entries));
  // Just the four names made above: the entries "." and ".." are left out.
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].Name, "A.PAL");
  EXPECT_EQ(entries[1].Name, "b.txt");
  EXPECT_EQ(entries[1].Size, 5u);
  EXPECT_FALSE(entries[1].IsDirectory);
  EXPECT_GT(entries[1].ModTime, 0);
  EXPECT_TRUE(entries[2].IsDirectory);
  EXPECT_TRUE(entries[3].IsDirectory) << "a link to a directory is one";

  // The vector still holds four entries here, so a failed listing has to empty it.
  EXPECT_FALSE(sys::ListDirectory(dir / "missing", entries));
  EXPECT_TRUE(entries.empty());
}

TEST(ShellTest, ProcessorChoiceAndExitStatus) {
  auto saved = [](const char* name) { return std::getenv(name) ? std::getenv(name) : ""; };
  // Copied into strings at once, since a later setenv may invalidate what getenv returned.
  std::string comspec = saved("COMSPEC"), shell = saved("SHELL");

  ::setenv("COMSPEC", "/bin/false", 1);
  ::setenv("SHELL", "/bin/zsh-ish", 1);
  // COMSPEC wins over SHELL, and /bin/sh is the last resort when neither is set.
  EXPECT_EQ(sys::CommandProcessor(), "/bin/false");
  EXPECT_EQ(sys::RunCommandProcessor(), 1) << "waits for it and returns its status";
  ::setenv("COMSPEC", "/nonexistent/shell", 1);
  // 127 is the usual shell status for a command that cannot be found.
  EXPECT_EQ(sys::RunCommandProcessor(), 127);
  ::unsetenv("COMSPEC");
  EXPECT_EQ(sys::CommandProcessor(), "/bin/zsh-ish");
  ::unsetenv("SHELL");
  EXPECT_EQ(sys::CommandProcessor(), "/bin/sh");

  // An unset variable was saved as empty, so it is left unset rather than set to nothing.
  if (!comspec.empty()) ::setenv("COMSPEC", comspec.c_str(), 1);
  if (!shell.empty()) ::setenv("SHELL", shell.c_str(), 1);
}

// A hang-up that comes while the shell runs stops the program then, not when the
// shell ends: the stop action (the emergency copies) runs at once.
TEST(ShellTest, AHangUpWhileTheShellRunsStopsAtOnce) {
  TTempDir dir;
  const std::string shell = dir / "slow-shell";
  WriteText(shell, "#!/bin/sh\nexec sleep 1 </dev/null >/dev/null 2>&1\n");
  ::chmod(shell.c_str(), 0755);
  // The helper process sends SIGHUP after 0.2 s, while the shell sleeps for 1 s. If the stop
  // waited for the shell, "waited for the shell" could appear, which the anchored pattern rejects.
  // The helper leaves by _exit to skip the exit handlers it inherited.
  EXPECT_EXIT(
      {
        ::setenv("COMSPEC", shell.c_str(), 1);
        sys::InstallStopHandlers();
        sys::SetStopAction([](int sig) { std::fprintf(stderr, "stopped by %d\n", sig); });
        const pid_t self = ::getpid();
        if (::fork() == 0) {
          ::usleep(200 * 1000);
          ::kill(self, SIGHUP);
          ::_exit(0);
        }
        sys::RunCommandProcessor();
        std::fprintf(stderr, "waited for the shell\n");
        std::exit(0);
      },
      testing::KilledBySignal(SIGHUP), "^stopped by 1\n$");
}

// The clock differs from run to run, so only the ranges can be checked.
TEST(LocalTimeTest, FieldsInRange) {
  sys::TDateTime now = sys::LocalDateTime();
  EXPECT_GE(now.Year, 2024);
  EXPECT_TRUE(now.Month >= 1 && now.Month <= 12);
  EXPECT_TRUE(now.Day >= 1 && now.Day <= 31);
  EXPECT_TRUE(now.DayOfWeek >= 0 && now.DayOfWeek <= 6);
  EXPECT_TRUE(now.Hour >= 0 && now.Hour <= 23);
}

}  // namespace
