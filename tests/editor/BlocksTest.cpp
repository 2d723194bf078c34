// Blocks, the clipboard and the mouse; and a long random sequence of block
// operations against a plain string.
#include <gtest/gtest.h>

#include <random>

#include "EditorFixture.h"
#include "editor/EditorCommands.h"
#include "editor/EditorState.h"

namespace {

TEST(Blocks, ShiftAndBlockMarking) {
  TEditorFixture f("|abcdef");
  f.Keys("Shift-Right Shift-Right Shift-Right");
  EXPECT_EQ(f.Shown(), "[abc|]def");
  f.Keys("Shift-Left");
  EXPECT_EQ(f.Shown(), "[ab|]cdef");
  f.Keys("Left");
  EXPECT_EQ(f.Shown(), "a|bcdef");
  // Ctrl-K B in all its spellings starts marking; movement then extends.
  for (const char* begin : {"Ctrl-K B", "Ctrl-K b", "Ctrl-K Ctrl-B"}) {
    TEditorFixture g("ab|cdef");
    g.Keys(begin).Keys("Right Right");
    EXPECT_EQ(g.Shown(), "ab[cd|]ef") << begin;
    EXPECT_TRUE(g.Editor->Text.BlockMarking);
    g.Keys("Ctrl-K H");
    EXPECT_EQ(g.Shown(), "abcd|ef");
    EXPECT_FALSE(g.Editor->Text.BlockMarking);
  }
}

TEST(Blocks, MarkingOntoTrailingBlanksEndsIt) {
  TEditorFixture f("|ab  \r\ncd");
  f.Editor->Text.Modified = true;
  f.Keys("Ctrl-K B End");
  EXPECT_EQ(f.Shown(), "ab|\r\ncd");
  EXPECT_FALSE(f.Editor->Text.BlockMarking);
}

TEST(Blocks, ShiftWithKeypadMinusTypesNothing) {
  TEditorFixture f("ab|");
  f.App.Driver.Post(TEvent::Key(0x4A2D, kbShift)).Post(TEvent::Key(0x4E2B, kbShift));
  f.App.Run();
  EXPECT_EQ(f.Shown(), "ab|");
}

TEST(Clipboard, CopyCutPaste) {
  TEditorFixture f("|one two");
  f.Keys("Shift-Right Shift-Right Shift-Right Ctrl-Ins");
  EXPECT_EQ(Show(*f.ClipboardEditor), "[one|]");
  EXPECT_EQ(f.Shown(), "[one|] two");  // unchanged text: the block stays
  f.Keys("End Shift-Ins");
  EXPECT_EQ(f.Shown(), "one twoone|");
  f.Keys("Shift-Left Shift-Left Shift-Ins");  // in place of the block
  EXPECT_EQ(f.Shown(), "one twooone|");
  // What the paste replaced comes back, selected as it was.
  f.Keys("Ctrl-U");
  EXPECT_EQ(f.Shown(), "one twoo[|ne]");
  f.Keys("End");
  f.Keys("Home Shift-End Shift-Del");
  EXPECT_EQ(f.Shown(), "|");
  // Each copy replaces the clipboard's block; its other text stays.
  EXPECT_EQ(Show(*f.ClipboardEditor), "[one twoone|]");
  f.Keys("Ctrl-K C");
  EXPECT_EQ(f.Shown(), "one twoone|");
  f.Keys("Shift-Home Ctrl-K Y");
  EXPECT_EQ(f.Shown(), "|");
  f.Keys("Ctrl-K C");
  EXPECT_EQ(f.Shown(), "one twoone|");
  EXPECT_FALSE(f.ClipboardEditor->Text.Modified);
}

TEST(Clipboard, CopyingNoBlockEmptiesTheClipboardBlock) {
  TEditorFixture f("ab|c");
  SetText(*f.ClipboardEditor, "xyz");
  f.ClipboardEditor->Text.SetBlock(0, 3, false);
  f.Keys("Ctrl-K K");
  EXPECT_EQ(Show(*f.ClipboardEditor), "|");
  f.Keys("Shift-Left Shift-Ins");  // an empty block replaces this one
  EXPECT_EQ(f.Shown(), "a|c");
}

TEST(Clipboard, NothingWithoutOrInsideTheClipboard) {
  TEditorFixture f("ab|c");
  EditorState.Clipboard = nullptr;
  f.Keys("Shift-Left Ctrl-Ins Shift-Del Shift-Ins");
  EXPECT_EQ(f.Shown(), "a[|b]c");
  EditorState.Clipboard = f.Editor;
  f.Keys("Shift-Del Shift-Ins");
  EXPECT_EQ(f.Shown(), "a[|b]c");
  EditorState.Clipboard = nullptr;
}

TEST(Mouse, ClickDragAndDoubleClick) {
  TEditorFixture f("line one\r\nline two\r\nline three");
  const TPoint o = f.Editor->MakeGlobal({0, 0});
  f.App.Driver.Click(o.X + 3, o.Y + 1);
  f.App.Run();
  EXPECT_EQ(f.Editor->Text.CursorOffset(), 13);
  f.App.Driver.Click(o.X + 40, o.Y);  // right of the line's end
  f.App.Run();
  EXPECT_EQ(f.Editor->Text.CursorOffset(), 8);
  f.App.Driver.Drag({o.X + 5, o.Y}, {o.X + 4, o.Y + 2});
  f.App.Run();
  EXPECT_EQ(f.Shown(), "line [one\r\nline two\r\nline|] three");
  EXPECT_EQ(f.Editor->Text.BlockStart(), 5);
  f.App.Driver.DoubleClick(o.X + 2, o.Y + 1);
  f.App.Run();
  EXPECT_EQ(f.Shown(), "line one\r\n[line two\r\n|]line three");
}

TEST(Mouse, DragBelowTheViewScrolls) {
  std::string text;
  for (int i = 0; i < 60; ++i) text += "line\r\n";
  TEditorFixture f(text);
  f.App.Driver.PressMouse(2, 5).MoveMouse(2, 24).Wait(2000).ReleaseMouse(2, 24);
  f.App.Run();
  EXPECT_GT(f.Editor->ScrollPoint.Y, 0);
  EXPECT_TRUE(f.Editor->Text.HasBlock());
  EXPECT_EQ(f.Editor->CursorPoint().Y, f.Editor->ScrollPoint.Y + 20);
}

// Jumps move only the cursor; the next change moves the gap to it, and its
// undo run works there as anywhere.
TEST(Blocks, JumpsLeaveTheGapAndTheNextChangeTakesIt) {
  TEditorFixture f("|one\r\ntwo\r\nthree");
  f.Keys("x");
  for (const char* keys : {"Ctrl-Q C", "Ctrl-Q R", "Ctrl-PgDn", "Ctrl-End Up", "Shift-Home"}) {
    f.Keys(keys);
    EXPECT_EQ(f.Editor->Text.Gap().GapOffset(), 1) << keys;
  }
  f.Keys("Ctrl-Q C y Del Backspace Backspace z");
  EXPECT_EQ(f.Shown(), "xone\r\ntwo\r\nthrez|");
  EXPECT_EQ(f.Editor->Text.Gap().GapOffset(), f.Editor->Text.CursorOffset());
  EXPECT_EQ(f.Editor->CursorPoint().Y, 2);
  f.Keys("Ctrl-U");
  EXPECT_EQ(f.Shown(), "xone\r\ntwo\r\nthree|");
}

// The model of the text, the block and the cursor.
struct TModel {
  std::string Text;
  int32_t BlockStart = 0, BlockEnd = 0, Cursor = 0;
  std::string RunStart;  // the text undo returns to
};

// Changes and movements at random places, far jumps to the ends among
// them: the gap moves only with a change, the undo run ends with a move.
TEST(Blocks, RandomSequenceAgainstAString) {
  TEditText text;
  text.Allocate(1 << 16);
  TModel m;
  std::mt19937 rng(20240611);
  auto below = [&rng](int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); };
  const char alphabet[] = "ab \r\n\t\r\n";
  // A text of some length, so that jumps cross many lines.
  for (int i = 0; i < 400; ++i) m.Text += i % 7 == 6 ? "\r\n" : "xy z";
  m.RunStart = m.Text;
  text.SetText(m.Text);
  for (int step = 0; step < 6000; ++step) {
    int32_t length = static_cast<int32_t>(m.Text.size());
    int op = below(12);
    if (op < 4 || op >= 10) {
      int32_t a = below(length + 1), b = below(length + 1);
      if (op == 10) a = b = below(2) == 0 ? 0 : length;  // to either end
      if (op == 11) a = b;
      if (a > b) std::swap(a, b);
      bool atStart = below(2) == 0;
      int32_t cursor = atStart ? a : b;
      if (cursor != m.Cursor) m.RunStart = m.Text;
      const int32_t gap = text.Gap().GapOffset();
      text.SetBlock(a, b, atStart);
      ASSERT_EQ(text.Gap().GapOffset(), gap) << "a movement moved the gap at step " << step;
      m.BlockStart = a, m.BlockEnd = b, m.Cursor = cursor;
    } else if (op < 8) {
      std::string s;
      for (int32_t n = below(6); n > 0; --n) s += alphabet[below(sizeof alphabet - 1)];
      bool select = below(2) == 0;
      bool undo = below(8) != 0;
      if (m.BlockStart == m.BlockEnd && s.empty()) continue;
      text.InsertBlock(s.data(), 0, static_cast<int32_t>(s.size()), undo, select);
      m.Text.replace(static_cast<size_t>(m.BlockStart),
                     static_cast<size_t>(m.BlockEnd - m.BlockStart), s);
      m.Cursor = m.BlockStart + static_cast<int32_t>(s.size());
      m.BlockStart = select ? m.Cursor - static_cast<int32_t>(s.size()) : m.Cursor;
      m.BlockEnd = m.Cursor;
      if (!undo) m.RunStart = m.Text;
    } else if (op < 9) {
      text.DeleteBlock();
      m.Text.erase(static_cast<size_t>(m.BlockStart),
                   static_cast<size_t>(m.BlockEnd - m.BlockStart));
      m.BlockEnd = m.Cursor = m.BlockStart;
    } else {
      // The open run only: older steps are the history's test.
      bool had = text.UndoDeleted() != 0 || text.UndoInserted() != 0;
      if (had) {
        text.Undo();
        ASSERT_EQ(text.String(), m.RunStart) << "undo at step " << step;
        m.Text = m.RunStart;
        m.BlockStart = text.BlockStart(), m.BlockEnd = text.BlockEnd(),
        m.Cursor = text.CursorOffset();
        ASSERT_EQ(m.Cursor, m.BlockEnd);
      }
    }
    std::string why;
    ASSERT_TRUE(text.InvariantsHold(&why)) << why << " at step " << step;
    ASSERT_EQ(text.String(), m.Text) << "step " << step;
    ASSERT_EQ(text.BlockStart(), m.BlockStart) << "step " << step;
    ASSERT_EQ(text.BlockEnd(), m.BlockEnd) << "step " << step;
    ASSERT_EQ(text.CursorOffset(), m.Cursor) << "step " << step;
    ASSERT_EQ(text.TextLength() + text.GapLength() + text.Gap().HoleSize(), text.BufferSize());
  }
}

}  // namespace
