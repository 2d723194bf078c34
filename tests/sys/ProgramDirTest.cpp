#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "TempDir.h"
#include "sys/FileAttributes.h"
#include "sys/Paths.h"
#include "sys/ProgramDir.h"

namespace {

// Sets an environment variable for one test and puts the old value back afterwards.
class TScopedEnv {
 public:
  TScopedEnv(const char* name, const char* value) : Name(name) {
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
  const char* Name;
  std::optional<std::string> Old;
};

TEST(ProgramDirTest, QuarnpadHomeOverridesAndIsCreated) {
  TTempDir dir;
  {
    TScopedEnv env("QUARNPAD_HOME", (dir / "home").c_str());
    EXPECT_EQ(sys::ProgramDir(), dir / "home/");
    EXPECT_TRUE(sys::IsDirectory(dir / "home"));
  }
  {
    TScopedEnv env("QUARNPAD_HOME", (dir / "deeper/still/").c_str());
    EXPECT_EQ(sys::ProgramDir(), dir / "deeper/still/");
    EXPECT_TRUE(sys::IsDirectory(dir / "deeper/still"));
  }
  {
    TScopedEnv env("QUARNPAD_HOME", "");
    std::string chosen = sys::ProgramDir();
    ASSERT_FALSE(chosen.empty());
    EXPECT_EQ(chosen.back(), '/') << "an empty variable counts as unset";
  }
}

TEST(ProgramDirTest, ChoiceTable) {
  std::string cwd = sys::CurrentDirectory();
  struct {
    const char* Home;
    std::string ExeDir;
    bool Writable;
    const char* Xdg;
    std::string Expected;
  } cases[] = {
      {"/q", "/opt/bin/", true, "/x", "/q/"},
      {"rel", "/opt/bin/", true, nullptr, cwd + "rel/"},
      {nullptr, "/opt/bin/", true, "/x", "/opt/bin/"},
      {nullptr, "/usr/bin/", false, "/x/", "/x/quarnpad/"},
      {nullptr, "/usr/bin/", false, nullptr, "/home/u/.config/quarnpad/"},
      {nullptr, "/usr/bin/", false, "relative", "/home/u/.config/quarnpad/"},
      {"", "", false, "", "/home/u/.config/quarnpad/"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sys::ChooseProgramDir(c.Home, c.ExeDir, c.Writable, c.Xdg, "/home/u"), c.Expected)
        << (c.Home ? c.Home : "(unset)") << " " << c.ExeDir;
  }
}

}  // namespace
