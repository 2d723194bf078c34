// The clipboard window: hidden from the start, shown by Ctrl-E C from an
// editor, hidden again when closed.
#include <gtest/gtest.h>

#include "app/AppState.h"
#include "app/Commands.h"
#include "app/Files.h"
#include "app/QuarnApp.h"
#include "app/Utilities.h"
#include "editor/EditorState.h"
#include "editor/FileEditorFixture.h"
#include "editor/TextEditWindow.h"
#include "editor/TextFileEditor.h"
#include "support/HeadlessApp.h"

namespace {

TEST(ClipboardWindow, CtrlECShowsItAndCloseHidesIt) {
  TTempDir dir;
  WriteText(dir / "a.txt", "alpha");
  THeadlessApp<TQuarnApp> t(80, 25);
  ASSERT_TRUE(AppState.ClipWindow);
  EXPECT_FALSE(AppState.ClipWindow->GetState(sfVisible));
  TTextEditWindow* w = OpenEditor(dir / "a.txt", true);
  ASSERT_TRUE(w);
  t.Driver.Press("Shift-End Ctrl-Ins Ctrl-E C");
  t.Run();
  EXPECT_TRUE(AppState.ClipWindow->GetState(sfVisible));
  EXPECT_TRUE(AppState.ClipWindow->GetState(sfActive));
  EXPECT_EQ(EditorState.Clipboard->Text.String(), "alpha");
  EXPECT_NE(t.Driver.Text(1).find("Clipboard"), std::string::npos);
  // The clipboard's block may be cleared but not cut, copied or pasted into
  // itself: those stay as the editor before left them.
  EXPECT_TRUE(EditorState.Clipboard->Text.HasBlock());
  EXPECT_TRUE(TView::CommandEnabled(cmClear));
  for (uint16_t c : {cmCut, cmCopy, cmPaste, cmCopyToFile})
    EXPECT_FALSE(TView::CommandEnabled(c)) << c;
  t.Driver.Press("Alt-F3");
  t.Run();
  EXPECT_FALSE(AppState.ClipWindow->GetState(sfVisible));
  EXPECT_TRUE(w->GetState(sfActive));
}

}  // namespace

namespace {

// Ctrl-Ins in the calculator puts its number where Shift-Ins in a text finds it.
TEST(ClipboardWindow, TheCalculatorsNumberPastesIntoAText) {
  TTempDir dir;
  WriteText(dir / "a.txt", "x=");
  THeadlessApp<TQuarnApp> t(80, 25);
  TTextEditWindow* w = OpenEditor(dir / "a.txt", true);
  ASSERT_TRUE(w);
  CalculatorCommand();
  t.Driver.Type("6*7").Press("Enter Ctrl-Ins");
  t.Run();
  EXPECT_EQ(EditorState.Clipboard->Text.String(), "42");
  t.Driver.Type("_").Press("Ctrl-Ins");  // a second copy takes the place of the first
  t.Run();
  EXPECT_EQ(EditorState.Clipboard->Text.String(), "-42");
  t.Driver.Type("1/0").Press("Enter Ctrl-Ins");  // "Error" is no number to take
  t.Run();
  EXPECT_EQ(EditorState.Clipboard->Text.String(), "-42");
  t.Driver.Press("Alt-F3");
  t.Run();
  ASSERT_TRUE(w->GetState(sfActive));
  t.Driver.Press("End Shift-Ins");
  t.Run();
  EXPECT_EQ(w->Editor->Text.String(), "x=-42");
}

}  // namespace
