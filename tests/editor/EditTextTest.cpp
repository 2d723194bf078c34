// The text's changes and movements without any view: TextWith("ab[c|]")
// holds "abc" with the block around "c" and the cursor at its end.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>

#include "editor/EditText.h"

namespace {

// Two units never mix, and one does not go where another is asked.
template <class A, class B>
concept Addable = requires(A a, B b) {
  a + b;
};
template <class A, class B>
concept Comparable = requires(A a, B b) {
  a < b;
};
static_assert(Addable<TOffset, TOffset> && Addable<TOffset, int32_t>);
static_assert(!Addable<TOffset, TLineCount> && !Addable<TColumn, TOffset>);
static_assert(!Comparable<TLineCount, TColumn> && Comparable<TLineCount, int32_t>);
static_assert(!std::is_convertible_v<TLineCount, TOffset>);
static_assert(!std::is_convertible_v<TColumn, TLineCount>);

struct TTextWith {
  explicit TTextWith(std::string_view marked, int32_t size = 256) {
    std::string t;
    int32_t start = -1, end = -1, cursor = 0;
    for (char c : marked) {
      const auto at = static_cast<int32_t>(t.size());
      if (c == '[')
        start = at;
      else if (c == ']')
        end = at;
      else if (c == '|')
        cursor = at;
      else
        t += c;
    }
    Text.Allocate(size);
    Text.SetText(t);
    if (start < 0) start = end = cursor;
    Text.SetBlock(start, end, cursor == start && start != end);
  }
  std::string Shown() const {
    const std::string t = Text.String();
    std::string out;
    for (int32_t p = 0; p <= Text.TextLength(); ++p) {
      if (Text.HasBlock() && p == Text.BlockStart()) out += '[';
      if (p == Text.CursorOffset()) out += '|';
      if (Text.HasBlock() && p == Text.BlockEnd()) out += ']';
      if (p < Text.TextLength()) out += t[static_cast<size_t>(p)];
    }
    return out;
  }
  TEditText Text;
};

TEST(EditText, InsertBlockTellsTheLinesRemovedAndAdded) {
  struct TCase {
    const char* Before;
    const char* Insert;
    const char* After;
    int32_t Removed, Added;
  };
  const TCase cases[] = {
      {"ab|", "c", "abc|", 0, 0},
      {"a[b\r\nc|]d", "x", "ax|d", 1, 0},
      {"[|a\r\nb\r\n]c", "1\r\n2\r\n3\r\n", "1\r\n2\r\n3\r\n|c", 2, 3},
      {"a|b", "", "a|b", 0, 0},
  };
  for (const TCase& c : cases) {
    TTextWith t(c.Before);
    const std::string s = c.Insert;
    const TTextChange change =
        t.Text.InsertBlock(s.data(), 0, static_cast<int32_t>(s.size()), true, false);
    EXPECT_TRUE(change.Done) << c.Before;
    EXPECT_EQ(t.Shown(), c.After) << c.Before;
    EXPECT_EQ(change.LinesRemoved, c.Removed) << c.Before;
    EXPECT_EQ(change.LinesAdded, c.Added) << c.Before;
    std::string why;
    EXPECT_TRUE(t.Text.InvariantsHold(&why)) << why;
  }
}

TEST(EditText, ChangesAndUndo) {
  using TStep = void (*)(TEditText&);
  struct TCase {
    const char* Before;
    TStep Step;
    const char* After;
  };
  const TCase cases[] = {
      // Deleting around the cursor, or the block first.
      {"ab|cd", [](TEditText& t) { t.DeleteSpan(1, 3, false); }, "a|d"},
      {"a[b|]cd", [](TEditText& t) { t.DeleteSpan(2, 3, true); }, "a|cd"},
      // A line break keeps the indentation only with auto indent, and takes
      // the blanks before the cursor.
      {"  ab |cd", [](TEditText& t) { t.BreakLine(0, true); }, "  ab\r\n  |cd"},
      {"  ab|", [](TEditText& t) { t.BreakLine(0, false); }, "  ab\r\n|"},
      // Blanks behind the cursor go, and the cursor stays before them.
      {"ab|   \r\nc", [](TEditText& t) { t.TrimTrailingBlanks(0); }, "ab|\r\nc"},
      // A run of deletions comes back whole, selected.
      {"|abcd",
       [](TEditText& t) {
         t.DeleteSpan(0, 1, true);
         t.DeleteSpan(0, 1, true);
         t.Undo();
       },
       "[ab|]cd"},
      // A movement ends the run; undo then takes back its step, with the
      // cursor where the step found it.
      {"ab|",
       [](TEditText& t) {
         t.InsertChars("x", 1, false);
         t.MoveCursor(0, 0);
         t.Undo();
       },
       "ab|"},
      // Overwrite: the character at the cursor is replaced by the next one.
      {"a|bc",
       [](TEditText& t) {
         t.SelectCharAtCursor();
         t.InsertChars("x", 1, false);
       },
       "ax|c"},
      // Lines selected by the mouse run from line start to line start.
      {"ab\r\nc|d\r\nef", [](TEditText& t) { t.MoveCursor(1, selExtend | selLines); },
       "[|ab\r\ncd\r\n]ef"},
  };
  for (const TCase& c : cases) {
    TTextWith t(c.Before);
    c.Step(t.Text);
    EXPECT_EQ(t.Shown(), c.After) << c.Before;
    std::string why;
    EXPECT_TRUE(t.Text.InvariantsHold(&why)) << why;
  }
}

TEST(EditText, AChangeThatDoesNotFitLeavesTheTextAndDropsTheBlock) {
  TTextWith t("ab[c|]", 4);
  const TTextChange change = t.Text.InsertBlock("xyz", 0, 3, false, false);
  EXPECT_FALSE(change.Done);
  EXPECT_EQ(t.Shown(), "abc|");
  EXPECT_FALSE(t.Text.Modified);
}

TEST(EditText, SearchFindsAcrossTheGapAndSkipsTouchingWords) {
  TTextWith t("x cat catalog cat|");
  for (int32_t gap = 0; gap <= t.Text.TextLength(); ++gap) {
    t.Text.MoveGap(gap);
    EXPECT_EQ(t.Text.Find("cat", 0, true, false), 2) << gap;
    EXPECT_EQ(t.Text.Find("cat", 3, true, true), 14) << gap;
    EXPECT_EQ(t.Text.Find("CAT", 0, true, false), -1) << gap;
    EXPECT_EQ(t.Text.Find("CAT", 0, false, false), 2) << gap;
  }
}

// Drawing walks the remembered line forward past the LF of a CR LF pair
// that the cursor splits; the cursor's line still starts at the cursor.
TEST(EditText, CursorLineStartAtASplitLineBreakAfterDrawingWalkedThere) {
  TTextWith t("a\rx|\nb");
  t.Text.DeleteSpan(2, 3, true);
  ASSERT_EQ(t.Shown(), "a\r|\nb");
  t.Text.RememberLine(0);
  t.Text.RememberLine(1);
  EXPECT_EQ(t.Text.CursorLineStart(), 2);
  EXPECT_EQ(t.Text.LineStartOf(2), 2);
}

}  // namespace
