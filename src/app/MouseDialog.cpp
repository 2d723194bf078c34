/*
 * Sets the double-click delay with a scroll bar and the swapped buttons with a check box. The two
 * travel differently: the delay is written to the application while the bar moves, the check box
 * only after OK. MouseOptionsCommand therefore keeps the old delay and puts it back on any other
 * answer.
 */
#include "app/MouseDialog.h"

#include <algorithm>
#include <vector>

#include "app/Utilities.h"
#include "tv/Program.h"
#include "tv/ScrollBar.h"
#include "tv/dialogs/Button.h"
#include "tv/dialogs/CheckBoxes.h"
#include "tv/dialogs/Label.h"

namespace {
// The dialog's label colours: normal, and highlighted after a double click.
constexpr char TesterPalette[] = "\x07\x08";
constexpr int MinDelay = 1, MaxDelay = 20;
}  // namespace

TClickTester::TClickTester(const TRect& bounds, std::string text)
    : TStaticText(bounds, std::move(text)) {}

// The length is given because the literal also ends in a zero byte.
TPalette TClickTester::GetPalette() const { return TPalette(TesterPalette, 2); }

void TClickTester::Draw() {
  const uint8_t color = MapColor(Clicked ? 2 : 1);
  TDrawBuffer b;
  b.MoveChar(0, ' ', color, Size.X);
  b.MoveStr(0, Text, color);
  WriteLine(0, 0, Size.X, 1, b);
}

void TClickTester::HandleEvent(TEvent& event) {
  TStaticText::HandleEvent(event);
  if (event.What == evMouseDown) {
    // Each double click flips the colour, so a second one restores it. Single clicks are used up
    // as well.
    if (event.Mouse.Double) {
      Clicked = !Clicked;
      DrawView();
    }
    ClearEvent(event);
  }
}

TMouseDialog::TMouseDialog() : TDialog(TRect(0, 0, 34, 12), "Mouse options") {
  Options |= ofCentered;
  DelayBar = Make<TScrollBar>(TRect(3, 4, 30, 5));
  DelayBar->Options |= ofSelectable;  // arrows move it while it has the focus
  const int delay = Application ? Application->DoubleDelay : 8;
  // A delay outside the range is shown at its nearest end, 30 as 20. A page moves 5, an arrow 1.
  DelayBar->SetParams(std::clamp(delay, MinDelay, MaxDelay), MinDelay, MaxDelay, 5, 1);
  Make<TLabel>(TRect(2, 2, 21, 3), "~M~ouse double click", DelayBar);
  Make<TClickTester>(TRect(3, 3, 30, 4), "Fast       Medium      Slow");
  Make<TCheckBoxes>(TRect(3, 6, 30, 7), std::vector<std::string>{"~R~everse mouse buttons"});
  Make<TButton>(TRect(9, 9, 19, 11), "O~K~", cmOK, bfDefault);
  Make<TButton>(TRect(21, 9, 31, 11), "Cancel", cmCancel, bfNormal);
  // Last, so the bar has the focus when the dialog opens.
  DelayBar->Select();
}

void TMouseDialog::HandleEvent(TEvent& event) {
  TDialog::HandleEvent(event);
  // Only this dialog's bar counts; its 1 to 20 fits the 16-bit delay.
  if (event.What == evBroadcast && event.Message.Command == cmScrollBarChanged &&
      event.Message.InfoPtr == DelayBar && Application)
    Application->DoubleDelay = static_cast<uint16_t>(DelayBar->Value);
}

void MouseOptionsCommand() {
  if (!Application) return;
  const uint16_t oldDelay = Application->DoubleDelay;
  // Bit 0 stands for the one check box, both here and when read back.
  TMouseOptionsRecord data{Application->ReverseMouse ? 1u : 0u};
  if (Application->ExecuteDialog(std::make_unique<TMouseDialog>(), data) == cmOK)
    Application->ReverseMouse = (data.Reverse & 1) != 0;
  else
    Application->DoubleDelay = oldDelay;
}
