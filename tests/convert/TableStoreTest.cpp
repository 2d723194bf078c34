/*
 * Checks how the table store is read, repaired, reported as damaged and written back. Most tests
 * build a file byte by byte with TableRecord and Store, put it at the fixture's StorePath and call
 * LoadTables, then look at ConvertState.Tables or at the bytes SaveTables leaves on disk. The
 * fixture gives each test its own directory and collects message box texts, so an empty Messages
 * list means that nothing was reported.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <optional>

#include "ConvertFixture.h"
#include "convert/ConvertState.h"
#include "sys/WriteFault.h"
#include "tv/objects/MemoryStream.h"

namespace {

uint32_t Le32(const std::string& b, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
  return v;
}

// The inverse of Le32: 6001 is 0x1771 and becomes 71 17 00 00, as each cast keeps the lowest eight
// bits of the shifted value.
std::string Le32Bytes(uint32_t v) {
  std::string s(4, '\0');
  for (size_t i = 0; i < 4; ++i) s[i] = static_cast<char>(v >> (8 * i));
  return s;
}

// A stored table record: id, 26 description bytes, 256 map bytes.
std::string TableRecord(std::string_view description, uint8_t fill, uint8_t lengthByte = 0xFF) {
  std::string r = Le32Bytes(6000);
  std::string d(26, '\0');
  // 0xFF asks for the true length. Another value is stored as given, so a test can claim 26 bytes
  // for a one-letter text.
  d[0] = static_cast<char>(lengthByte == 0xFF ? description.size() : lengthByte);
  // Copies at most 25 bytes, as the length byte takes the first of the 26; the rest stays zero.
  std::memcpy(d.data() + 1, description.data(), std::min<size_t>(description.size(), 25));
  r += d;
  r += std::string(256, static_cast<char>(fill));
  return r;
}

// Puts a 16-byte head before the records and the duplicates flag after them, so one record makes
// 303 bytes. The limit is written equal to the count; tests that need another value patch the
// bytes.
std::string Store(const std::vector<std::string>& records, uint8_t duplicates = 0) {
  std::string s = Le32Bytes(6001) + Le32Bytes(static_cast<uint32_t>(records.size())) +
                  Le32Bytes(static_cast<uint32_t>(records.size())) + Le32Bytes(5);
  for (const auto& r : records) s += r;
  s += static_cast<char>(duplicates);
  return s;
}

// Lists the texts in the collection's own order, so callers check sorting and content together.
// Tables must have been loaded.
std::vector<std::string> Descriptions() {
  std::vector<std::string> d;
  for (const TCharTable* t : *ConvertState.Tables) d.emplace_back(t->DescriptionText());
  return d;
}

}  // namespace

TEST(TableStore, MissingFileIsAnEmptyStoreAndTheFirstSaveWritesOneRecord) {
  TConvertFixture f;
  LoadTables();
  ASSERT_TRUE(ConvertState.Tables);
  EXPECT_EQ(ConvertState.Tables->Count(), 0);
  EXPECT_TRUE(ConvertState.NoTables);
  EXPECT_TRUE(f.Messages.empty());
  EXPECT_EQ(ConvertState.StoreName, f.StorePath());

  TSwapMap m('A', 'a');
  ConvertState.Tables->Insert(std::make_unique<TCharTable>("Koi", m.Map));
  SaveTables();
  std::string bytes = ReadText(f.StorePath());
  ASSERT_EQ(bytes.size(), 17u + 286u);
  EXPECT_EQ(Le32(bytes, 0), 6001u);
  EXPECT_EQ(Le32(bytes, 4), 1u);   // Count
  EXPECT_EQ(Le32(bytes, 8), 5u);   // Limit
  EXPECT_EQ(Le32(bytes, 12), 5u);  // Delta
  // The only record starts at 16: length byte at 20, text from 21, and the map from 46, which is
  // 16 + 4 + 26.
  EXPECT_EQ(Le32(bytes, 16), 6000u);
  EXPECT_EQ(bytes[20], 3);
  EXPECT_EQ(bytes.substr(21, 3), "Koi");
  EXPECT_EQ(bytes.substr(24, 22), std::string(22, '\0'));  // padding
  EXPECT_EQ(static_cast<uint8_t>(bytes[46 + 'A']), 'a');
  EXPECT_EQ(static_cast<uint8_t>(bytes[46 + 'a']), 'A');
  EXPECT_EQ(static_cast<uint8_t>(bytes[46 + 'B']), 'B');
  EXPECT_EQ(bytes.back(), '\0');  // duplicates flag

  // Removing the last table keeps the file, with a count of zero, and loading it sets NoTables
  // just as a missing file does.
  ConvertState.Tables->AtFree(0);
  SaveTables();
  EXPECT_EQ(ReadText(f.StorePath()).size(), 17u);
  LoadTables();
  EXPECT_EQ(ConvertState.Tables->Count(), 0);
  EXPECT_TRUE(ConvertState.NoTables);
}

TEST(TableStore, TablesAreKeptInByteOrderWithoutDuplicatesAndDescriptionsAreCut) {
  TConvertFixture f;
  LoadTables();
  TSwapMap first(1, 2), second(3, 4);
  for (const char* d : {"koi8", "Win", "\x80\xa0", "Alt", "1251"})
    ConvertState.Tables->Insert(std::make_unique<TCharTable>(d, first.Map));
  // A description already present is turned down with -1, and the table stored first keeps its
  // map.
  EXPECT_EQ(ConvertState.Tables->Insert(std::make_unique<TCharTable>("Win", second.Map)), -1);
  ConvertState.Tables->Insert(std::make_unique<TCharTable>(std::string(30, 'z'), first.Map));
  SaveTables();
  LoadTables();
  EXPECT_FALSE(ConvertState.NoTables);
  // Bytes compare as unsigned, so 0x31, 0x41, 0x57, 0x6B, 0x7A and 0x80 come in that order; signed
  // characters would put the last one first. The 30 letters z are cut to 25.
  EXPECT_EQ(Descriptions(), (std::vector<std::string>{"1251", "Alt", "Win", "koi8",
                                                      std::string(25, 'z'), "\x80\xa0"}));
  EXPECT_EQ(ConvertState.Tables->Find("Win")->Map[1], 2);  // the first "Win" kept its map
}

TEST(TableStore, PaddingAndLimitOfAReadStoreAreWrittenBackAsRead) {
  TConvertFixture f;
  std::string record = TableRecord("ab", 7);
  // Offset 7 in the record: 4 bytes of id, the length byte and the two letters of the text.
  record[4 + 1 + 2] = 'x';  // a padding byte after the text
  std::string bytes = Store({record});
  // A limit of 9 for one table differs from the count, so a limit worked out anew when saving
  // would show.
  bytes.replace(8, 4, Le32Bytes(9));  // Limit 9
  WriteText(f.StorePath(), bytes);
  LoadTables();
  ASSERT_EQ(ConvertState.Tables->Count(), 1);
  EXPECT_EQ(ConvertState.Tables->At(0)->DescriptionText(), "ab");
  SaveTables();
  EXPECT_EQ(ReadText(f.StorePath()), bytes);
}

TEST(TableStore, DamagedFileIsReportedReadAsEmptyAndKeptAtTheNextSave) {
  // This store has 589 bytes. Cutting 100 ends it inside the second map, while cutting one removes
  // only the flag.
  const std::string good = Store({TableRecord("A", 1), TableRecord("B", 2)});
  struct TCase {
    const char* Name;
    std::string Bytes;
  };
  // The last two cases patch the count at offset 4: a million tables with one record present, and
  // 0xFFFFFFFF, which is -1 as a signed number. Neither may be taken at its word.
  const std::vector<TCase> cases = {
      {"empty file", ""},
      {"truncated table", good.substr(0, good.size() - 100)},
      {"no duplicates flag", good.substr(0, good.size() - 1)},
      {"unknown type id", Le32Bytes(4711) + good.substr(4)},
      {"a string collection", Le32Bytes(50) + Le32Bytes(0) + Le32Bytes(0) + Le32Bytes(0) + '\0'},
      {"an empty object", Le32Bytes(0)},
      {"description longer than 25", Store({TableRecord("A", 1, 26)})},
      {"item of another type", Store({Le32Bytes(6001) + good.substr(4)})},
      {"count beyond the file", Store({TableRecord("A", 1)}).replace(4, 4, Le32Bytes(1000000))},
      {"negative count", Store({}).replace(4, 4, Le32Bytes(0xFFFFFFFF))},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A new fixture for each case gives it an empty directory and an empty message list.
    TConvertFixture f;
    WriteText(f.StorePath(), c.Bytes);
    LoadTables();
    ASSERT_TRUE(ConvertState.Tables);
    EXPECT_EQ(ConvertState.Tables->Count(), 0);
    EXPECT_TRUE(ConvertState.NoTables);
    ASSERT_EQ(f.Messages.size(), 1u);
    EXPECT_NE(f.Messages[0].find("damaged"), std::string::npos);

    uint8_t identity[256];
    for (int i = 0; i < 256; ++i) identity[i] = static_cast<uint8_t>(i);
    ConvertState.Tables->Insert(std::make_unique<TCharTable>("New", identity));
    SaveTables();
    // Saving over a damaged store first sets the old bytes aside under the added suffix, so the
    // new one-table file does not destroy them.
    EXPECT_EQ(ReadText(f.StorePath() + ".bad"), c.Bytes);
    EXPECT_EQ(ReadText(f.StorePath()).size(), 17u + 286u);
  }
}

TEST(TableStore, ADamagedFileIsReportedOnceUntilItChanges) {
  TConvertFixture f;
  const std::string good = Store({TableRecord("A", 1)});
  struct TStep {
    const char* Name;
    std::optional<std::string> Bytes;  // written before the read; none: as it was
    size_t Messages;                   // reported so far
  };
  // The message counts add up over all steps, as one fixture serves them all. The last step brings
  // back the first damage and is reported again, so a good read in between must end the silence.
  const TStep steps[] = {
      {"damaged", "x", 1},
      {"read again", std::nullopt, 1},  // the chart's save question reads it too
      {"another damage", "yy", 2},
      {"read again", std::nullopt, 2},
      {"repaired", good, 2},
      {"the first damage once more", "x", 3},
  };
  for (const TStep& step : steps) {
    SCOPED_TRACE(step.Name);
    // Without bytes the file is left untouched, so the second read meets the very same damage.
    if (step.Bytes) WriteText(f.StorePath(), *step.Bytes);
    LoadTables();
    EXPECT_EQ(f.Messages.size(), step.Messages);
  }
}

TEST(TableStore, OutOfOrderAndDuplicateTablesOfAFileAreRepaired) {
  TConvertFixture f;
  WriteText(f.StorePath(),
            Store({TableRecord("b", 1), TableRecord("a", 2), TableRecord("b", 3)}, 1));
  LoadTables();
  EXPECT_TRUE(f.Messages.empty());
  // The records b, a, b become a, b. The first b wins, so its map is filled with 1 and not with 3.
  EXPECT_EQ(Descriptions(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(ConvertState.Tables->Find("b")->Map[0], 1);
  // The file's flag allowed duplicates, but the loaded list drops it, so the Insert below is
  // refused.
  EXPECT_FALSE(ConvertState.Tables->Duplicates);
  uint8_t m[256] = {};
  EXPECT_EQ(ConvertState.Tables->Insert(std::make_unique<TCharTable>("a", m)), -1);
}

TEST(TableStore, AFailedSaveIsSilentAndKeepsTheTablesInMemory) {
  TConvertFixture f;
  WriteText(f.Dir / "plain", "x");
  sys::SetProgramDir(f.Dir / "plain/");  // a directory that cannot exist
  LoadTables();
  uint8_t m[256] = {};
  ConvertState.Tables->Insert(std::make_unique<TCharTable>("A", m));
  SaveTables();
  // The new table must outlive the failed save, so the user can go on working with it.
  EXPECT_EQ(ConvertState.Tables->Count(), 1);
  EXPECT_TRUE(f.Messages.empty());
  EXPECT_EQ(ReadText(f.Dir / "plain"), "x");
}

// The owner's missing write bit refuses the save even where the file could be
// written anyway (as root): Delete in the list leaves the store as it was.
TEST(TableStore, AReadOnlyStoreIsNeverRewritten) {
  TConvertFixture f;
  const std::string stored = Store({TableRecord("A", 1), TableRecord("B", 2)});
  WriteText(f.StorePath(), stored);
  ::chmod(f.StorePath().c_str(), 0444);
  LoadTables();
  ASSERT_EQ(ConvertState.Tables->Count(), 2);
  // Changes only the list in memory; the save that follows is what must leave the file alone.
  ConvertState.Tables->AtFree(0);
  SaveTables();
  EXPECT_EQ(ReadText(f.StorePath()), stored);
  struct stat st {};
  ASSERT_EQ(::stat(f.StorePath().c_str(), &st), 0);
  // The unchanged mode shows that the file was not swapped for a new one with other permissions.
  EXPECT_EQ(st.st_mode & 07777, 0444u);
  EXPECT_TRUE(f.Messages.empty());
}

TEST(TableStore, AFullDiskKeepsTheOldStoreSilently) {
  TConvertFixture f;
  const std::string stored = Store({TableRecord("A", 1)});
  WriteText(f.StorePath(), stored);
  LoadTables();
  uint8_t m[256] = {};
  ConvertState.Tables->Insert(std::make_unique<TCharTable>("B", m));
  // Lets no byte through, so the save fails at its first write.
  sys::FailWritesAfter(0);
  SaveTables();
  // Switched off before the checks, so the fault cannot reach writes made later.
  sys::FailWritesAfter(-1);
  // The old table must still be there whole, so a save may not empty the store before the new
  // bytes are written.
  EXPECT_EQ(ReadText(f.StorePath()), stored);
  EXPECT_TRUE(f.Messages.empty());
}
