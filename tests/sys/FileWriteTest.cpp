/*
 * Checks that saving a file either replaces it completely or leaves it as it was. The writer goes
 * through Open, Write, Finish and Commit: the text collects in a temporary file beside the target,
 * and the target changes at Commit. Injected write faults, missing directories and symbolic links
 * cover the ways a save can go wrong, and counting directory entries shows that no temporary file
 * stays behind. The one-call helpers are held to the same rules.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "TempDir.h"
#include "sys/AtomicFileWriter.h"
#include "sys/FileAttributes.h"
#include "sys/FileWriter.h"
#include "sys/SafeWriter.h"
#include "sys/Symlinks.h"
#include "sys/WriteFault.h"

namespace {

// The mask drops the file type and keeps the permission bits with setuid, setgid and sticky. The
// zeroed struct makes a missing file read as 0.
mode_t ModeOf(const std::string& name) {
  struct stat st {};
  ::stat(name.c_str(), &st);
  return st.st_mode & 07777;
}

// Counts hidden names too, so a temporary file shows up whatever it is called; "." and ".." are
// not counted.
std::size_t EntriesIn(const std::string& dir) {
  std::size_t n = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir)) ++n;
  return n;
}

// Keeps an injected fault from leaking into the next test.
struct FileWriteTest : ::testing::Test {
  // -1 switches the fault off. In the destructor this happens even when a failed ASSERT leaves the
  // test early.
  ~FileWriteTest() override { sys::FailWritesAfter(-1); }
  TTempDir Dir;
};

TEST_F(FileWriteTest, AtomicWriteReplacesOnlyOnCommitAndKeepsPermissionBits) {
  std::string target = Dir / "a.txt";
  WriteText(target, "old");
  ::chmod(target.c_str(), 0640);

  sys::TAtomicFileWriter writer;
  // The new file takes the old one's place, so the old permission bits have to be handed over here
  // or 0640 would be lost.
  ASSERT_TRUE(writer.Open(target, sys::FileModeFor(target)));
  ASSERT_TRUE(writer.Write(std::string_view("new ")));
  ASSERT_TRUE(writer.Write({"text", 4}));
  // Finish completes the temporary file without touching the target, which leaves a point where
  // the old text can still be backed up.
  ASSERT_TRUE(writer.Finish());
  EXPECT_EQ(ReadText(target), "old");  // the backup step would run here
  // rfind from position 0 tests for a prefix. The same directory means the same file system, which
  // a rename needs.
  EXPECT_EQ(writer.TempName().rfind(Dir.Path, 0), 0u) << "temporary file beside the target";
  ASSERT_TRUE(writer.Commit());

  EXPECT_EQ(ReadText(target), "new text");
  EXPECT_EQ(ModeOf(target), 0640u);
  EXPECT_EQ(EntriesIn(Dir.Path), 1u) << "no temporary file left";
}

TEST_F(FileWriteTest, WriterDroppedBeforeCommitLeavesTargetAndNoTempFile) {
  std::string target = Dir / "a.txt";
  WriteText(target, "old");
  {
    sys::TAtomicFileWriter writer;
    ASSERT_TRUE(writer.Open(target, 0644));
    // Neither Finish nor Commit follows; the end of the block drops the writer, which has to
    // remove its temporary file.
    writer.Write(std::string_view("half"));
  }
  EXPECT_EQ(ReadText(target), "old");
  EXPECT_EQ(EntriesIn(Dir.Path), 1u);
}

TEST_F(FileWriteTest, InjectedWriteFailureLeavesOldFileAndBackupIntact) {
  std::string target = Dir / "a.txt";
  std::string backup = Dir / "a.BAK";
  WriteText(target, "old text");
  WriteText(backup, "older text");

  // Three bytes may still be written: "new" uses them up, and " text" then fails as if the disk
  // were full.
  sys::FailWritesAfter(3);
  sys::TAtomicFileWriter writer;
  ASSERT_TRUE(writer.Open(target, 0644));
  writer.Write(std::string_view("new"));
  sys::TFileResult written = writer.Write(std::string_view(" text"));
  EXPECT_EQ(written.Status, sys::TFileStatus::WriteError);
  EXPECT_EQ(written.Errno, ENOSPC);
  // The error sticks: Finish reports it again and Commit refuses, so half a text cannot replace
  // the old file.
  EXPECT_EQ(writer.Finish().Status, sys::TFileStatus::WriteError);
  EXPECT_FALSE(writer.Commit());

  EXPECT_EQ(ReadText(target), "old text");
  EXPECT_EQ(ReadText(backup), "older text");
  // The two entries are the file and its backup.
  EXPECT_EQ(EntriesIn(Dir.Path), 2u);

  // The whole-file helper reports the same way and leaves nothing behind.
  sys::FailWritesAfter(0);
  EXPECT_EQ(sys::WriteFileSafely(target, {std::string_view("x")}).Status,
            sys::TFileStatus::WriteError);
  EXPECT_EQ(ReadText(target), "old text");
  EXPECT_EQ(EntriesIn(Dir.Path), 2u);
}

TEST_F(FileWriteTest, CreateAndWriteErrorsAreTold) {
  std::string nowhere = Dir / "missing/a.txt";
  sys::TAtomicFileWriter writer;
  // The temporary file belongs beside the target, so a missing directory already fails at Open.
  EXPECT_EQ(writer.Open(nowhere, 0644).Status, sys::TFileStatus::CreateError);
  EXPECT_EQ(sys::WriteFileSafely(nowhere, {std::string_view("x")}).Status,
            sys::TFileStatus::CreateError);
  EXPECT_EQ(sys::AppendToFile(Dir / "absent.txt", {std::string_view("x")}).Status,
            sys::TFileStatus::CreateError)
      << "append never creates";

  std::string target = Dir / "b.txt";
  // Two bytes are allowed and three are written, so the fault strikes within a single write.
  sys::FailWritesAfter(2);
  EXPECT_EQ(sys::WriteFileSafely(target, {std::string_view("abc")}).Status,
            sys::TFileStatus::WriteError);
}

TEST_F(FileWriteTest, AppendGoesAfterTheEnd) {
  std::string target = Dir / "b.txt";
  WriteText(target, "head tail");
  ASSERT_TRUE(sys::AppendToFile(target, {std::string_view("+block")}));
  EXPECT_EQ(ReadText(target), "head tail+block");
}

TEST_F(FileWriteTest, SavingThroughSymlinkKeepsTheLink) {
  std::filesystem::create_directory(Dir / "real");
  std::string real = Dir / "real/t.txt";
  WriteText(real, "old");
  ::chmod(real.c_str(), 0600);
  std::string link1 = Dir / "link1";
  std::string link2 = Dir / "link2";
  ASSERT_EQ(::symlink("real/t.txt", link1.c_str()), 0);  // relative to the link's directory
  ASSERT_EQ(::symlink(link1.c_str(), link2.c_str()), 0);

  // Follows link2 to link1 and on to the real file. This must come before Open, because Commit
  // replaces the name it was opened with: given link2, it would put a plain file where the link
  // was.
  std::string target = sys::ResolveSymlinks(link2);
  EXPECT_EQ(target, Dir / "real/t.txt");
  sys::TAtomicFileWriter writer;
  ASSERT_TRUE(writer.Open(target, sys::FileModeFor(target)));
  ASSERT_TRUE(writer.Write(std::string_view("new")));
  ASSERT_TRUE(writer.Finish());
  ASSERT_TRUE(writer.Commit());

  EXPECT_TRUE(std::filesystem::is_symlink(link2));
  EXPECT_TRUE(std::filesystem::is_symlink(link1));
  EXPECT_EQ(ReadText(link2), "new");
  // The mode was read from the resolved file, so 0600 survives the replacement.
  EXPECT_EQ(ModeOf(real), 0600u);

  // The one-call helper resolves links itself.
  ASSERT_TRUE(sys::WriteFileSafely(link2, {std::string_view("newer")}));
  EXPECT_TRUE(std::filesystem::is_symlink(link2));
  EXPECT_EQ(ReadText(real), "newer");
}

TEST_F(FileWriteTest, ResolveSymlinksCases) {
  std::string plain = Dir / "plain";
  WriteText(plain, "");
  // A name that is no link comes back unchanged, whether or not the file exists.
  EXPECT_EQ(sys::ResolveSymlinks(plain), plain);
  EXPECT_EQ(sys::ResolveSymlinks(Dir / "none"), Dir / "none");

  std::string dangling = Dir / "dangling";
  ASSERT_EQ(::symlink("sub/new.txt", dangling.c_str()), 0);
  // A link to a missing file still resolves, so a save can create the file where the link points.
  EXPECT_EQ(sys::ResolveSymlinks(dangling), Dir / "sub/new.txt");

  std::string loopA = Dir / "loopA", loopB = Dir / "loopB";
  ASSERT_EQ(::symlink(loopB.c_str(), loopA.c_str()), 0);
  ASSERT_EQ(::symlink(loopA.c_str(), loopB.c_str()), 0);
  // Links that point at each other have no end to reach; the search gives up and returns the name
  // it was given.
  EXPECT_EQ(sys::ResolveSymlinks(loopA), loopA);
}

}  // namespace
