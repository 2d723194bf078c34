// Bytes from outside shown on the terminal: only as escapes, never raw.
#include <gtest/gtest.h>

#include "app/Printable.h"

namespace {

TEST(Printable, ControlBytesAndBrokenUtf8AreEscaped) {
  const std::pair<std::string, std::string> cases[] = {
      {"--x\x1b]2;PWN\a", "--x\\e]2;PWN\\a"},
      {"a\tb\nc\rd\be", "a\\tb\\nc\\rd\\be"},
      {std::string("nul\0end", 7), "nul\\x00end"},
      {"del\x7f", "del\\x7F"},
      {"/home/\xd0\x9f\xd1\x80\xd0\xb8/\xe2\x94\x80\xf0\x9f\x98\x80", "/home/При/─😀"},
      {"\xc2\x9b"
       "31m",
       "\\xC2\\x9B31m"},  // C1 CSI, as UTF-8
      {"\x9b"
       "31m",
       "\\x9B31m"},  // C1 CSI, as one byte
      {"\xc0\xaf \xed\xa0\x80 \xd0",
       "\\xC0\\xAF \\xED\\xA0\\x80 \\xD0"},  // overlong, surrogate, cut
      {"plain back\\slash", "plain back\\slash"},
  };
  for (const auto& [raw, shown] : cases) EXPECT_EQ(Printable(raw), shown) << raw;
}

}  // namespace
