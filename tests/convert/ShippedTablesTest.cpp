// The table store that ships with the program, as the build wrote it.
#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>

#include "ConvertFixture.h"
#include "sys/ShippedFiles.h"
#include "tv/objects/MemoryStream.h"

namespace {

std::string BuiltStore() {
  // The build tree is searched last; its copy is the one this build wrote.
  return ReadText(sys::ShippedDataDirs().back() + "quarnpad.res");
}

// Builds the value from the highest byte, at + 3, down to the lowest: 71 17 00 00 (hex) gives
// 1771h, which is 6001. The cast to uint8_t keeps a byte above 7Fh from being sign-extended over
// the others. There is no range check, so callers compare the size of the string first.
uint32_t Le32(const std::string& b, size_t at) {
  uint32_t v = 0;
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
  // A character that cannot be converted makes iconv return -1. A result of any length but one
  // byte cannot stand in a 256-byte map, so it counts as lacking too.
  if (r == static_cast<size_t>(-1) || sizeof out - outLeft != 1) return std::nullopt;
  return static_cast<uint8_t>(out[0]);
}

const std::vector<std::string> kNames = {"CP866 -> ISO-8859-5",   "CP866 -> KOI8-R",
                                         "CP866 -> Windows-1251", "ISO-8859-5 -> CP866",
                                         "KOI8-R -> CP866",       "Windows-1251 -> CP866"};

}  // namespace

TEST(ShippedTables, AreAStoreOfSixTablesInDescriptionOrder) {
  std::string b = BuiltStore();
  // The store is 16 bytes of header, the records and one closing flag byte. A record takes 286
  // bytes: 4 for the type number, 1 for the description's length, 25 for the description and 256
  // for the map. Record 1 thus starts at 16 + 286 = 302.
  ASSERT_EQ(b.size(), 17u + 286u * 6u);
  EXPECT_EQ(Le32(b, 0), 6001u);
  EXPECT_EQ(Le32(b, 4), 6u);
  EXPECT_GE(Le32(b, 8), 6u);
  EXPECT_EQ(Le32(b, 12), 5u);
  EXPECT_EQ(b.back(), '\0') << "duplicates flag";
  for (size_t i = 0; i < kNames.size(); ++i) {
    size_t at = 16 + 286 * i;
    EXPECT_EQ(Le32(b, at), 6000u);
    std::string description = b.substr(at + 5, static_cast<uint8_t>(b[at + 4]));
    EXPECT_EQ(description, kNames[i]);
    // The description field has a fixed width: "CP866 -> KOI8-R" has 15 characters, so 10 zero
    // bytes must follow.
    EXPECT_EQ(b.substr(at + 5 + description.size(), 25 - description.size()),
              std::string(25 - description.size(), '\0'))
        << "padding of " << description;
  }
  TMemoryStream s(b);
  RegisterConvertTypes();
  auto tables = ReadTableStore(s);
  ASSERT_TRUE(tables);
  EXPECT_EQ(tables->Count(), 6);
}

TEST(ShippedTables, EachPairIsLosslessAndAgreesWithIconv) {
  std::string b = BuiltStore();
  ASSERT_EQ(b.size(), 17u + 286u * 6u);
  RegisterConvertTypes();
  TMemoryStream s(b);
  auto tables = ReadTableStore(s);
  ASSERT_TRUE(tables);
  struct {
    const char* Name;
    const char* Iconv;
    uint8_t Ye;  // where CP866 Є (F2h), which the other side may lack, goes
  } cases[] = {
      {"KOI8-R", "KOI8-R", 0x93},  // the first byte KOI8-R has and CP866 lacks: ⌠
      {"Windows-1251", "CP1251", 0xAA},
      {"ISO-8859-5", "ISO-8859-5", 0xA4},
  };
  for (const auto& c : cases) {
    const TCharTable* there = tables->Find(std::string("CP866 -> ") + c.Name);
    const TCharTable* back = tables->Find(std::string(c.Name) + " -> CP866");
    ASSERT_TRUE(there && back) << c.Name;
    EXPECT_EQ(there->Map[0xF2], c.Ye) << c.Name;
    int lastUnpaired = -1, unpaired = 0;
    for (int byte = 0; byte < 256; ++byte) {
      const auto code = static_cast<uint8_t>(byte);
      // Holding for all 256 bytes, this makes both maps permutations that undo each other, so no
      // two bytes may share a target.
      EXPECT_EQ(back->Map[there->Map[code]], code) << c.Name << " there and back, byte " << byte;
      EXPECT_EQ(there->Map[back->Map[code]], code) << c.Name << " back and there, byte " << byte;
      if (auto expected = IconvByte("CP866", c.Iconv, code)) {
        EXPECT_EQ(there->Map[code], *expected) << "CP866 -> " << c.Name << " byte " << byte;
      } else {
        // The characters the other side lacks are paired in ascending order.
        EXPECT_GT(int{there->Map[code]}, lastUnpaired) << c.Name << " byte " << byte;
        // Starting from -1 lets the first unpaired byte go to any target, even 0; each later one
        // must go higher than the one before.
        lastUnpaired = there->Map[code];
        ++unpaired;
      }
      if (auto expected = IconvByte(c.Iconv, "CP866", code)) {
        EXPECT_EQ(back->Map[code], *expected) << c.Name << " -> CP866 byte " << byte;
      }
    }
    // Without at least one such byte the check of the ascending order would have tested nothing.
    EXPECT_GT(unpaired, 0) << c.Name << ": the code pages differ in some characters";
  }
}
