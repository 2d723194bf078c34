/*
 * Exercises the history arrow beside an input line: opening its list by key or mouse, taking an
 * entry, and when a line's value gets recorded. Keys and callbacks are queued on the headless
 * driver before ExecuteDialog runs them. That call takes over the dialog, so callbacks copy line
 * contents out while it is open. The history block and the message box hook are global and are
 * reset by the tests.
 */
#include <gtest/gtest.h>

#include "tv/Program.h"
#include "tv/dialogs/Button.h"
#include "tv/dialogs/Dialog.h"
#include "tv/dialogs/History.h"
#include "tv/dialogs/HistoryBlock.h"
#include "tv/dialogs/InputLine.h"
#include "tv/dialogs/MessageBox.h"
#include "tv/dialogs/RangeValidator.h"
#include "tv/term/HeadlessDriver.h"

namespace {

// Holds a dialog with two input lines, of which only the first has a history arrow, on list 9.
// "two" is added last and so is the newest entry. The raw line pointers are valid only as long as
// the dialog lives.
struct HistoryFixture {
  THeadlessDriver drv{80, 25};
  TApplication app{drv};
  TInputLine* first = nullptr;
  TInputLine* second = nullptr;
  std::unique_ptr<TDialog> dialog;
  HistoryFixture() {
    app.InitScreen();
    ClearHistory();
    HistoryAdd(9, "one");
    HistoryAdd(9, "two");
    dialog = std::make_unique<TDialog>(TRect(10, 2, 50, 14), "Find");
    first = dialog->Make<TInputLine>(TRect(2, 2, 20, 3), 40);
    dialog->Make<THistory>(TRect(20, 2, 23, 3), first, 9);
    second = dialog->Make<TInputLine>(TRect(2, 4, 20, 5), 40);
    dialog->Make<TButton>(TRect(2, 8, 12, 10), "O~K~", cmOK, bfDefault);
    dialog->Make<TButton>(TRect(14, 8, 24, 10), "Cancel", cmCancel, bfNormal);
    first->Select();
  }
  ~HistoryFixture() { ClearHistory(); }
};

TEST(HistoryTest, DownOpensTheListAndTheChoiceFillsTheLine) {
  HistoryFixture f;
  std::string inLine, shown;
  TInputLine* first = f.first;
  // The list shows "two" above "one". The screen is captured before Enter closes it.
  f.drv.Press("Down").Then([&] { shown = f.drv.Screen(); });
  f.drv.Press("Enter").Then([&] { inLine = first->Data; });
  f.drv.Press("Tab").Type("x").Press("Enter");  // Tab passes the arrow to the second line
  EXPECT_EQ(f.app.ExecuteDialog(std::move(f.dialog)), cmOK);
  EXPECT_NE(shown.find("two"), std::string::npos);
  EXPECT_EQ(inLine, "one");            // the second entry is focused when the list opens
  EXPECT_EQ(HistoryStr(9, 0), "one");  // recorded again on OK: moved to the front
  // The "x" typed into the second line adds nothing, since no history is attached to that line.
  EXPECT_EQ(HistoryCount(9), 2);
}

TEST(HistoryTest, ClickOnTheArrowAndCancelKeepTheHistory) {
  HistoryFixture f;
  std::string inLine = "unset";
  TInputLine* first = f.first;
  f.drv.Type("new");
  // The click position is worked out in a callback because it depends on where the dialog stands
  // once it is shown.
  f.drv.Then([&] {
    // The line is 18 cells wide and the arrow follows directly, so local column 19 is the middle
    // of its three cells.
    TPoint p = first->MakeGlobal({first->Size.X + 1, 0});
    f.drv.Click(p.X, p.Y);
    f.drv.Press("Esc");
    f.drv.Then([&] { inLine = first->Data; });
    // The first Esc closes only the list; this one cancels the dialog.
    f.drv.Press("Esc");
  });
  EXPECT_EQ(f.app.ExecuteDialog(std::move(f.dialog)), cmCancel);
  EXPECT_EQ(inLine, "new");            // Esc in the list leaves the line alone
  EXPECT_EQ(HistoryStr(9, 0), "new");  // opening the list records the line
}

TEST(HistoryTest, RefusedAndCancelledValuesAreNotRecorded) {
  THeadlessDriver drv{80, 25};
  TApplication app{drv};
  app.InitScreen();
  ClearHistory();
  int errors = 0;
  // Replaces the validator's error box with a counter, so no extra keys are needed to dismiss it.
  Framework.MessageBoxHook = [&](std::string_view, uint16_t) {
    ++errors;
    return cmOK;
  };
  // Builds a new dialog per call, because ExecuteDialog consumes the one it is given.
  auto make = [] {
    auto d = std::make_unique<TDialog>(TRect(10, 2, 50, 10), "Goto line");
    TInputLine* line =
        d->Make<TInputLine>(TRect(2, 2, 14, 3), 10, std::make_unique<TRangeValidator>(1, 99));
    d->Make<THistory>(TRect(14, 2, 17, 3), line, 1);
    d->Make<TButton>(TRect(2, 4, 12, 6), "~O~k", cmOK, bfDefault);
    d->Make<TButton>(TRect(12, 4, 22, 6), "Cancel", cmCancel, bfNormal);
    line->Select();
    return d;
  };
  // 0 is refused (the dialog stays), then a value typed and cancelled.
  drv.Type("0\n").Press("Backspace").Type("5").Press("Tab Tab Enter");
  EXPECT_EQ(app.ExecuteDialog(make()), cmCancel);
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(HistoryCount(1), 0);
  drv.Type("7\n");
  EXPECT_EQ(app.ExecuteDialog(make()), cmOK);
  EXPECT_EQ(HistoryCount(1), 1);
  EXPECT_EQ(HistoryStr(1, 0), "7");
  // The hook refers to the local errors counter and must not outlive this test.
  Framework.MessageBoxHook = nullptr;
  ClearHistory();
}

}  // namespace
