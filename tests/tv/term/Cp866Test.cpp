/*
 * Checks the conversion between code page 866 and Unicode in both directions, together with the
 * UTF-8 coder it relies on. Each byte is mapped to a code point, back to the byte, and through
 * UTF-8 and back. Fixed examples then pin down single glyphs, lost characters and malformed input.
 */
#include <gtest/gtest.h>

#include <set>

#include "tv/term/Cp866.h"

TEST(Cp866, EveryByteHasItsOwnGlyphAndComesBack) {
  std::set<char32_t> seen;
  // Starts at 1 because byte 0 shows as a blank and would clash with 20h.
  for (int b = 1; b < 256; ++b) {
    const char32_t cp = Cp866ToUnicode(static_cast<uint8_t>(b));
    // Inserting fails when an earlier byte already had this code point.
    EXPECT_TRUE(seen.insert(cp).second) << "byte " << b << " shares U+" << std::hex << uint32_t(cp);
    EXPECT_EQ(UnicodeToCp866(cp), b);
    std::string utf8;
    AppendUtf8(utf8, cp);
    char32_t back = 0;
    EXPECT_EQ(DecodeUtf8(utf8, back), static_cast<int>(utf8.size()));
    EXPECT_EQ(uint32_t(back), uint32_t(cp));
  }
  // NUL shows as a blank; a blank stays 20h.
  EXPECT_EQ(uint32_t(Cp866ToUnicode(0)), uint32_t(U' '));
  EXPECT_EQ(UnicodeToCp866(U' '), 0x20);
}

TEST(Cp866, GlyphsOfControlCodesAndLetters) {
  EXPECT_EQ(uint32_t(Cp866ToUnicode(15)), uint32_t(U'\u263C'));
  EXPECT_EQ(uint32_t(Cp866ToUnicode(27)), uint32_t(U'\u2190'));
  EXPECT_EQ(uint32_t(Cp866ToUnicode(127)), uint32_t(U'\u2302'));
  EXPECT_EQ(uint32_t(Cp866ToUnicode(0x80)), uint32_t(U'А'));
  EXPECT_EQ(uint32_t(Cp866ToUnicode(0xE0)), uint32_t(U'р'));
  EXPECT_EQ(uint32_t(Cp866ToUnicode(0xF1)), uint32_t(U'ё'));
  EXPECT_EQ(uint32_t(Cp866ToUnicode(0xC9)), uint32_t(U'╔'));
  EXPECT_EQ(UnicodeToCp866(U'\t'), 9);  // control codes stand for themselves
  EXPECT_EQ(UnicodeToCp866(U'€'), -1);
  EXPECT_EQ(UnicodeToCp866(U'é'), -1);
}

TEST(Cp866, Utf8Conversions) {
  EXPECT_EQ(Cp866ToUtf8("\xcd\x8f\xe0\xa8\xa2\xa5\xe2"), "═Привет");
  size_t lost = 0;
  // The blanks around the lost characters remain, hence two of them before the exclamation mark.
  EXPECT_EQ(Utf8ToCp866("Жук € \xc0\xaf!", &lost), "\x86\xe3\xaa  !");
  EXPECT_EQ(lost, 3u);  // the euro sign and the two bytes of an overlong '/'
}

TEST(Cp866, DecodeUtf8RejectsBrokenInput) {
  char32_t cp = 0;
  // The result is the number of bytes used, 0 if the input is incomplete, or -1 if it can never
  // become valid.
  EXPECT_EQ(DecodeUtf8("\xe2\x95", cp), 0);  // cut off: wait for more
  EXPECT_EQ(DecodeUtf8("\x80", cp), -1);
  EXPECT_EQ(DecodeUtf8("\xed\xa0\x80", cp), -1);  // a surrogate
  EXPECT_EQ(DecodeUtf8("\xe0\x80\xaf", cp), -1);  // overlong
  EXPECT_EQ(DecodeUtf8("\xf0\x9f\x98\x80", cp), 4);
  EXPECT_EQ(uint32_t(cp), 0x1F600u);
}
