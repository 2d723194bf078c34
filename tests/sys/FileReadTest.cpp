/*
 * Exercises file reading and the basic file operations on real files in a temporary directory that
 * each test makes for itself. The read functions hand back a result that tests as true on success
 * and otherwise carries a status, while the data goes into a buffer or container of the caller's.
 * The later tests follow one file through creation, a change of mode, renaming and deletion.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "TempDir.h"
#include "sys/FileAttributes.h"
#include "sys/FileOps.h"
#include "sys/FreeMemory.h"
#include "sys/ReadFile.h"

namespace {

TEST(FileReadTest, WholeFileKeepsEveryByte) {
  TTempDir dir;
  std::string all;
  // All 256 byte values, then CR LF and a bare LF, make 259 bytes; a read that stopped at a NUL or
  // translated line ends would change the length or the text.
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  all += "\r\n\n";
  WriteText(dir / "bytes", all);

  std::uint64_t size = 0;
  ASSERT_TRUE(sys::FileSize(dir / "bytes", size));
  EXPECT_EQ(size, all.size());
  std::string text;
  ASSERT_TRUE(sys::ReadWholeFile(dir / "bytes", text));
  EXPECT_EQ(text, all);
  std::vector<char> bytes;
  ASSERT_TRUE(sys::ReadWholeFile(dir / "bytes", bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), all);

  // A buffer smaller than the file is no error: 4 of the 259 bytes are taken, and the last of them
  // is the byte with value 3.
  char head[4];
  std::size_t got = 0;
  ASSERT_TRUE(sys::ReadFileInto(dir / "bytes", head, sizeof head, got));
  EXPECT_EQ(got, 4u);
  EXPECT_EQ(head[3], '\3');

  WriteText(dir / "empty", "");
  // The string still holds the 259 bytes from before, so this also shows that a read replaces the
  // old contents.
  ASSERT_TRUE(sys::ReadWholeFile(dir / "empty", text));
  EXPECT_EQ(text, "");
}

// A FIFO is never waited for: without a writer it reads as empty, with one it
// gives what is in it now.
TEST(FileReadTest, AFifoReadsWhatItHoldsWithoutWaiting) {
  TTempDir dir;
  const std::string fifo = dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string contents = "x";
  EXPECT_TRUE(sys::ReadWholeFile(fifo, contents));
  EXPECT_EQ(contents, "");
  // On Linux, opening a FIFO for reading and writing succeeds with no other end open, where a
  // non-blocking open for writing alone would fail.
  int writer = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);  // holds the FIFO open
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::write(writer, "data", 4), 4);
  EXPECT_TRUE(sys::ReadWholeFile(fifo, contents));
  EXPECT_EQ(contents, "data");
  EXPECT_TRUE(sys::ReadWholeFile(fifo, contents));  // a writer, but nothing more
  EXPECT_EQ(contents, "");
  ::close(writer);
}

TEST(FileReadTest, FailuresAreValues) {
  TTempDir dir;
  // The old text must be gone after a failed read, so that a caller cannot take it for the file's
  // contents.
  std::string text = "stale";
  EXPECT_EQ(sys::ReadWholeFile(dir / "missing", text).Status, sys::TFileStatus::ReadError);
  EXPECT_EQ(text, "");
  EXPECT_EQ(sys::ReadWholeFile(dir.Path, text).Status, sys::TFileStatus::ReadError);
  WriteText(dir / "big", "0123456789");
  // The last argument is the largest size accepted, in bytes: ten bytes against a limit of nine
  // fail.
  EXPECT_EQ(sys::ReadWholeFile(dir / "big", text, 9).Status, sys::TFileStatus::TooLarge);
  // Files that report size 0 are still read to their end.
  ASSERT_TRUE(sys::ReadWholeFile("/proc/self/status", text));
  EXPECT_NE(text.find("Pid:"), std::string::npos);
}

TEST(FileReadTest, ExistenceAndReadOnlyAttribute) {
  TTempDir dir;
  std::string name = dir / "f.txt";
  EXPECT_FALSE(sys::FileExists(""));
  EXPECT_FALSE(sys::FileExists(name));
  EXPECT_FALSE(sys::FileExists(dir.Path)) << "a directory is not a file";

  ASSERT_TRUE(sys::CreateEmptyFile(name));
  EXPECT_TRUE(sys::FileExists(name));
  EXPECT_TRUE(sys::CanOpenReadWrite(name));
  EXPECT_FALSE(sys::IsReadOnly(name));

  ::chmod(name.c_str(), 0444);
  EXPECT_TRUE(sys::IsReadOnly(name));
  EXPECT_EQ(sys::FileModeFor(name), 0444u);
  ASSERT_TRUE(sys::MakeWritable(name));
  EXPECT_FALSE(sys::IsReadOnly(name));
  // Only the owner gains write permission: 0444 becomes 0644, not 0666.
  EXPECT_EQ(sys::FileModeFor(name), 0644u);
}

TEST(FileReadTest, CreateRenameDelete) {
  TTempDir dir;
  std::string a = dir / "a.txt", b = dir / "a.BAK";
  WriteText(a, "keep");
  EXPECT_EQ(sys::CreateEmptyFile(a).Status, sys::TFileStatus::CreateError);
  EXPECT_EQ(ReadText(a), "keep") << "creating never truncates";
  ASSERT_TRUE(sys::RenameFile(a, b));
  EXPECT_FALSE(sys::FileExists(a));
  EXPECT_EQ(ReadText(b), "keep");
  EXPECT_FALSE(sys::RenameFile(a, b)) << "nothing to rename";
  ASSERT_TRUE(sys::DeleteFile(b));
  // Deleting a name that is already gone counts as a failure.
  EXPECT_FALSE(sys::DeleteFile(b));
}

TEST(FileReadTest, FreeMemoryIsKnown) { EXPECT_GT(sys::FreeMemory(), 0u); }

}  // namespace
