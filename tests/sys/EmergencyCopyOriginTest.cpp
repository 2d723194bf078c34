/*
 * Checks that an emergency copy can be traced back to the file it was made from, by its name alone
 * or by an original name recorded on it.
 */
#include <gtest/gtest.h>
#include <sys/xattr.h>

#include "TempDir.h"
#include "sys/EmergencyCopy.h"

TEST(EmergencyCopyOrigin, FoundFromTheCopysName) {
  TTempDir dir;
  const std::string settings = dir / "home/";
  // v.1.2.SAV loses .SAV and one number, giving v.1 and not v.
  struct {
    std::string Copy;
    std::string Original;
  } cases[] = {
      {dir / "a.txt.SAV", dir / "a.txt"}, {dir / "a.txt.12.SAV", dir / "a.txt"},
      {dir / "v.1.2.SAV", dir / "v.1"},   {dir / "notes.SAV", dir / "notes"},
      {settings + "a.txt.SAV", ""},  // its directory is not known
      {settings + "UNTITLED3.SAV", ""},   {dir / "a.txt", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Copy);
    EXPECT_EQ(sys::OriginalNameOf(c.Copy, settings), c.Original);
  }
}

TEST(EmergencyCopyOrigin, ANoteOnTheCopyWins) {
  TTempDir dir;
  const std::string copy = dir / "b.1.SAV";
  WriteText(copy, "text");
  // Neither the copy's name nor its directory leads to this path, so only the note can supply it.
  sys::RecordOriginalName(copy, "/somewhere/else/b.1");
  if (::getxattr(copy.c_str(), "user.quarnpad.file", nullptr, 0) < 0)
    GTEST_SKIP() << "this file system keeps no user attributes";
  EXPECT_EQ(sys::OriginalNameOf(copy, dir.Path), "/somewhere/else/b.1");
}
