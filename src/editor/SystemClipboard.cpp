#include "editor/SystemClipboard.h"

#include <string>

#include "editor/TextEditor.h"
#include "editor/TextForm.h"
#include "sys/DesktopClipboard.h"
#include "tv/Program.h"
#include "tv/dialogs/MessageBox.h"
#include "tv/term/Cp866.h"
#include "tv/term/Osc52.h"

namespace {

// What stands for a character code page 866 lacks.
std::string_view ReplacementOf(char32_t c) {
  switch (c) {
    case U'«':
    case U'»':
    case U'“':
    case U'”':
    case U'„':
      return "\"";
    case U'–':
    case U'—':
      return "-";
    case U'…':
      return "...";
    case U'’':
    case U'‘':
      return "'";
    case U'€':
      return "EUR";
    default:
      return "?";
  }
}

void SendToTerminal(const std::string& sequence) {
  if (Application) Application->Driver.SendWithNextFrame(sequence);
}

}  // namespace

std::string SystemClipboardText(std::string_view block, uint8_t form) {
  std::string text;
  // The window's own line ends and code page give way to UTF-8 with LF.
  EncodeTextForm({block}, static_cast<uint8_t>(form | tfUtf8 | tfLf), text);
  return text;
}

std::optional<std::string> SystemClipboardSequence(std::string_view block, uint8_t form) {
  return Osc52Sequence(SystemClipboardText(block, form));
}

std::string SystemClipboardToBuffer(std::string_view text, int& replaced) {
  replaced = 0;
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = 0;
    const int n = DecodeUtf8(text.substr(i), c);
    if (n <= 0) {  // a byte that is no UTF-8, or a character cut off at the end
      out += '?';
      ++replaced;
      ++i;
      continue;
    }
    i += static_cast<std::size_t>(n);
    if (c == U'\n') {
      if (out.empty() || out.back() != '\r') out += '\r';
      out += '\n';
      continue;
    }
    const int code = c == 0 ? -1 : UnicodeToCp866(c);
    if (code < 0) {
      out += ReplacementOf(c);
      ++replaced;
    } else {
      out += static_cast<char>(code);
    }
  }
  return out;
}

void ClearSystemClipboard() {
  SendToTerminal(*Osc52Sequence(""));
  sys::ClearDesktopClipboard();
}

void TTextEditor::CopyToSystemClipboard() {
  if (!Text.HasBlock()) return;
  const std::string text = SystemClipboardText(Text.BlockSpan(), TextForm());
  const std::optional<std::string> sequence = Osc52Sequence(text);
  if (!sequence) {
    MessageBox("The block is too large for the system clipboard.", mfError | mfOKButton);
    return;
  }
  SendToTerminal(*sequence);
  sys::CopyToDesktopClipboard(text);
  Text.BlockMarking = false;
  RequestUpdate(upCursor);
}

void TTextEditor::PasteFromSystemClipboard() {
  std::string text;
  switch (sys::PasteFromDesktopClipboard(text)) {
    case sys::TDesktopPaste::Text:
      break;
    case sys::TDesktopPaste::NoTool:
      MessageBox("Paste with the terminal's own paste key (for example Shift-Ins or Ctrl-Shift-V).",
                 mfInformation | mfOKButton);
      return;
    case sys::TDesktopPaste::TimedOut:
      MessageBox("The system clipboard did not answer in time.", mfError | mfOKButton);
      return;
    case sys::TDesktopPaste::TooLarge:
      MessageBox("The system clipboard holds more than 64 MiB.", mfError | mfOKButton);
      return;
    case sys::TDesktopPaste::Failed:
      MessageBox("The system clipboard could not be read.", mfError | mfOKButton);
      return;
  }
  if (text.empty()) return;  // nothing to paste: the block stays
  int replaced = 0;
  const std::string buffer = SystemClipboardToBuffer(text, replaced);
  LockUpdates();
  const bool pasted =
      Text.InsertChars(buffer.data(), static_cast<int32_t>(buffer.size()), IsClipboard());
  KeepCursorVisible(false);
  UnlockUpdates();
  if (!pasted) return;
  if (replaced == 1)
    MessageBox("1 character that code page 866 lacks was replaced.", mfInformation | mfOKButton);
  else if (replaced > 1)
    MessageBoxF(mfInformation | mfOKButton, "%d characters that code page 866 lacks were replaced.",
                replaced);
}
