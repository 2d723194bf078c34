#include "editor/SystemClipboard.h"

#include <string>

#include "editor/TextEditor.h"
#include "editor/TextForm.h"
#include "sys/DesktopClipboard.h"
#include "tv/Program.h"
#include "tv/dialogs/MessageBox.h"
#include "tv/term/CodePages.h"
#include "tv/term/Cp866.h"
#include "tv/term/Osc52.h"

namespace {

// The stand-in for a character code page 866 lacks, or what replaces it, as
// the file forms replace it.
std::string Replacement(char32_t c) {
  std::string utf8;
  AppendUtf8(utf8, c);
  std::size_t count = 0;
  std::string replaced = ReplaceUnheldUtf8(utf8, count);
  // A character code page 866 has but this window shows otherwise.
  return count > 0 ? replaced : "?";
}

void SendToTerminal(const std::string& sequence) {
  if (Application) Application->Driver.SendWithNextFrame(sequence);
}

}  // namespace

std::string SystemClipboardText(std::string_view block, uint8_t form) {
  const TCodePage page = FormStandIns(form);
  std::string text;
  text.reserve(block.size() + block.size() / 2);
  bool afterCr = false;
  for (char ch : block) {
    const auto code = static_cast<uint8_t>(ch);
    const bool lfOfPair = afterCr && code == '\n';
    afterCr = code == '\r';
    if (lfOfPair) continue;
    if (code == '\r') {
      text += '\n';
      continue;
    }
    // A stand-in is the character it stands for; control codes stay codes.
    char32_t c = page == TCodePage::Cp866 ? 0 : StandInChar(page, code);
    if (c == 0) c = code < 0x80 ? code : Cp866ToUnicode(code);
    AppendUtf8(text, c);
  }
  return text;
}

std::optional<std::string> SystemClipboardSequence(std::string_view block, uint8_t form) {
  return Osc52Sequence(SystemClipboardText(block, form));
}

std::string SystemClipboardToBuffer(std::string_view text, uint8_t form, int& replaced) {
  const TCodePage page = FormStandIns(form);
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
    int code = c == 0 ? -1 : UnicodeToCp866(c);
    if (page != TCodePage::Cp866) {
      // In a window whose form has stand-ins, a stand-in code shows another
      // character, and the characters it stands for come in as their codes.
      if (code >= 0 && IsStandIn(page, static_cast<uint8_t>(code))) code = -1;
      if (code < 0) code = StandInCode(page, c);
    }
    if (code < 0) {
      out += Replacement(c);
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
  if (text.empty()) {  // nothing to paste: the block stays
    MessageBox("The system clipboard holds no text.", mfInformation | mfOKButton);
    return;
  }
  int replaced = 0;
  const std::string buffer = SystemClipboardToBuffer(text, TextForm(), replaced);
  LockUpdates();
  // A step of its own, as a paste from the local clipboard is: not joined to
  // the typing before it.
  Text.BeginStep();
  const bool pasted =
      Text.InsertChars(buffer.data(), static_cast<int32_t>(buffer.size()), IsClipboard());
  Text.EndStep();
  KeepCursorVisible(false);
  UnlockUpdates();
  if (!pasted) return;
  if (replaced == 1)
    MessageBox("1 character that code page 866 lacks was replaced.", mfInformation | mfOKButton);
  else if (replaced > 1)
    MessageBoxF(mfInformation | mfOKButton, "%d characters that code page 866 lacks were replaced.",
                replaced);
}
