// Emergency copies: where they go, that nothing existing is ever overwritten or
// followed, and how they are found again.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "TempDir.h"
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
// ends as the signal would end it. A second signal during the action ends it at once.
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
  EXPECT_EXIT(
      {
        sys::InstallStopHandlers();
        sys::SetStopAction([](int) {
          ::raise(SIGINT);
          std::fprintf(stderr, "went on\n");
        });
        ::raise(SIGHUP);
        sys::CheckStop();
      },
      testing::KilledBySignal(SIGINT), "^$");
}

}  // namespace
