/*
 * Runs TBufStream against a real file in a temporary directory and compares what reaches the disk
 * with a copy kept in memory. The fixture makes the directory before each test and removes it
 * afterwards, and FileBytes reads the file back without going through the stream. A stream has to
 * be destroyed before FileBytes can be trusted to show its writes, hence the inner blocks.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tv/objects/BufStream.h"

namespace {

class BufStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's directory.
    Dir = std::filesystem::temp_directory_path() / ("qp_bufstream_" + std::to_string(::getpid()));
    std::filesystem::create_directories(Dir);
    Path = (Dir / "file.bin").string();
  }
  void TearDown() override { std::filesystem::remove_all(Dir); }
  std::string FileBytes() const {
    std::ifstream in(Path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  std::filesystem::path Dir;
  std::string Path;
};

TEST_F(BufStreamTest, MixedReadsWritesAndSeeksAcrossASmallBuffer) {
  std::string expect;
  {
    TBufStream s(Path, stCreate, 7);
    ASSERT_EQ(s.Status, stOk);
    for (int i = 0; i < 300; ++i) {
      s.Write32(static_cast<uint32_t>(i));
      for (int k = 0; k < 4; ++k)
        expect += static_cast<char>(k == 0 ? i & 0xFF : k == 1 ? i >> 8 : 0);
    }
    // 300 numbers of 4 bytes each; the size has to be right while the stream is still open,
    // whether or not its last bytes have reached the file.
    EXPECT_EQ(s.GetSize(), 1200);
    // The 10 bytes from 398 to 407 are more than the 7-byte buffer can hold at once.
    s.Seek(398);  // overwrite across a buffer boundary
    s.Write("ABCDEFGHIJ", 10);
    expect.replace(398, 10, "ABCDEFGHIJ");
    s.Seek(396);
    char buf[20];
    s.Read(buf, sizeof buf);
    EXPECT_EQ(std::string(buf, 20), expect.substr(396, 20));
    s.Seek(1200);
    s.WriteStr("end");  // grows the file
    expect +=
        "\x03"
        "end";
    EXPECT_EQ(s.Status, stOk);
  }  // the destructor flushes
  EXPECT_EQ(FileBytes(), expect);

  {
    TBufStream s(Path, stOpen, 16);
    s.Seek(1000);
    s.Truncate();
    EXPECT_EQ(s.GetSize(), 1000);
    s.Seek(0);
    std::string all(1000, '\0');
    s.Read(all.data(), all.size());
    EXPECT_EQ(all, expect.substr(0, 1000));
    EXPECT_EQ(s.Status, stOk);
    // The position is 1000, which is now the end, so one more byte cannot be read.
    s.Read8();
    EXPECT_EQ(s.Status, stReadError);
  }
  EXPECT_EQ(FileBytes(), expect.substr(0, 1000));
}

TEST_F(BufStreamTest, OpenFailuresAreInitErrors) {
  TBufStream missing((Dir / "missing").string(), stOpenRead);
  EXPECT_EQ(missing.Status, stInitError);
  // A stream that failed to open still answers reads, with zero.
  EXPECT_EQ(missing.Read8(), 0);
  TBufStream dir(Dir.string(), stOpenRead);
  EXPECT_EQ(dir.Status, stInitError);
}

TEST_F(BufStreamTest, WritingAReadOnlyStreamIsAWriteError) {
  { TBufStream(Path, stCreate).WriteStr("abc"); }
  TBufStream s(Path, stOpenRead);
  EXPECT_EQ(s.ReadStr(), "abc");
  s.Write8(1);
  EXPECT_EQ(s.Status, stWriteError);
}

}  // namespace
