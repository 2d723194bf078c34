// Keys in, text out: editing, undo, the trailing-blank rule, auto indent and
// overwrite mode, on an editor in a window on the headless driver.
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "editor/EditorCommands.h"
#include "editor/EditorPrompt.h"
#include "editor/EditorState.h"

namespace {

struct TKeyCase {
  const char* Before;
  const char* Keys;  // key names, or typed text after "type:"
  const char* After;
  bool Modified = false;  // the text counts as changed before the keys
};

void Check(const TKeyCase& c, bool autoIndent = false) {
  TEditorFixture f(c.Before);
  f.Editor->Text.Modified = c.Modified;
  if (c.Modified) f.Editor->Text.ForgetSaved();
  f.Editor->AutoIndent = autoIndent;
  std::string_view keys = c.Keys;
  if (keys.starts_with("type:"))
    f.Type(keys.substr(5));
  else
    f.Keys(keys);
  EXPECT_EQ(f.Shown(), c.After) << c.Before << " + " << c.Keys;
  std::string why;
  EXPECT_TRUE(f.Editor->Text.InvariantsHold(&why)) << why;
}

TEST(Editing, MovementKeys) {
  const TKeyCase cases[] = {
      {"ab|c", "Left", "a|bc"},
      {"ab|c", "Right", "abc|"},
      {"ab|c", "Ctrl-S", "a|bc"},
      {"ab|c", "Ctrl-D", "abc|"},
      {"ab cd e|f", "Ctrl-Left", "ab cd |ef"},
      {"ab cd e|f", "Ctrl-A", "ab cd |ef"},
      {"a|b cd", "Ctrl-Right", "ab |cd"},
      {"a|b cd", "Ctrl-F", "ab |cd"},
      {"xy\r\nab|c", "Home", "xy\r\n|abc"},
      {"xy\r\nab|c", "Ctrl-Q S", "xy\r\n|abc"},
      {"a|bc\r\nxy", "End", "abc|\r\nxy"},
      {"a|bc\r\nxy", "Ctrl-Q D", "abc|\r\nxy"},
      {"abc\r\nx|y", "Up", "a|bc\r\nxy"},
      {"abc\r\nx|y", "Ctrl-E", "abc\r\nx|y"},  // a prefix alone does nothing
      {"a|bc\r\nxy", "Down", "abc\r\nx|y"},
      {"a|bc\r\nxy", "Ctrl-X", "abc\r\nx|y"},
      {"abc\r\nx|y", "Ctrl-O", "a|bc\r\nxy"},
      {"a\r\nb\r\n|c", "Ctrl-PgUp", "|a\r\nb\r\nc"},
      {"a\r\nb\r\n|c", "Ctrl-Q R", "|a\r\nb\r\nc"},
      {"|a\r\nb\r\nc", "Ctrl-PgDn", "a\r\nb\r\nc|"},
      {"|a\r\nb\r\nc", "Ctrl-Q C", "a\r\nb\r\nc|"},
      {"|a\r\nb\r\nc", "PgDn", "a\r\nb\r\nc|"},
      {"|a\r\nb\r\nc", "Ctrl-C", "a\r\nb\r\nc|"},
      {"a\r\nb\r\nc|", "PgUp", "|a\r\nb\r\nc"},
      {"a\r\nb\r\nc|", "Ctrl-R", "|a\r\nb\r\nc"},
  };
  for (const auto& c : cases) Check(c);
}

TEST(Editing, DeletingKeys) {
  const TKeyCase cases[] = {
      {"ab|c", "Backspace", "a|c"},
      {"ab|c", "Ctrl-H", "a|c"},
      {"ab\r\n|c", "Backspace", "ab|c"},  // the CR LF pair goes at once
      {"ab|c", "Del", "ab|"},
      {"ab|c", "Ctrl-G", "ab|"},
      {"ab|\r\nc", "Del", "ab|c"},
      {"a|bc de", "Ctrl-T", "a|de"},
      {"x\r\nab|cd\r\ny", "Ctrl-Q H", "x\r\n|cd\r\ny"},
      {"x\r\nab|cd\r\ny", "Ctrl-Q Y", "x\r\nab|\r\ny"},
      {"x\r\nab|cd\r\ny", "Ctrl-Y", "x\r\n|y"},
      {"[ab|c", "Backspace", "[a|c"},  // '[' is only text here
  };
  for (const auto& c : cases) Check(c);
}

TEST(Editing, PrefixKeys) {
  const TKeyCase cases[] = {
      {"ab|c", "Ctrl-K x", "abx|c"},  // unknown second key: typed
      {"ab|c", "Ctrl-Q 5", "ab5|c"},
      {"ab|c", "Ctrl-K Ctrl-X", "ab|c"},  // not looked up in the main map
      {"ab|c", "Ctrl-Q Ctrl-Y", "ab|"},   // Ctrl-letter raised to the letter
      {"ab|c", "Ctrl-Q y", "ab|"},        // small letter lowered
      {"ab|c", "Ctrl-Q E", "ab|c"},
      {"ab|c", "Ctrl-Q T Ctrl-E C Ctrl-E T Ctrl-E R", "ab|c"},
  };
  for (const auto& c : cases) Check(c);
}

TEST(Editing, Typing) {
  const TKeyCase cases[] = {
      {"|", "type:abc", "abc|"},
      {"x|", "type:abc", "xabc|"},
      {"ab|", "Tab", "ab\t|"},
  };
  for (const auto& c : cases) Check(c);
}

// Keys as in the program, where the Edit menu turns Alt-Backspace and
// Alt-R into Undo and Redo.
void PressWithMenuKeys(TEditorFixture& f, std::string_view keys) {
  while (!keys.empty()) {
    const size_t end = std::min(keys.find(' '), keys.size());
    const std::string_view key = keys.substr(0, end);
    if (key == "Alt-R" || key == "Alt-Backspace")
      f.App.Driver.Post(TEvent::Command(key == "Alt-R" ? cmRedo : cmUndo));
    else
      f.App.Driver.Press(key);
    keys.remove_prefix(std::min(end + 1, keys.size()));
  }
  f.App.Run();
}

// The first undo takes back the changes since the cursor last moved; the
// next ones the steps before, each putting the block back as it was.
TEST(Editing, UndoAndRedo) {
  struct TUndoCase {
    const char* Before;
    const char* Keys;
    const char* After;
    bool Modified;  // after the keys; the text starts as saved
  } cases[] = {
      // Two Backspaces after three letters, then undo: the whole run goes.
      {"x|", "a b c Backspace Backspace Ctrl-U", "x|", false},
      // Three Del at one place, undo: they come back in order, cursor after.
      {"|abcd", "Del Del Del Ctrl-U", "abc|d", false},
      {"|abcd", "Del Del Del Shift-Ctrl-U", "[abc|]d", false},
      // After a movement or a line break, undo reaches the step before.
      {"ab|c", "x Left Right Ctrl-U", "ab|c", false},
      {"ab|", "Enter Ctrl-U", "ab|", false},
      {"a|b", "Enter Enter Ctrl-U", "a\r\n|b", true},
      {"|abc", "1 Right 2 Right 3 Ctrl-U", "1a2b|c", true},
      {"|abc", "1 Right 2 Right 3 Ctrl-U Ctrl-U", "1a|bc", true},
      {"|abc", "1 Right 2 Right 3 Ctrl-U Ctrl-U Ctrl-U", "|abc", false},
      {"|abc", "1 Right 2 Right 3 Ctrl-U Ctrl-U Ctrl-U Ctrl-U", "|abc", false},
      {"|abc", "1 Right 2 Right 3 Alt-Backspace Alt-Backspace", "1a|bc", true},
      // A block replaced by typing comes back selected where it was.
      {"|one two", "Shift-Right Shift-Right Shift-Right x Right Ctrl-U", "[one|] two", false},
      // Redo goes forward again, with the block the step left.
      {"ab|c", "x Left Right Ctrl-U Alt-R", "abx|c", true},
      {"|abc", "1 Right 2 Right 3 Ctrl-U Ctrl-U Ctrl-U Alt-R Alt-R Alt-R", "1a2b3|c", true},
      {"|abc", "1 Right 2 Right 3 Ctrl-U Ctrl-U Alt-R", "1a2|bc", true},
      {"|abc", "1 Right Ctrl-U Alt-R Alt-R", "1|abc", true},
      // Any change empties what could be redone.
      {"|abc", "1 Right 2 Ctrl-U Ctrl-U x Alt-R", "x|abc", true},
      {"|abc", "1 Right 2 Ctrl-U Ctrl-U Right Del Alt-R", "a|c", true},
      // Del before trailing blanks takes them too; one undo brings back both.
      {"a|bc  ", "Del Ctrl-U", "a|bc  ", false},
      {"a|bc  ", "Del Ctrl-U Alt-R", "a|c", true},
  };
  for (const auto& c : cases) {
    TEditorFixture f(c.Before);
    PressWithMenuKeys(f, c.Keys);
    EXPECT_EQ(f.Shown(), c.After) << c.Before << " + " << c.Keys;
    EXPECT_EQ(f.Editor->Text.Modified, c.Modified) << c.Before << " + " << c.Keys;
    std::string why;
    EXPECT_TRUE(f.Editor->Text.InvariantsHold(&why)) << why;
  }
}

TEST(Editing, TheModifiedMarkFollowsUndoAndRedoAcrossASave) {
  TEditorFixture f("|abc");
  f.Keys("1 Right 2");
  f.Editor->Text.MarkSaved();
  f.Editor->Text.Modified = false;
  f.Keys("Right 3 Ctrl-U");
  EXPECT_EQ(f.Shown(), "1a2b|c");
  EXPECT_FALSE(f.Editor->Text.Modified);
  f.Keys("Ctrl-U");
  EXPECT_EQ(f.Shown(), "1a|bc");
  EXPECT_TRUE(f.Editor->Text.Modified);
  PressWithMenuKeys(f, "Alt-R");
  EXPECT_FALSE(f.Editor->Text.Modified);
  PressWithMenuKeys(f, "Alt-R");
  EXPECT_EQ(f.Shown(), "1a2b3|c");
  EXPECT_TRUE(f.Editor->Text.Modified);
}

TEST(Editing, UndoRestoresAReplacedWord) {
  TEditorFixture f("|word rest");
  f.Keys("Shift-Right Shift-Right Shift-Right Shift-Right");
  EXPECT_EQ(f.Shown(), "[word|] rest");
  f.Keys("x");
  EXPECT_EQ(f.Shown(), "x| rest");
  // Undo selects the word again, the step after the command drops the block.
  f.Keys("Ctrl-U");
  EXPECT_EQ(f.Shown(), "word| rest");
  // With Shift held the block stays.
  TEditorFixture g("|word rest");
  g.Keys("Shift-Right Shift-Right Shift-Right Shift-Right x Shift-Ctrl-U");
  EXPECT_EQ(g.Shown(), "[word|] rest");
}

TEST(Editing, TrailingBlankRule) {
  const TKeyCase cases[] = {
      // In a modified text an editing command removes the blanks.
      {"abc   \r\nx|", "Up Home", "|abc\r\nx", true},
      // Not in an unchanged text.
      {"abc   \r\nx|", "Up Home", "|abc   \r\nx", false},
      // Del before trailing blanks: the blanks go, the cursor stays.
      {"a|bc  ", "Del", "a|c", true},
      // Typing keeps the blank typed last.
      {"ab|", "type:c ", "abc |", true},
      // Backspace is exempt.
      {"ab  x|", "Backspace", "ab  |", true},
      // Tabs are not blanks for the rule.
      {"ab\t|", "Left", "ab|\t", true},
  };
  for (const auto& c : cases) Check(c);
}

TEST(Editing, AutoIndent) {
  const TKeyCase cases[] = {
      {"    abc|", "Enter", "    abc\r\n    |"},
      // The blank before the cursor is removed, the rest goes to the new line.
      {"    abc |cd", "Enter", "    abc\r\n    |cd"},
      // A line of blanks only: two empty lines.
      {"    |", "Enter", "\r\n|"},
      {"\t x|", "Enter", "\t x\r\n\t |"},
  };
  for (const auto& c : cases) Check(c, true);
  Check({"    abc|", "Enter", "    abc\r\n|"}, false);
}

TEST(Editing, OverwriteMode) {
  const TKeyCase cases[] = {
      {"a|bc", "Ins x", "ax|c"},
      {"ab|", "Ins x", "abx|"},  // at the line's end: inserted
      {"ab|\r\nc", "Ins x", "abx|\r\nc"},
      {"a|\tb", "Ctrl-V x", "ax|b"},                     // the whole tab is replaced
      {"|abc", "Shift-Right Shift-Right Ins x", "x|c"},  // the block is replaced
      {"a|bc", "Ins Ins x", "ax|bc"},
  };
  for (const auto& c : cases) Check(c);
  TEditorFixture f("abc");
  f.Keys("Ins");
  EXPECT_TRUE(f.Editor->OverwriteMode);
  EXPECT_TRUE(f.Editor->GetState(sfCursorIns));
}

TEST(Editing, AutoBrackets) {
  TEditorFixture f("ab|");
  f.Editor->AutoBrackets = true;
  f.Type("([{");
  EXPECT_EQ(f.Shown(), "ab()[]{}|");
  // Pasted text is taken as it is.
  f.App.Driver.Post(TEvent::Key('(', kbInsState));
  f.App.Run();
  EXPECT_EQ(f.Shown(), "ab()[]{}(|");
}

TEST(Editing, PastedLineBreakIsNotIndented) {
  TEditorFixture f("  ab|");
  f.Editor->AutoIndent = true;
  f.App.Driver.Post(TEvent::Key(kbEnter, kbInsState));
  f.App.Run();
  EXPECT_EQ(f.Shown(), "  ab\r\n|");
}

TEST(Editing, ClipboardIsNeverModified) {
  TEditorFixture f("");
  TTextEditor& clip = *f.ClipboardEditor;
  clip.TypeChar('a', false, 0);
  EXPECT_FALSE(clip.Text.Modified);
  EXPECT_EQ(clip.Text.UndoInserted(), 0);
  clip.Text.Undo();
  EXPECT_EQ(clip.Text.String(), "a");
}

TEST(Editing, ChangeThatDoesNotFitLeavesTheText) {
  TEditorFixture f("abcd|", 6);
  int prompts = 0;
  TEditorPrompt saved = EditorState.Prompt;
  EditorState.Prompt = [&](int request, void*) -> uint16_t {
    if (request == epNoMemory) ++prompts;
    return cmCancel;
  };
  f.Keys("Shift-Left x y z");
  EditorState.Prompt = saved;
  // "x" replaces the selected "d"; "y" still fits; "z" does not.
  EXPECT_EQ(f.Shown(), "abcxy|");
  EXPECT_EQ(prompts, 1);
  // Undo data take room as well: after one more deletion nothing fits.
  std::string why;
  EXPECT_TRUE(f.Editor->Text.InvariantsHold(&why)) << why;
}

TEST(Editing, FailedInsertDropsTheBlockAtTheCursor) {
  TEditorFixture f("ab|", 3);
  f.Keys("Shift-Left");
  TEditorPrompt saved = EditorState.Prompt;
  EditorState.Prompt = [](int, void*) -> uint16_t { return cmCancel; };
  const char text[] = "xyz";
  EXPECT_FALSE(f.Editor->Text.InsertChars(text, 3, false));
  EditorState.Prompt = saved;
  EXPECT_EQ(f.Shown(), "a|b");
  std::string why;
  EXPECT_TRUE(f.Editor->Text.InvariantsHold(&why)) << why;
}

}  // namespace
