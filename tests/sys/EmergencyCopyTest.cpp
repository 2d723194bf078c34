// Emergency copies: where they go, that nothing existing is ever overwritten or
// followed, and how they are found again.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "TempDir.h"
#include "sys/AtomicFileWriter.h"
#include "sys/EmergencyCopy.h"
#include "sys/StopSignals.h"

namespace {
namespace fs = std::filesystem;

const sys::TByteSpan Text[] = {std::string_view("ab\r\n"), std::string_view("cd")};

TEST(EmergencyCopy, NamesBesideTheFileElseInTheSettingsDirectory) {
  TTempDir dir;
  fs::create_directory(dir / "work");
  fs::create_directory(dir / "home");
  const std::string home = dir / "home/";
  const std::string file = dir / "work/a.txt";
  WriteText(dir / "work/a.txt.SAV", "an older copy");
  WriteText(dir / "elsewhere", "not to be touched");
  fs::create_symlink(dir / "elsewhere", dir / "work/a.txt.1.SAV");  // never followed

  EXPECT_EQ(sys::WriteEmergencyCopy(file, home, Text), dir / "work/a.txt.2.SAV");
  EXPECT_EQ(ReadText(dir / "work/a.txt.2.SAV"), "ab\r\ncd");
  EXPECT_EQ(ReadText(dir / "work/a.txt.SAV"), "an older copy");
  EXPECT_EQ(ReadText(dir / "elsewhere"), "not to be touched");
  struct stat st {};
  ASSERT_EQ(::stat((dir / "work/a.txt.2.SAV").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);

  // A directory that takes no new file (or is gone) sends the copy home.
  EXPECT_EQ(sys::WriteEmergencyCopy(dir / "gone/b.txt", home, Text), home + "b.txt.SAV");
  EXPECT_EQ(sys::WriteEmergencyCopy(dir / "gone/b.txt", home, Text), home + "b.txt.1.SAV");
  // Untitled texts take the first free numbers.
  WriteText(home + "UNTITLED1.SAV", "");
  EXPECT_EQ(sys::WriteEmergencyCopy("", home, Text), home + "UNTITLED2.SAV");
  EXPECT_EQ(sys::WriteEmergencyCopy("", home, Text), home + "UNTITLED3.SAV");
  EXPECT_EQ(sys::WriteEmergencyCopy("", dir / "nowhere/", Text), "");

  EXPECT_EQ(sys::EmergencyCopiesOf(file),
            (std::vector<std::string>{dir / "work/a.txt.2.SAV", dir / "work/a.txt.SAV"}))
      << "a link is no copy";
  WriteText(dir / "work/a.txt.x.SAV", "");  // someone else's name
  WriteText(dir / "work/ba.txt.SAV", "");
  EXPECT_EQ(sys::EmergencyCopiesOf(file).size(), 2u);
  EXPECT_EQ(
      sys::EmergencyCopiesIn(home),
      (std::vector<std::string>{home + "UNTITLED1.SAV", home + "UNTITLED2.SAV",
                                home + "UNTITLED3.SAV", home + "b.txt.1.SAV", home + "b.txt.SAV"}));
  // A copy is written under a temporary name first; none of those is left.
  for (const char* sub : {"work", "home"})
    for (const auto& e : fs::directory_iterator(dir / sub))
      EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
}

// A name so long that no ".SAV" can follow it still gets a copy: an untitled one.
TEST(EmergencyCopy, ANameTooLongForTheSuffixBecomesAnUntitledCopy) {
  TTempDir dir;
  fs::create_directory(dir / "home");
  const std::string home = dir / "home/";
  const std::string file = dir / (std::string(252, 'L') + ".txt");
  WriteText(file, "old");
  EXPECT_EQ(sys::WriteEmergencyCopy(file, home, Text), home + "UNTITLED1.SAV");
  EXPECT_EQ(ReadText(home + "UNTITLED1.SAV"), "ab\r\ncd");
}

// The handler only records; the action runs at the next check, and the program then
// ends as the first signal would end it. Further signals, before the check or during
// the action, wait until the action is done; an unfinished write's temporary file goes.
TEST(StopSignals, TheActionRunsAtTheCheckAndTheSignalEndsTheProgram) {
  EXPECT_EXIT(
      {
        sys::InstallStopHandlers();
        sys::SetStopAction([](int sig) { std::fprintf(stderr, "action for %d\n", sig); });
        ::raise(SIGTERM);
        std::fprintf(stderr, "recorded only\n");
        sys::CheckStop();
        std::fprintf(stderr, "never here\n");
      },
      testing::KilledBySignal(SIGTERM), "recorded only\naction for 15\n$");
  TTempDir dir;
  EXPECT_EXIT(
      {
        sys::InstallStopHandlers();
        sys::SetStopAction([&](int) {
          ::raise(SIGINT);
          std::fprintf(stderr, "went on, temporary files: %d\n",
                       static_cast<int>(std::distance(fs::directory_iterator(dir.Path), {})));
        });
        sys::TAtomicFileWriter unfinished;
        if (!unfinished.Open(dir / "a.txt", 0644)) std::fprintf(stderr, "no writer\n");
        ::raise(SIGHUP);
        ::raise(SIGTERM);
        std::fprintf(stderr, "recorded\n");
        sys::CheckStop();
      },
      testing::KilledBySignal(SIGHUP), "^recorded\nwent on, temporary files: 0\n$");
}

// A save that a stop signal interrupts fails at once; its temporary file goes with it.
TEST(StopSignals, AWriteInProgressGivesWay) {
  TTempDir dir;
  EXPECT_EXIT(
      {
        sys::InstallStopHandlers();
        sys::TAtomicFileWriter writer;
        const std::string big(3u << 20, 'x');
        bool ok = writer.Open(dir / "a.txt", 0644) && writer.Write(std::string_view(big)).Ok();
        ::raise(SIGTERM);
        const sys::TFileResult late = writer.Write(std::string_view(big));
        writer.Discard();
        std::fprintf(stderr, "%d %d %d\n", ok, late.Errno == EINTR,
                     static_cast<int>(std::distance(fs::directory_iterator(dir.Path), {})));
        std::exit(0);
      },
      testing::ExitedWithCode(0), "^1 1 0\n$");
}

}  // namespace

// Many files at once (a thousand on the command line) give what each gives alone.
TEST(EmergencyCopy, CopiesOfManyFilesAreTheCopiesOfEach) {
  TTempDir dir;
  fs::create_directory(dir / "one");
  fs::create_directory(dir / "two");
  for (const char* name : {"one/a.txt.SAV", "one/a.txt.3.SAV", "one/a.txt.x.SAV", "one/b.5.SAV",
                           "one/b.SAV", "one/ab.txt.SAV", "two/a.txt.SAV", "two/c.SAV"})
    WriteText(dir / name, "");
  fs::create_directory(dir / "one/d.SAV");  // a directory is no copy
  const std::vector<std::string> files = {dir / "one/a.txt", dir / "one/b",     dir / "one/b.5",
                                          dir / "one/d",     dir / "two/a.txt", ""};
  std::vector<std::string> each;
  for (const std::string& f : files)
    for (const std::string& copy : sys::EmergencyCopiesOf(f)) each.push_back(copy);
  std::sort(each.begin(), each.end());
  each.erase(std::unique(each.begin(), each.end()), each.end());
  EXPECT_EQ(each.size(), 5u);
  EXPECT_EQ(sys::EmergencyCopiesOf(files), each);
}
