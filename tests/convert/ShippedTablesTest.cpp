// The table store that ships with the program, as the build wrote it.
#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>

#include "ConvertFixture.h"
#include "sys/ShippedFiles.h"
#include "tv/objects/MemoryStream.h"

namespace {

// Reads the whole store as raw bytes, so the tests can check offsets without going through the
// program's own reader.
std::string BuiltStore() {
  // The build tree is searched last; its copy is the one this build wrote.
  return ReadText(sys::ShippedDataDirs().back() + "quarnpad.res");
}

// Takes four bytes from `at`, lowest first, on a host of any byte order: 71 17 00 00 in hex gives
// 0x1771, which is 6001.
uint32_t Le32(const std::string& b, size_t at) {
  uint32_t v = 0;
  // The cast keeps a byte of 0x80 or more from being sign-extended and filling the higher bits.
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
  return v;
}

// The one byte that iconv makes of `c`, or nothing when `to` lacks that character.
std::optional<uint8_t> IconvByte(const char* from, const char* to, uint8_t c) {
  iconv_t cd = ::iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  char in = static_cast<char>(c), out[8];
  char *inPtr = &in, *outPtr = out;
  size_t inLeft = 1, outLeft = sizeof out;
  size_t r = ::iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  ::iconv_close(cd);
  // Only a conversion to exactly one byte counts. The buffer holds eight, so a longer result is
  // seen here and turned down.
  if (r == static_cast<size_t>(-1) || sizeof out - outLeft != 1) return std::nullopt;
  return static_cast<uint8_t>(out[0]);
}

// In byte order, because record i of the store is compared with name i.
const std::vector<std::string> kNames = {"CP866 -> ISO-8859-5",   "CP866 -> KOI8-R",
                                         "CP866 -> Windows-1251", "ISO-8859-5 -> CP866",
                                         "KOI8-R -> CP866",       "Windows-1251 -> CP866"};

}  // namespace

TEST(ShippedTables, AreAStoreOfSixTablesInDescriptionOrder) {
  std::string b = BuiltStore();
  // A head of 16 bytes, 286 for each table (4 of type id, 26 of description, 256 of map) and one
  // closing flag byte: 1733 for six tables.
  ASSERT_EQ(b.size(), 17u + 286u * 6u);
  EXPECT_EQ(Le32(b, 0), 6001u);
  EXPECT_EQ(Le32(b, 4), 6u);
  EXPECT_GE(Le32(b, 8), 6u);
  EXPECT_EQ(Le32(b, 12), 5u);
  EXPECT_EQ(b.back(), '\0') << "duplicates flag";
  for (size_t i = 0; i < kNames.size(); ++i) {
    // Record 1 starts at 302, with its length byte at 306 and its text from 307.
    size_t at = 16 + 286 * i;
    EXPECT_EQ(Le32(b, at), 6000u);
    std::string description = b.substr(at + 5, static_cast<uint8_t>(b[at + 4]));
    EXPECT_EQ(description, kNames[i]);
    // The text field is 25 bytes wide: "KOI8-R -> CP866" fills 15 and leaves 10 zeros.
    EXPECT_EQ(b.substr(at + 5 + description.size(), 25 - description.size()),
              std::string(25 - description.size(), '\0'))
        << "padding of " << description;
  }
  TMemoryStream s(b);
  // No fixture does the registering in these tests, so it has to come before the read.
  RegisterConvertTypes();
  auto tables = ReadTableStore(s);
  ASSERT_TRUE(tables);
  EXPECT_EQ(tables->Count(), 6);
}

TEST(ShippedTables, EachMapIsWhatIconvGivesAndKeepsWhatTheOtherSideLacks) {
  std::string b = BuiltStore();
  ASSERT_EQ(b.size(), 17u + 286u * 6u);
  RegisterConvertTypes();
  TMemoryStream s(b);
  auto tables = ReadTableStore(s);
  ASSERT_TRUE(tables);
  struct {
    const char* Name;
    const char* From;
    const char* To;
    uint8_t CapitalA, CapitalYo;  // А and Ё of the source code page in the target one
  } cases[] = {
      {"CP866 -> KOI8-R", "CP866", "KOI8-R", 0xE1, 0xB3},
      {"KOI8-R -> CP866", "KOI8-R", "CP866", 0x80, 0xF0},
      {"CP866 -> Windows-1251", "CP866", "CP1251", 0xC0, 0xA8},
      {"Windows-1251 -> CP866", "CP1251", "CP866", 0x80, 0xF0},
      {"CP866 -> ISO-8859-5", "CP866", "ISO-8859-5", 0xB0, 0xA1},
      {"ISO-8859-5 -> CP866", "ISO-8859-5", "CP866", 0x80, 0xF0},
  };
  // Runs parallel to `cases`: entry 1 is 0xE1, the letter's code in KOI8-R, which case 1 maps to
  // 0x80. A case added above needs an entry here and in kSourceYo.
  const uint8_t kSourceA[] = {0x80, 0xE1, 0x80, 0xC0, 0x80, 0xB0};
  const uint8_t kSourceYo[] = {0xF0, 0xB3, 0xF0, 0xA8, 0xF0, 0xA1};
  int i = 0;
  for (const auto& c : cases) {
    const TCharTable* t = tables->Find(c.Name);
    ASSERT_NE(t, nullptr) << c.Name;
    EXPECT_EQ(t->Map[kSourceA[i]], c.CapitalA) << c.Name;
    EXPECT_EQ(t->Map[kSourceYo[i]], c.CapitalYo) << c.Name;
    int lacking = 0;
    for (int byte = 0; byte < 256; ++byte) {
      std::optional<uint8_t> expected = IconvByte(c.From, c.To, static_cast<uint8_t>(byte));
      if (!expected) ++lacking;
      // A byte whose character the target lacks must map to itself.
      EXPECT_EQ(t->Map[byte], expected.value_or(static_cast<uint8_t>(byte)))
          << c.Name << " byte " << byte;
    }
    // Proves that the fallback to the unchanged byte was really exercised for this pair.
    EXPECT_GT(lacking, 0) << c.Name << ": the code pages differ in some characters";
    ++i;
  }
}
