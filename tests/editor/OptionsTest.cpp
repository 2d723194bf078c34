// The editor options dialog and when editors take the options over.
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "editor/EditorCommands.h"
#include "editor/EditorState.h"

namespace {

TEST(OptionsDialog, ShowsTheDefaultsAndRingsOnlyOnOK) {
  TEditorFixture f("|");
  std::string screen;
  f.App.Driver.Then([&] {
    f.App.App->Flush();
    screen = f.App.Driver.Screen();
  });
  f.App.Driver.Press("Enter");  // Cancel is the default button
  EXPECT_EQ(EditorOptionsDialog(EditorState.Options), cmCancel);
  EXPECT_EQ(f.App.Driver.BellCount(), 0);
  EXPECT_NE(screen.find("Options of editor:"), std::string::npos);
  const struct {
    const char* Text;
    bool On;
  } items[] = {{"Auto wrap mode", true},         {"Justify on warp", true},
               {"Auto indent mode", true},       {"Vertical blocks", false},
               {"Backspace unindent", true},     {"Syntax highlight", false},
               {"Current line highlight", true}, {"Current column highlight", true},
               {"Auto brackets", true},          {"Cursor through tabs", false}};
  for (const auto& item : items) {
    std::string shown = std::string(item.On ? "[X] " : "[ ] ") + item.Text;
    EXPECT_NE(screen.find(shown), std::string::npos) << shown << "\n" << screen;
  }

  // OK without changes rings the bell.
  f.App.Driver.Press("Tab Enter");
  EXPECT_EQ(EditorOptionsDialog(EditorState.Options), cmOK);
  EXPECT_EQ(f.App.Driver.BellCount(), 1);
}

TEST(OptionsDialog, OKTakesTheBoxesCancelOnlyTheMask) {
  TEditorFixture f("|");
  EditorState.Options.OptionMask = 0;
  f.App.Driver.Press("Space Enter");  // the first box off, then Cancel
  EditorOptionsDialog(EditorState.Options);
  EXPECT_EQ(EditorState.Options.AutoWrap, 1);
  EXPECT_EQ(EditorState.Options.OptionMask, EditorState.Options.ComputeMask());

  f.App.Driver.Press("Space Tab Enter");  // the first box off, then OK
  EditorOptionsDialog(EditorState.Options);
  EXPECT_EQ(EditorState.Options.AutoWrap, 0);
  EXPECT_EQ(EditorState.Options.OptionMask, EditorState.Options.ComputeMask());
  EXPECT_EQ(EditorState.Options.OptionMask & 1, 0u);
}

TEST(Options, OpenEditorsFollowTheDialogAtTheirNextTypedCharacter) {
  TEditorFixture f("|");
  f.Editor->TakeOptions();
  TTextEditor other(TRect(0, 0, 20, 5), nullptr, nullptr, nullptr, 1 << 12);
  ASSERT_TRUE(other.AutoWrap);

  // A toggle changes its own editor and the record, not the other editor.
  f.Keys("Ctrl-E W");
  EXPECT_FALSE(f.Editor->AutoWrap);
  EXPECT_EQ(EditorState.Options.AutoWrap, 0);
  other.TypeChar('x', false, 0);
  EXPECT_TRUE(other.AutoWrap);

  // An editor opened now starts with the record's flags.
  TTextEditor later(TRect(0, 0, 20, 5), nullptr, nullptr, nullptr, 1 << 12);
  EXPECT_FALSE(later.AutoWrap);

  // The dialog, even cancelled, makes the open editors take the record at
  // their next typed character, and not before.
  f.App.Driver.Press("Esc");
  EditorOptionsDialog(EditorState.Options);
  EXPECT_TRUE(other.AutoWrap);
  other.Text.MoveCursor(0, 0);
  EXPECT_TRUE(other.AutoWrap);
  other.TypeChar('y', false, 0);
  EXPECT_FALSE(other.AutoWrap);
  EXPECT_EQ(other.WrapMargin, 70);
}

TEST(Options, AutoBracketsCloseWhatIsTyped) {
  struct TCase {
    const char* Before;
    const char* Typed;
    bool Overwrite;
    const char* After;
  } cases[] = {
      {"|", "(", false, "()|"},
      {"|", "[{", false, "[]{}|"},   // the cursor ends after each closing bracket
      {"|", "()", false, "())|"},    // a typed ")" is typed again, never skipped
      {"|xyz", "(", true, "()|yz"},  // only the opening bracket overwrites
  };
  for (const TCase& c : cases) {
    TEditorFixture f(c.Before);
    f.Editor->AutoBrackets = true;
    f.Editor->OverwriteMode = c.Overwrite;
    f.Type(c.Typed);
    EXPECT_EQ(f.Shown(), c.After) << c.Typed;
  }
}

}  // namespace
