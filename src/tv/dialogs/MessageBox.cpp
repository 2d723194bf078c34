/*
 * Turns an option word and a text into a modal dialog and returns the command that ended it. The
 * option bits become a button list, the text and the button count give the bounds, and ShowBox
 * builds and runs the dialog from these. Framework.MessageBoxHook is asked before any of this, so
 * a hooked call opens no dialog; MessageBoxF formats its text first and gets there through
 * MessageBox.
 */
#include "tv/dialogs/MessageBox.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <vector>

#include "tv/DeskTop.h"
#include "tv/Program.h"
#include "tv/dialogs/Button.h"
#include "tv/dialogs/Dialog.h"
#include "tv/dialogs/StaticText.h"

namespace {
constexpr int kButtonWidth = 10;
constexpr int kButtonGap = 2;
constexpr int kMinWidth = 50;
constexpr int kMinHeight = 8;
constexpr int kTextMargins = 5;  // 3 columns left of the text, 2 right

std::vector<TBoxButton> ButtonsOf(uint16_t options) {
  std::vector<TBoxButton> buttons;
  if (options & mfYesButton) buttons.push_back({"~Y~es", cmYes});
  if (options & mfNoButton) buttons.push_back({"~N~o", cmNo});
  if (options & mfOKButton) buttons.push_back({"O~K~", cmOK});
  if (options & mfAppendButton) buttons.push_back({"~A~ppend", cmYes});
  if (options & mfCancelButton)
    buttons.push_back({(options & mfAppendButton) ? "~C~ancel" : "Cancel", cmCancel});
  return buttons;
}

const char* TitleOf(uint16_t options) {
  switch (options & 0xFF) {
    case mfError:
      return "Error";
    case mfInformation:
      return "Information";
    case mfConfirmation:
      return "Confirm";
    default:
      return "Warning";
  }
}

TPoint DeskSize() {
  if (Application && Application->DeskTop) return Application->DeskTop->Size;
  if (Application) return Application->Size;
  // This fallback lets MessageBoxBounds work with no Application.
  return {80, 23};
}

// A file name is one word: the box should not have to cut it.
int LongestWord(std::string_view text) {
  int longest = 0, run = 0;
  for (char c : text) {
    // A leading code 3 takes no column in the broken text, so it is not counted.
    run = (c == ' ' || c == '\n' || c == 3) ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  return longest;
}

int HardLines(std::string_view text) {
  int n = 1;
  for (char c : text)
    if (c == '\n') ++n;
  return n;
}

TRect BoundsFor(std::string_view text, int buttons) {
  const TPoint desk = DeskSize();
  // Four buttons need 4 * 12 - 2 + 4 = 50 columns, just the minimum width; a fifth asks for 62.
  const int buttonRow = buttons * (kButtonWidth + kButtonGap) - kButtonGap + 4;
  const int maxWidth = std::max(kMinWidth, desk.X);
  int width =
      std::min(maxWidth, std::max({kMinWidth, buttonRow, LongestWord(text) + kTextMargins}));
  // Widen until the text fits on as many lines as it has paragraphs (at
  // least two), or the screen is full.
  const size_t target = static_cast<size_t>(std::max(2, HardLines(text)));
  const std::string s(text);
  std::vector<TTextLine> lines = BreakText(s, width - kTextMargins);
  while (lines.size() > target && width < maxWidth) {
    // Grows by 2 columns, capped at maxWidth, so the loop ends even when the text never gets down
    // to target lines.
    width = std::min(maxWidth, width + 2);
    lines = BreakText(s, width - kTextMargins);
  }
  // The text view has height - 5 rows, so adding 6 leaves one row spare: 4 lines give height 10
  // and 5 rows.
  int height = std::max(kMinHeight, static_cast<int>(lines.size()) + 6);
  // On a low desktop the height is cut and the last lines of a long text are not shown.
  height = std::min(height, std::max(kMinHeight, desk.Y));
  TRect r(0, 0, width, height);
  // On a screen smaller than the box its top left corner stays in view.
  r.Move(std::max(0, (desk.X - width) / 2), std::max(0, (desk.Y - height) / 2));
  return r;
}

uint16_t ShowBox(const TRect& bounds, std::string_view text, uint16_t options,
                 std::span<const TBoxButton> buttons) {
  if (!Application) return cmCancel;
  auto dialog = std::make_unique<TDialog>(bounds, TitleOf(options));
  const TPoint size = dialog->Size;
  dialog->Make<TStaticText>(TRect(3, 2, size.X - 2, size.Y - 3), std::string(text));

  const int rowWidth = static_cast<int>(buttons.size()) * (kButtonWidth + kButtonGap) - kButtonGap;
  // In a box 50 wide, two buttons take 22 columns and start at 14 and 26.
  int x = std::max(1, (size.X - rowWidth) / 2);
  TButton* first = nullptr;
  for (const TBoxButton& button : buttons) {
    auto* b = dialog->Make<TButton>(TRect(x, size.Y - 3, x + kButtonWidth, size.Y - 1),
                                    button.Title, button.Command, first ? bfNormal : bfDefault);
    if (!first) first = b;
    x += kButtonWidth + kButtonGap;
  }
  if (first) first->Select();
  return Application->ExecuteDialog(std::move(dialog));
}
}  // namespace

TRect MessageBoxBounds(std::string_view text, uint16_t options) {
  return BoundsFor(text, static_cast<int>(ButtonsOf(options).size()));
}

uint16_t MessageBoxRect(const TRect& bounds, std::string_view text, uint16_t options) {
  if (Framework.MessageBoxHook) return Framework.MessageBoxHook(text, options);
  return ShowBox(bounds, text, options, ButtonsOf(options));
}

uint16_t MessageBoxButtons(std::string_view text, uint16_t options,
                           std::span<const TBoxButton> buttons) {
  if (Framework.MessageBoxHook) return Framework.MessageBoxHook(text, options);
  return ShowBox(BoundsFor(text, static_cast<int>(buttons.size())), text, options, buttons);
}

uint16_t MessageBox(std::string_view text, uint16_t options) {
  // Asked before MessageBoxRect asks again, so that a hooked call skips measuring the text.
  if (Framework.MessageBoxHook) return Framework.MessageBoxHook(text, options);
  return MessageBoxRect(MessageBoxBounds(text, options), text, options);
}

uint16_t MessageBoxF(uint16_t options, const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  // The first pass only measures and uses up its argument list, hence the copy; the second writes
  // n characters and the terminator, for which the string has room. A negative n, a formatting
  // error, gives an empty text.
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text(n > 0 ? static_cast<size_t>(n) : 0, '\0');
  if (n > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
  va_end(args);
  return MessageBox(text, options);
}
