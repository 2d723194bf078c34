// Goto line: a dialog for the number, then the cursor to that line's start
// with the line at the top of the view.
#include <charconv>

#include "editor/EditorCommands.h"
#include "editor/LineRangeValidator.h"
#include "editor/TextEditor.h"
#include "tv/Program.h"
#include "tv/dialogs/Button.h"
#include "tv/dialogs/Dialog.h"
#include "tv/dialogs/History.h"
#include "tv/dialogs/InputLine.h"
#include "tv/dialogs/Label.h"
#include "tv/dialogs/ShortString.h"

namespace {
constexpr int GotoLineDigits = 10;
constexpr long MaxGotoLine = 999'999'999;
constexpr uint32_t hlGotoLine = 1;

std::unique_ptr<TDialog> NewGotoLineDialog() {
  auto d = std::make_unique<TDialog>(TRect(23, 7, 57, 14), "Goto line");
  auto* line = d->Make<TInputLine>(TRect(15, 2, 27, 3), GotoLineDigits,
                                   std::make_unique<TLineRangeValidator>(1, MaxGotoLine));
  d->Make<TLabel>(TRect(2, 2, 14, 3), "~L~ine number", line);
  d->Make<THistory>(TRect(27, 2, 30, 3), line, hlGotoLine);
  d->Make<TButton>(TRect(2, 4, 12, 6), "~O~k", cmOK, bfDefault);
  d->Make<TButton>(TRect(12, 4, 22, 6), "~C~ancel", cmCancel, bfNormal);
  // Help is never available; the button shows dimmed.
  TView::DisableCommand(cmGotoLineHelp);
  d->Make<TButton>(TRect(22, 4, 32, 6), "~H~elp", cmGotoLineHelp, bfNormal);
  line->Select();
  return d;
}
}  // namespace

void TTextEditor::GotoLine() {
  if (!Application) return;
  TShortString<GotoLineDigits> rec;
  if (Application->ExecuteDialog(NewGotoLineDialog(), rec) != cmOK) return;
  const std::string digits = rec.Str();
  int32_t n = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (error != std::errc() || end != digits.data() + digits.size() || n < 1) return;
  GotoLineValue = n;
  LockUpdates();
  // Beyond the last line lies the end of the text; the walk stops there
  // instead of counting the missing lines.
  const int32_t p = n > TextLimit().Y ? Text.TextLength() : Text.MoveByLines(0, n - 1);
  Text.MoveCursor(p, 0);
  ScrollView(0, n - 1);
  UnlockUpdates();
}
