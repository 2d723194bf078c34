// The mouse options dialog: the scroll bar sets the double-click delay at
// once, Cancel brings the old one back, OK keeps it and the reversed buttons.
#include <gtest/gtest.h>

#include <functional>

#include "app/Commands.h"
#include "app/MouseDialog.h"
#include "app/Utilities.h"
#include "support/HeadlessApp.h"

namespace {

struct MouseDialogTest : ::testing::Test {
  MouseDialogTest() {
    T.App->DoubleDelay = 8;
    T.App->ReverseMouse = false;
  }
  // Handles the script; cmMouseOptions runs the dialog as the application will.
  void Pump() {
    while (T.Driver.Pending()) {
      TEvent e;
      T.App->GetEvent(e);
      if (e.What == evCommand && e.Message.Command == cmMouseOptions)
        MouseOptionsCommand();
      else
        T.App->HandleEvent(e);
    }
  }
  // Runs the dialog with the keys; `during` looks at it before the last key.
  void Run(
      const char* keys, const char* last, std::function<void()> during = [] {}) {
    T.Driver.Post(TEvent::Command(cmMouseOptions)).Press(keys).Then(during).Press(last);
    Pump();
  }
  THeadlessApp<> T;
};

TEST_F(MouseDialogTest, ShowsItsControlsAndCancelRestoresTheDelay) {
  std::string screen;
  uint16_t during = 0;
  Run("Right Right", "Esc", [&] {
    screen = T.Driver.Screen();
    during = T.App->DoubleDelay;
  });
  for (const char* text : {"Mouse options", "Mouse double click", "Fast       Medium      Slow",
                           "[ ] Reverse mouse buttons", "OK", "Cancel"})
    EXPECT_NE(screen.find(text), std::string::npos) << text;
  EXPECT_EQ(during, 10);
  EXPECT_EQ(T.App->DoubleDelay, 8);
  EXPECT_FALSE(T.App->ReverseMouse);
}

TEST_F(MouseDialogTest, OkKeepsTheDelayAndReversesTheButtons) {
  Run("Left Tab Space", "Enter");
  EXPECT_EQ(T.App->DoubleDelay, 7);
  EXPECT_TRUE(T.App->ReverseMouse);
  Run("Tab Space", "Enter");  // the box starts from the flag
  EXPECT_FALSE(T.App->ReverseMouse);
}

TEST_F(MouseDialogTest, TheTestLineChangesColourAtADoubleClick) {
  // Centred on the 80 x 23 desktop: the dialog at (23, 6) of the screen.
  const int x = 23 + 5, y = 1 + 5 + 3;
  uint8_t before = 0, after = 0;
  T.Driver.Post(TEvent::Command(cmMouseOptions))
      .Then([&] { before = T.Driver.Attr(x, y); })
      .DoubleClick(x, y)
      .Then([&] {
        T.App->Flush();
        after = T.Driver.Attr(x, y);
      })
      .Press("Esc");
  Pump();
  EXPECT_NE(before, 0);
  EXPECT_NE(before, after);
}

}  // namespace
