/*
 * Checks the path functions and the wildcard matcher, mostly through tables of inputs and expected
 * results. The first test depends on the current directory of the whole process, so it moves into
 * a temporary directory and goes back at its end.
 */
#include <gtest/gtest.h>

#include "TempDir.h"
#include "sys/Paths.h"
#include "sys/Wildcard.h"

namespace {

TEST(PathsTest, FullPathExpandsAndNormalises) {
  TTempDir dir;
  std::string saved = sys::CurrentDirectory();
  ASSERT_TRUE(sys::ChangeDirectory(dir.Path));
  std::string cwd = sys::CurrentDirectory();  // the real name, in case /tmp is a link
  ASSERT_EQ(cwd.back(), '/');

  // In sub//x/../b.txt the double slash shrinks to one and .. takes x away, leaving sub/b.txt. At
  // the root .. has nothing to remove, so /a/b/../../../c gives /c. A final . or .. leaves a
  // trailing slash, and an empty name stays empty.
  struct {
    std::string Name, Expected;
  } cases[] = {
      {"", ""},
      {"a.txt", cwd + "a.txt"},
      {"./a.txt", cwd + "a.txt"},
      {"sub//x/../b.txt", cwd + "sub/b.txt"},
      {"sub/", cwd + "sub/"},
      {"/a/b/../../../c", "/c"},
      {"/", "/"},
      {"/a/.", "/a/"},
      {"/a/b/..", "/a/"},
      {"/..", "/"},
      {"/a/.b/..c/.../", "/a/.b/..c/.../"},  // names that only begin with dots
      {"//a", "/a"},
      {"/a//", "/a/"},
  };
  for (const auto& c : cases) EXPECT_EQ(sys::FullPath(c.Name), c.Expected) << c.Name;
  // Against a directory given, the current one is not asked.
  EXPECT_EQ(sys::FullPath("x/../y", "/d/"), "/d/y");
  EXPECT_EQ(sys::FullPath("/e/f", "/d/"), "/e/f");
  // Tests that run later in this process would otherwise resolve relative names against the
  // temporary directory.
  ASSERT_TRUE(sys::ChangeDirectory(saved));
  EXPECT_FALSE(sys::ChangeDirectory(dir / "missing"));
}

TEST(PathsTest, PartsAndBackupNames) {
  EXPECT_EQ(sys::DirectoryOf("/d/a.txt"), "/d/");
  EXPECT_EQ(sys::DirectoryOf("a.txt"), "");
  EXPECT_EQ(sys::FileNameOf("/d/a.txt"), "a.txt");
  EXPECT_EQ(sys::FileNameOf("/d/"), "");

  // Only the last extension is exchanged, so a.b.c becomes a.b.BAK. A dot in a directory name or
  // at the start of the file name begins no extension; there .BAK is appended.
  struct {
    std::string Name, Expected;
  } cases[] = {
      {"/d/A.TXT", "/d/A.BAK"},       {"/d/A.DOC", "/d/A.BAK"},
      {"/d/README", "/d/README.BAK"}, {"/d/a.b.c", "/d/a.b.BAK"},
      {"/d.x/file", "/d.x/file.BAK"}, {"/d/.profile", "/d/.profile.BAK"},
      {"/d/A.", "/d/A.BAK"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(sys::ReplaceExtension(c.Name, ".BAK"), c.Expected) << c.Name;
}

TEST(PathsTest, HomeDirectoryEndsWithSlash) {
  std::string home = sys::HomeDirectory();
  ASSERT_FALSE(home.empty());
  EXPECT_EQ(home.back(), '/');
}

TEST(WildcardTest, Table) {
  // Case is ignored. A final .* also matches a name without a dot, so README.* takes README, but
  // READ.* does not, as the part before the dot must still fit the whole name.
  struct {
    const char* Pattern;
    const char* Name;
    bool Matches;
  } cases[] = {
      {"*.*", "a.txt", true},
      {"*.*", "README", true},
      {"*.*", ".hidden", true},
      {"*.PAL", "blue.pal", true},
      {"*.PAL", "blue.pal.txt", false},
      {"*.pal", "BLUE.PAL", true},
      {"*.PAL", "pal", false},
      {"?.txt", "a.txt", true},
      {"?.txt", "ab.txt", false},
      {"a*b*c", "aXbYbZc", true},
      {"a*b*c", "aXbYbZ", false},
      {"*", "", true},
      {"?", "", false},
      {"READ.*", "README", false},
      {"README.*", "README", true},
      {"*.txt", "a.TXT", true},
      {"x", "X", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sys::WildcardMatch(c.Pattern, c.Name), c.Matches) << c.Pattern << " " << c.Name;
  }
  EXPECT_TRUE(sys::HasWildcards("dir/*.txt"));
  EXPECT_TRUE(sys::HasWildcards("a?"));
  EXPECT_FALSE(sys::HasWildcards("dir/a.txt"));
}

}  // namespace
