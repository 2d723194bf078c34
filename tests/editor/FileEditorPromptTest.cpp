// The standard prompt: each request's box, buttons and text, the Save As
// dialog and where the replace prompt goes.
#include <gtest/gtest.h>

#include "FileEditorFixture.h"
#include "editor/StdEditorPrompt.h"
#include "support/HeadlessApp.h"
#include "tv/DeskTop.h"
#include "tv/dialogs/MessageBox.h"

namespace {

// Stands in for the message box: the hook records the text and flags and returns Answer at once,
// so no keys are needed. The hook captures this object, which is why the destructor has to remove
// it. It is set to null rather than to an earlier hook, so two logs must not overlap.
struct TBoxLog {
  TBoxLog() {
    Framework.MessageBoxHook = [this](std::string_view text, uint16_t options) {
      Text = text;
      Options = options;
      return Answer;
    };
  }
  ~TBoxLog() { Framework.MessageBoxHook = nullptr; }
  std::string Text;
  uint16_t Options = 0;
  uint16_t Answer = cmYes;
};

TEST(FileEditorPrompt, BoxesOfEveryRequest) {
  constexpr uint16_t error = mfError | mfOKButton;
  constexpr uint16_t question = mfInformation | mfYesButton | mfNoButton | mfCancelButton;
  struct TCase {
    int Code;
    const char* Text;
    uint16_t Options;
  };
  // The literals are split after \x03 because a hex escape takes in the hex digits that follow it:
  // joined to "Error", it would swallow the E.
  const TCase cases[] = {
      {epNoMemory, "Not enough memory for this operation.", error},
      {epReadError,
       "\x03"
       "Error reading file /d/a.txt.",
       error},
      {epWriteError,
       "\x03"
       "Error writing file /d/a.txt.",
       error},
      {epCreateError,
       "\x03"
       "Error creating file /d/a.txt.",
       error},
      {epSaveModified,
       "\x03"
       "/d/a.txt has been modified. Save?",
       question},
      {epSaveUntitled,
       "\x03"
       "Save untitled file?",
       question},
      {epNotFound, "Search string not found.", error},
      {epReadOnly,
       "\x03"
       "File /d/a.txt marked Read-Only. Overwrite?",
       question},
      {epFileExists,
       "\x03"
       "File /d/a.txt\n\x03"
       "already exists.\n\x03"
       "OK to Overwrite it?",
       mfInformation | mfOKButton | mfAppendButton | mfCancelButton},
      {epNoBackup,
       "\x03"
       "Cannot make a backup of /d/a.txt. Save anyway?",
       question},
      {epChangedOnDisk,
       "\x03"
       "File /d/a.txt has been changed on disk. Overwrite it?",
       mfInformation | mfYesButton | mfNoButton},
      {epTooLarge,
       "\x03"
       "File /d/a.txt is larger than 512 MiB.",
       error},
  };
  THeadlessApp<> app;
  TBoxLog box;
  for (const TCase& c : cases) {
    std::string name = "/d/a.txt";
    // The answer differs for each code, so a fixed result or one left from the previous request
    // would fail the comparison.
    box.Answer = static_cast<uint16_t>(cmNo + c.Code);  // any value: it is passed through
    EXPECT_EQ(StdEditorPrompt(c.Code, &name), box.Answer) << c.Code;
    EXPECT_EQ(box.Text, c.Text) << c.Code;
    EXPECT_EQ(box.Options, c.Options) << c.Code;
  }
  // Without the search dialogs, their requests are cancelled.
  EXPECT_EQ(StdEditorPrompt(epFind, nullptr), cmCancel);
  EXPECT_EQ(StdEditorPrompt(epReplace, nullptr), cmCancel);
}

TEST(FileEditorPrompt, ReplacePromptKeepsClearOfTheCursorLine) {
  // An 80 x 23 desktop starting at screen row 1: the box takes desktop rows
  // 1 to 7 (screen rows 2 to 8); from screen row 10 down it may stay there.
  const std::pair<int, TRect> cases[] = {
      {0, TRect(20, 14, 60, 21)},
      {10, TRect(20, 14, 60, 21)},
      {11, TRect(20, 1, 60, 8)},
      {22, TRect(20, 1, 60, 8)},
  };
  // Rows 10 and 11 are the two sides of the switch. The box is 40 by 7 and centred, (80 - 40) / 2
  // = 20. At row 10 it still goes to the bottom, desktop rows 14 to 20; at row 11 it goes to the
  // top.
  for (const auto& [row, bounds] : cases)
    EXPECT_EQ(ReplacePromptBounds({5, row}, {80, 23}, 1), bounds) << row;
}

TEST(FileEditorPrompt, ReplacePromptIsAYesNoCancelQuestion) {
  THeadlessApp<> app;
  TBoxLog box;
  // This request passes a TPoint where most others pass a string, so the code decides how the
  // pointer is read.
  TPoint cursor{3, 20};
  StdEditorPrompt(epConfirmReplace, &cursor);
  EXPECT_EQ(box.Text, "Replace this occurence?");
  EXPECT_EQ(box.Options, mfInformation | mfYesButton | mfNoButton | mfCancelButton);
}

TEST(FileEditorPrompt, SaveAsDialogFillsTheName) {
  TTempDir dir;
  THeadlessApp<> app;
  std::string name = dir / "first.txt";
  // The prompt does not return until the dialog ends, so its keys have to be queued before the
  // call. Esc must leave the name untouched.
  app.Driver.Press("Esc");
  EXPECT_EQ(StdEditorPrompt(epSaveAs, &name), cmCancel);
  EXPECT_EQ(name, dir / "first.txt");

  std::string shown;
  // This step is queued ahead of the keys and runs while the dialog is open; the flush draws it
  // before the screen is copied.
  app.Driver.Then([&] {
    app.App->Flush();
    shown = app.Driver.Screen();
  });
  app.Driver.Press("End");
  // Nine is the length of "first.txt", so the directory part stays and the new name is typed
  // behind it. The newline then accepts the dialog.
  for (int i = 0; i < 9; ++i) app.Driver.Press("Backspace");
  app.Driver.Type("second.txt\n");
  EXPECT_NE(StdEditorPrompt(epSaveAs, &name), cmCancel);
  EXPECT_EQ(name, dir / "second.txt");
  EXPECT_NE(shown.find("Save file as"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Name"), std::string::npos);
}

}  // namespace
