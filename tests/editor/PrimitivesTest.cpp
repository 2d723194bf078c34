// The positional primitives of the gap buffer, with the gap at different
// places; no view is involved.
#include <gtest/gtest.h>

#include "BufferFixture.h"
#include "editor/EditText.h"

namespace {

using TPrimitive = TOffset (*)(const TGapBuffer&, int32_t);
constexpr TPrimitive NextCharOf = [](const TGapBuffer& b, int32_t p) { return b.NextCharOf(p); };
constexpr TPrimitive PrevCharOf = [](const TGapBuffer& b, int32_t p) { return b.PrevCharOf(p); };
constexpr TPrimitive LineStartOf = [](const TGapBuffer& b, int32_t p) { return b.LineStartOf(p); };
constexpr TPrimitive LineEndOf = [](const TGapBuffer& b, int32_t p) { return b.LineEndOf(p); };
constexpr TPrimitive NextLineOf = [](const TGapBuffer& b, int32_t p) { return b.NextLineOf(p); };
constexpr TPrimitive PrevLineOf = [](const TGapBuffer& b, int32_t p) { return b.PrevLineOf(p); };
constexpr TPrimitive NextWordOf = [](const TGapBuffer& b, int32_t p) { return b.NextWordOf(p); };
constexpr TPrimitive PrevWordOf = [](const TGapBuffer& b, int32_t p) { return b.PrevWordOf(p); };

struct TCase {
  const char* Name;
  const char* Text;  // '|' marks the gap
  TPrimitive Op;
  int32_t Arg;
  int32_t Expected;
};

TEST(Primitives, TableOfCases) {
  const TCase cases[] = {
      // CR LF is one unit, also when the gap lies between the two.
      {"NextChar over CR LF", "\r\nab|", NextCharOf, 0, 2},
      {"NextChar over split CR LF", "\r|\nab", NextCharOf, 0, 2},
      {"PrevChar over CR LF", "\r\nab|", PrevCharOf, 2, 0},
      {"PrevChar over split CR LF", "\r|\nab", PrevCharOf, 2, 0},
      {"PrevChar mid-text pair", "a\r\n|b", PrevCharOf, 3, 1},
      {"NextChar at end", "ab|", NextCharOf, 2, 2},
      {"NextChar lone LF", "a\nb|", NextCharOf, 1, 2},
      {"LineStart after CR LF", "ab\r\ncd|", LineStartOf, 5, 4},
      {"LineStart across gap", "ab\r\nc|d", LineStartOf, 6, 4},
      {"LineStart first line", "a|b\r\ncd", LineStartOf, 1, 0},
      {"LineStart of lone CR text", "ab\rcd|", LineStartOf, 4, 3},
      {"LineStart LF only", "ab\ncd|", LineStartOf, 4, 0},
      {"LineStart between CR and LF never passes p", "|ab\r\ncd", LineStartOf, 3, 3},
      {"LineEnd finds CR", "|ab\r\ncd", LineEndOf, 0, 2},
      {"LineEnd behind gap", "a|b\r\ncd", LineEndOf, 0, 2},
      {"LineEnd last line", "ab\r\nc|d", LineEndOf, 4, 6},
      {"NextLine", "|ab\r\ncd", NextLineOf, 1, 4},
      {"NextLine last line", "|ab\r\ncd", NextLineOf, 5, 6},
      {"PrevLine", "ab\r\ncd|", PrevLineOf, 4, 0},
      // Punctuation belongs to the word.
      {"NextWord comma", "|abc, def", NextWordOf, 0, 5},
      {"PrevWord comma", "abc, def|", PrevWordOf, 5, 0},
      {"NextWord over line break", "|ab\r\n  cd", NextWordOf, 0, 6},
      {"PrevWord inside word", "ab cd|e", PrevWordOf, 5, 3},
      {"NextWord at end", "ab|", NextWordOf, 1, 2},
  };
  for (const TCase& c : cases) {
    TBufferWith b(c.Text);
    EXPECT_EQ(c.Op(b.Buf, c.Arg), c.Expected) << c.Name;
  }
}

TEST(Primitives, ColumnsWithTabs) {
  TBufferWith b("abcde\tfg|");
  EXPECT_EQ(b.Buf.ColumnOf(0, 6), 8);  // the tab at column 5 ends at 8
  EXPECT_EQ(b.Buf.ColumnOf(0, 5), 5);
  EXPECT_EQ(b.Buf.OffsetOfColumn(0, 6), 5);  // inside the tab's span: the tab
  EXPECT_EQ(b.Buf.OffsetOfColumn(0, 5), 5);
  EXPECT_EQ(b.Buf.OffsetOfColumn(0, 8), 6);
  EXPECT_EQ(b.Buf.OffsetOfColumn(0, 50), 8);  // beyond the end: the line's end
  TBufferWith two("\t\tx|");
  EXPECT_EQ(two.Buf.ColumnOf(0, 2), 16);
  EXPECT_EQ(two.Buf.OffsetOfColumn(0, 12), 1);
}

TEST(Primitives, MoveByLinesAtTheEnds) {
  // Lines: "0123456789abc" (0..12), "wxyz" (15..18), "0123456789" (21..30).
  TBufferWith b("0123456789abc\r\nwxyz\r\n0123456789|");
  EXPECT_EQ(b.Buf.MoveByLines(10, -1), 0);  // up from the first line: its start
  EXPECT_EQ(b.Buf.MoveByLines(25, 1), 31);  // down from the last: the end of the text
  EXPECT_EQ(b.Buf.MoveByLines(10, 1), 19);  // into a short line: its end
  EXPECT_EQ(b.Buf.MoveByLines(19, 1), 25);  // on from there: column 4, nothing remembered
  EXPECT_EQ(b.Buf.MoveByLines(7, 0), 7);
  EXPECT_EQ(b.Buf.MoveByLines(25, -100), 0);
  EXPECT_EQ(b.Buf.MoveByLines(3, 100), 31);
}

TEST(Primitives, LineCounts) {
  struct {
    const char* Text;
    int32_t Lines;
  } cases[] = {{"", 1}, {"a\r\nb", 2}, {"a\r\n", 2}, {"a\nb\nc", 1}, {"\r\r\r", 4}};
  for (const auto& c : cases) {
    TBufferWith b(c.Text);
    EXPECT_EQ(b.Buf.LineCount(), c.Lines) << c.Text;
  }
}

// A CR LF pair split by the cursor ends its line at the cursor, wherever
// the gap lies: the line of the LF starts at the cursor.
TEST(Primitives, CursorBetweenCrAndLfStartsTheLine) {
  TBufferWith b("a\r\nbc|");
  EXPECT_EQ(b.Buf.LineStartOf(4), 3);
  EXPECT_EQ(b.Buf.LineStartOf(4, 2), 2);
  EXPECT_EQ(b.Buf.PrevLineOf(5, 2), 2);
  TEditText text;
  text.Allocate(256);
  text.SetText("a\r\nbc");
  text.SetBlock(2, 2, false);
  EXPECT_EQ(text.LineStartOf(4), 2);
  EXPECT_EQ(text.CursorPoint().Column, 0);
  EXPECT_EQ(text.CursorPoint().Line, 1);
}

}  // namespace
