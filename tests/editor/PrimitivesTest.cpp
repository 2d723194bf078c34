// The positional primitives, with the gap at different places.
#include <gtest/gtest.h>

#include "EditorFixture.h"

namespace {

struct TBareEditor {
  explicit TBareEditor(std::string_view text)
      : Ed(TRect(0, 0, 40, 10), nullptr, nullptr, nullptr, 256) {
    SetText(Ed, text);
  }
  TTextEditor Ed;
};

using TPrimitive = int32_t (TTextEditor::*)(int32_t) const;

struct TCase {
  const char* Name;
  const char* Text;  // '|' marks the cursor (the gap)
  TPrimitive Op;
  int32_t Arg;
  int32_t Expected;
};

TEST(Primitives, TableOfCases) {
  const TCase cases[] = {
      // CR LF is one unit, also when the gap lies between the two.
      {"NextChar over CR LF", "\r\nab|", &TTextEditor::NextCharOf, 0, 2},
      {"NextChar over split CR LF", "\r|\nab", &TTextEditor::NextCharOf, 0, 2},
      {"PrevChar over CR LF", "\r\nab|", &TTextEditor::PrevCharOf, 2, 0},
      {"PrevChar over split CR LF", "\r|\nab", &TTextEditor::PrevCharOf, 2, 0},
      {"PrevChar mid-text pair", "a\r\n|b", &TTextEditor::PrevCharOf, 3, 1},
      {"NextChar at end", "ab|", &TTextEditor::NextCharOf, 2, 2},
      {"NextChar lone LF", "a\nb|", &TTextEditor::NextCharOf, 1, 2},
      {"LineStart after CR LF", "ab\r\ncd|", &TTextEditor::LineStartOf, 5, 4},
      {"LineStart across gap", "ab\r\nc|d", &TTextEditor::LineStartOf, 6, 4},
      {"LineStart first line", "a|b\r\ncd", &TTextEditor::LineStartOf, 1, 0},
      {"LineStart of lone CR text", "ab\rcd|", &TTextEditor::LineStartOf, 4, 3},
      {"LineStart LF only", "ab\ncd|", &TTextEditor::LineStartOf, 4, 0},
      {"LineStart between CR and LF never passes p", "|ab\r\ncd", &TTextEditor::LineStartOf, 3, 3},
      {"LineEnd finds CR", "|ab\r\ncd", &TTextEditor::LineEndOf, 0, 2},
      {"LineEnd behind gap", "a|b\r\ncd", &TTextEditor::LineEndOf, 0, 2},
      {"LineEnd last line", "ab\r\nc|d", &TTextEditor::LineEndOf, 4, 6},
      {"NextLine", "|ab\r\ncd", &TTextEditor::NextLineOf, 1, 4},
      {"NextLine last line", "|ab\r\ncd", &TTextEditor::NextLineOf, 5, 6},
      {"PrevLine", "ab\r\ncd|", &TTextEditor::PrevLineOf, 4, 0},
      // Punctuation belongs to the word.
      {"NextWord comma", "|abc, def", &TTextEditor::NextWordOf, 0, 5},
      {"PrevWord comma", "abc, def|", &TTextEditor::PrevWordOf, 5, 0},
      {"NextWord over line break", "|ab\r\n  cd", &TTextEditor::NextWordOf, 0, 6},
      {"PrevWord inside word", "ab cd|e", &TTextEditor::PrevWordOf, 5, 3},
      {"NextWord at end", "ab|", &TTextEditor::NextWordOf, 1, 2},
  };
  for (const TCase& c : cases) {
    TBareEditor b(c.Text);
    EXPECT_EQ((b.Ed.*c.Op)(c.Arg), c.Expected) << c.Name;
  }
}

TEST(Primitives, ColumnsWithTabs) {
  TBareEditor b("abcde\tfg|");
  EXPECT_EQ(b.Ed.ColumnOf(0, 6), 8);  // the tab at column 5 ends at 8
  EXPECT_EQ(b.Ed.ColumnOf(0, 5), 5);
  EXPECT_EQ(b.Ed.OffsetOfColumn(0, 6), 5);  // inside the tab's span: the tab
  EXPECT_EQ(b.Ed.OffsetOfColumn(0, 5), 5);
  EXPECT_EQ(b.Ed.OffsetOfColumn(0, 8), 6);
  EXPECT_EQ(b.Ed.OffsetOfColumn(0, 50), 8);  // beyond the end: the line's end
  TBareEditor two("\t\tx|");
  EXPECT_EQ(two.Ed.ColumnOf(0, 2), 16);
  EXPECT_EQ(two.Ed.OffsetOfColumn(0, 12), 1);
}

TEST(Primitives, MoveByLinesAtTheEnds) {
  // Lines: "0123456789abc" (0..12), "wxyz" (15..18), "0123456789" (21..30).
  TBareEditor b("0123456789abc\r\nwxyz\r\n0123456789|");
  EXPECT_EQ(b.Ed.MoveByLines(10, -1), 0);  // up from the first line: its start
  EXPECT_EQ(b.Ed.MoveByLines(25, 1), 31);  // down from the last: the end of the text
  EXPECT_EQ(b.Ed.MoveByLines(10, 1), 19);  // into a short line: its end
  EXPECT_EQ(b.Ed.MoveByLines(19, 1), 25);  // on from there: column 4, nothing remembered
  EXPECT_EQ(b.Ed.MoveByLines(7, 0), 7);
  EXPECT_EQ(b.Ed.MoveByLines(25, -100), 0);
  EXPECT_EQ(b.Ed.MoveByLines(3, 100), 31);
}

TEST(Primitives, LineCounts) {
  struct {
    const char* Text;
    int32_t Lines;
  } cases[] = {{"", 1}, {"a\r\nb", 2}, {"a\r\n", 2}, {"a\nb\nc", 1}, {"\r\r\r", 4}};
  for (const auto& c : cases) {
    TBareEditor b(c.Text);
    EXPECT_EQ(b.Ed.TextLimit.Y, c.Lines) << c.Text;
  }
}

}  // namespace
