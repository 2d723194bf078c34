// Message boxes and the input box: texts, button order, answers, sizing.
#include <gtest/gtest.h>

#include "support/HeadlessApp.h"
#include "tv/dialogs/InputBox.h"
#include "tv/dialogs/MessageBox.h"
#include "tv/dialogs/StaticText.h"

namespace {

// The screen row that shows a box's buttons (the one with "Cancel" or "OK").
std::string ButtonRow(THeadlessApp<>& t) {
  // Rows are searched from the top and the first match wins, so a message used with this helper
  // must not itself contain "OK" or "Cancel". An empty result makes the order checks below fail.
  for (int y = 0; y < 25; ++y) {
    std::string row = t.Driver.Text(y);
    if (row.find(" O K ") != std::string::npos || row.find("OK") != std::string::npos ||
        row.find("Cancel") != std::string::npos)
      return row;
  }
  return {};
}

// Hot letters, Tab order and the default button are checked through the returned command. With
// Yes, No and Cancel, two Tabs move from Yes past No to Cancel, so Enter gives cmCancel. The
// Append button answers cmYes.
TEST(MessageBox, ButtonOrderTitleAndAnswers) {
  struct TCase {
    uint16_t Options;
    const char* Keys;
    uint16_t Result;
  } cases[] = {
      {mfConfirmation | mfYesNoCancel, "Enter", cmYes},  // the first is the default
      {mfConfirmation | mfYesNoCancel, "n", cmNo},
      {mfConfirmation | mfYesNoCancel, "Alt-N", cmNo},
      {mfConfirmation | mfYesNoCancel, "Tab Tab Enter", cmCancel},
      {mfConfirmation | mfYesNoCancel, "Esc", cmCancel},
      {mfError | mfOKButton, "k", cmOK},
      {mfInformation | mfOKButton | mfAppendButton | mfCancelButton, "a", cmYes},
      {mfInformation | mfOKButton | mfAppendButton | mfCancelButton, "c", cmCancel},
      {mfInformation | mfOKButton | mfAppendButton | mfCancelButton, "Enter", cmOK},
      // The same keys in the Russian layout.
      {mfConfirmation | mfYesNoCancel, "т", cmNo},
      {mfConfirmation | mfYesNoCancel, "Н", cmYes},
      {mfError | mfOKButton, "л", cmOK},
      {mfInformation | mfOKButton | mfAppendButton | mfCancelButton, "ф", cmYes},
      {mfInformation | mfOKButton | mfAppendButton | mfCancelButton, "С", cmCancel},
  };
  for (const TCase& c : cases) {
    // A new application for each case keeps keys that one box did not use from reaching the next.
    THeadlessApp<> t;
    t.Driver.Press(c.Keys);
    EXPECT_EQ(MessageBox("Save the file?", c.Options), c.Result) << c.Keys;
  }

  THeadlessApp<> t;
  std::string yesNo, append, title;
  // MessageBox blocks until it is answered, so the screen must be read from a callback while the
  // box is open. Flush comes first so that the driver holds the drawn box, and the Esc queued
  // afterwards closes it.
  t.Driver.Then([&] {
    t.App->Flush();
    yesNo = ButtonRow(t);
    title = t.Driver.Screen();
  });
  t.Driver.Press("Esc");
  MessageBox("Save the file?", mfConfirmation | mfYesNoCancel);
  t.Driver.Then([&] {
    t.App->Flush();
    append = ButtonRow(t);
  });
  t.Driver.Press("Esc");
  MessageBox("File x", mfInformation | mfOKButton | mfAppendButton | mfCancelButton);

  // A missing label counts as a failure, because npos is ruled out before the positions are
  // compared.
  auto before = [](const std::string& s, const char* a, const char* b) {
    size_t i = s.find(a), j = s.find(b);
    return i != std::string::npos && j != std::string::npos && i < j;
  };
  EXPECT_TRUE(before(yesNo, "Yes", "No") && before(yesNo, "No", "Cancel")) << yesNo;
  EXPECT_TRUE(before(append, "OK", "Append") && before(append, "Append", "Cancel")) << append;
  EXPECT_NE(title.find(" Confirm "), std::string::npos);
}

TEST(MessageBox, SizedForItsTextAndCentred) {
  THeadlessApp<> t;  // desktop 80 x 23
  TRect shortBox = MessageBoxBounds("Search string not found.", mfError | mfOKButton);
  EXPECT_EQ(shortBox.Width(), 50);
  // A box 50 columns wide on an 80-column desktop leaves 30, so it starts at column 15.
  EXPECT_EQ(shortBox.A.X, (80 - 50) / 2);

  std::string longName(70, 'n');
  // The name and the 25 characters after it make 95, more than a row of 80 can hold, so the box
  // has to widen and also break the text.
  std::string text = "\x03" + longName + " has been modified. Save?";
  TRect wide = MessageBoxBounds(text, mfInformation | mfYesNoCancel);
  EXPECT_GT(wide.Width(), 50);
  EXPECT_LE(wide.Width(), 80);
  // Five columns of the width are not available to text. Even the widest box, 80, leaves 75,
  // enough for the 70-letter name to stay unbroken on one line.
  EXPECT_LE(BreakText(text, wide.Width() - 5).size(), 2u);

  std::string screen;
  t.Driver
      .Then([&] {
        t.App->Flush();
        screen = t.Driver.Screen();
      })
      .Press("Esc");
  EXPECT_EQ(MessageBox(text, mfInformation | mfYesNoCancel), cmCancel);
  // Both pieces must appear whole, so the line break may fall neither inside the name nor within
  // the closing words.
  EXPECT_NE(screen.find(longName), std::string::npos) << screen;
  EXPECT_NE(screen.find("modified. Save?"), std::string::npos) << screen;
}

TEST(MessageBox, HookAnswersWithoutAScreen) {
  std::string asked;
  // No application is created in this test; the hook supplies the answer. It holds a reference to
  // a local string and Framework outlives the test, so the hook must be cleared before returning.
  Framework.MessageBoxHook = [&](std::string_view text, uint16_t) {
    asked = text;
    return cmNo;
  };
  // The hook receives the finished text, with %s already replaced by the file name.
  EXPECT_EQ(MessageBoxF(mfConfirmation | mfYesNoCancel, "Error reading file %s.", "a.txt"), cmNo);
  Framework.MessageBoxHook = nullptr;
  EXPECT_EQ(asked, "Error reading file a.txt.");
}

// Typing replaces "old" without deleting it first, as the text starts out selected. The second box
// starts from "new", and Esc discards "other", so the string changes only on cmOK.
TEST(InputBox, EditsTheStringUnlessCancelled) {
  THeadlessApp<> t;
  std::string s = "old";
  t.Driver.Type("new").Press("Enter");
  EXPECT_EQ(InputBox("Title", "~N~ame", s, 20), cmOK);
  EXPECT_EQ(s, "new");
  t.Driver.Type("other").Press("Esc");
  EXPECT_EQ(InputBox("Title", "~N~ame", s, 20), cmCancel);
  EXPECT_EQ(s, "new");
}

}  // namespace
