// Editing, selection and scrolling of the input line.
#include <gtest/gtest.h>

#include "support/HeadlessApp.h"
#include "tv/dialogs/Dialog.h"
#include "tv/dialogs/InputLine.h"

namespace {

// A focused line of the given width and limit in a dialog at (0, 0) of
// the desktop (screen row 1), holding `text` (all selected, as on focus).
struct TLineFixture {
  TLineFixture(std::string_view text, int width = 20, int maxLen = 30) {
    auto d = std::make_unique<TDialog>(TRect(0, 0, width + 4, 5), "L");
    Line = d->Make<TInputLine>(TRect(2, 2, 2 + width, 3), maxLen);
    Line->SetText(text);
    T.App->InsertWindow(std::move(d));
  }
  THeadlessApp<> T;
  TInputLine* Line;
};

TEST(InputLine, Editing) {
  struct TCase {
    const char* Text;
    const char* Keys;
    const char* Typed;
    const char* Expected;
    int Cursor;
  } cases[] = {
      {"abc", "", "x", "x", 1},  // focus selects all: typing replaces
      {"abc", "End", "x", "abcx", 4},
      {"abc", "Home Del", "", "bc", 0},
      {"abc", "End Backspace Backspace", "", "a", 1},
      {"abc", "Home Right Ins", "XY", "aXY", 3},  // overwrite mode
      {"abc", "Home Ins Ins", "X", "Xabc", 1},
      {"abc", "Ctrl-Y", "q", "q", 1},
      {"abcdef", "Home Right Shift-Right Shift-Right", "Z", "aZdef", 2},
      {"abcdef", "End Shift-Left Shift-Left Del", "", "abcd", 4},
      {"abcdef", "End Shift-Home Backspace", "", "", 0},
      {"one two", "End Ctrl-Left", "_", "one _two", 5},
      {"abc", "Alt-X Tab", "", "abc", 3},  // keys the line does not take pass it
  };
  for (const TCase& c : cases) {
    TLineFixture f(c.Text);
    f.T.Driver.Press(c.Keys).Type(c.Typed);
    f.T.Run();
    EXPECT_EQ(f.Line->Data, c.Expected) << c.Text << " / " << c.Keys << " / " << c.Typed;
    EXPECT_EQ(f.Line->CurPos, c.Cursor) << c.Text << " / " << c.Keys << " / " << c.Typed;
  }
}

TEST(InputLine, LimitAndOverwriteCursorShape) {
  TLineFixture f("", 20, 5);
  f.T.Driver.Type("abcdefgh");
  f.T.Run();
  EXPECT_EQ(f.Line->Data, "abcde");
  EXPECT_FALSE(f.Line->GetState(sfCursorIns));
  f.T.Driver.Press("Ins");
  f.T.Run();
  EXPECT_TRUE(f.Line->GetState(sfCursorIns));
  EXPECT_EQ(f.T.Driver.CursorShape(), TCursorShape::Block);
}

TEST(InputLine, ScrollsWithArrowMarks) {
  TLineFixture f("", 8);  // 6 cells of text between the arrow columns
  f.T.Driver.Type("0123456789");
  f.T.Run();
  EXPECT_EQ(f.Line->FirstPos, 4);  // the cursor may stand in the right arrow cell
  // Screen row 3 = desktop row 2; the line starts at column 2.
  EXPECT_EQ(f.T.Driver.Char(2, 3), 0x11);  // more to the left
  EXPECT_NE(f.T.Driver.Text(3).find("456789"), std::string::npos);
  f.T.Driver.Press("Home");
  f.T.Run();
  EXPECT_EQ(f.Line->FirstPos, 0);
  EXPECT_EQ(f.T.Driver.Char(9, 3), 0x10);  // more to the right
  EXPECT_NE(f.T.Driver.Text(3).find("012345"), std::string::npos);
}

TEST(InputLine, MouseDragSelectsAndClickPlacesTheCursor) {
  TLineFixture f("abcdefgh");
  // Text starts at screen column 3 (line at 2, one arrow cell).
  f.T.Driver.Drag({4, 3}, {7, 3});
  f.T.Run();
  EXPECT_EQ(f.Line->SelStart, 1);
  EXPECT_EQ(f.Line->SelEnd, 4);
  f.T.Driver.Type("_");
  f.T.Run();
  EXPECT_EQ(f.Line->Data, "a_efgh");
  f.T.Driver.Click(30, 3);  // beyond the text: the end
  f.T.Driver.Click(3 + 2, 3);
  f.T.Run();
  EXPECT_EQ(f.Line->CurPos, 2);
  EXPECT_EQ(f.Line->SelStart, f.Line->SelEnd);
}

TEST(InputLine, SetDataCutsAnOverlongRecordToTheLimit) {
  TLineFixture f("", 20, 4);
  uint8_t rec[5];
  ASSERT_EQ(f.Line->DataSize(), sizeof rec);
  uint8_t bad[] = {200, 'a', 'b', 'c', 'd'};  // a length byte larger than the field
  f.Line->SetData(bad);
  EXPECT_EQ(f.Line->Data, "abcd");
  f.Line->GetData(rec);
  EXPECT_EQ(rec[0], 4);
}

}  // namespace
