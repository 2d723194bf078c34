/*
 * Checks the global history block through its free functions: adding, reading by list id, the raw
 * bytes, and storing to and loading from a stream. Records of all lists share one block of limited
 * size, so each test starts and ends with it cleared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tv/dialogs/HistoryBlock.h"
#include "tv/objects/MemoryStream.h"

namespace {

std::vector<std::string> List(uint32_t id) {
  std::vector<std::string> out;
  for (int i = 0; i < HistoryCount(id); ++i) out.push_back(HistoryStr(id, i));
  return out;
}

class HistoryBlockTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearHistory(); }
  void TearDown() override { ClearHistory(); }
};

// Adding "a", "b", "a" to list 1 leaves "a", "b": the repeat moves instead of duplicating. The
// empty string is not recorded, and an index outside the list yields an empty string.
TEST_F(HistoryBlockTest, NewestFirstPerListAndRepeatsMoveToFront) {
  HistoryAdd(1, "a");
  HistoryAdd(100, "x.txt");
  HistoryAdd(1, "b");
  HistoryAdd(1, "a");
  HistoryAdd(1, "");
  EXPECT_EQ(List(1), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(List(100), (std::vector<std::string>{"x.txt"}));
  EXPECT_EQ(HistoryStr(1, 2), "");
  EXPECT_EQ(HistoryStr(1, -1), "");
  // Record layout: id (LE 32), length, characters, length.
  std::string_view bytes = HistoryBytes();
  // A record takes its text length plus 6 bytes: "a" and "b" need 7 each, "x.txt" needs 11.
  ASSERT_EQ(bytes.size(), 7u + 11u + 7u);
  // The literal is split because "\x01a" would be read as one hex escape. The explicit length is
  // needed because of the zero bytes inside.
  EXPECT_EQ(bytes.substr(0, 7), std::string_view("\x01\x00\x00\x00\x01"
                                                 "a\x01",
                                                 7));
}

TEST_F(HistoryBlockTest, OverflowDropsOldestRecords) {
  std::string entry(200, 'e');  // 206 bytes a record: nine fit into 2048
  for (int i = 0; i < 12; ++i) {
    entry[0] = static_cast<char>('A' + i);
    HistoryAdd(7, entry);
  }
  EXPECT_LE(HistoryBytes().size(), HistoryBlockSize);
  auto list = List(7);
  // Nine records take 1854 bytes and a tenth would make 2060. Of the entries 'A' to 'L', the
  // newest nine, 'L' back to 'D', remain.
  ASSERT_EQ(list.size(), 9u);
  EXPECT_EQ(list.front()[0], 'L');
  EXPECT_EQ(list.back()[0], 'D');
  HistoryAdd(7, std::string(300, 'z'));  // cut to 255
  EXPECT_EQ(HistoryStr(7, 0).size(), 255u);
}

TEST_F(HistoryBlockTest, StoreLoadRoundTripAndDamagedInput) {
  HistoryAdd(0, "/tmp");
  HistoryAdd(100, "a.txt");
  TMemoryStream out;
  StoreHistory(out);
  std::string stored = out.Bytes();
  ClearHistory();
  TMemoryStream in(stored);
  LoadHistory(in);
  EXPECT_TRUE(in.Ok());
  EXPECT_EQ(List(100), (std::vector<std::string>{"a.txt"}));
  EXPECT_EQ(List(0), (std::vector<std::string>{"/tmp"}));

  struct Case {
    const char* name;
    std::string bytes;
  };
  std::string badTrailer = stored;
  // The final byte repeats the length of the last record, "/tmp", so 9 contradicts its 4.
  badTrailer.back() = 9;
  std::string huge = stored;
  huge[1] = 0x10;  // K = 4096 + ..., above the block
  std::vector<Case> cases = {
      {"truncated", stored.substr(0, stored.size() - 3)},
      {"wrong trailing length", badTrailer},
      {"size above the block", huge},
  };
  for (const Case& c : cases) {
    // Planted so that the empty block afterwards proves a failed load discards earlier entries
    // too.
    HistoryAdd(5, "old");
    TMemoryStream s(c.bytes);
    LoadHistory(s);
    EXPECT_FALSE(s.Ok()) << c.name;
    EXPECT_TRUE(HistoryBytes().empty()) << c.name;
  }
}

}  // namespace
