/*
 * Builds a modal dialog around one input line and exchanges the text with it through a byte
 * record. The caller's string is packed into the record before the dialog runs, and the record is
 * unpacked into the string afterwards unless the result is cmCancel. Without an Application it
 * returns cmCancel at once and leaves the string alone.
 */
#include "tv/dialogs/InputBox.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "tv/DeskTop.h"
#include "tv/Program.h"
#include "tv/dialogs/Button.h"
#include "tv/dialogs/Dialog.h"
#include "tv/dialogs/InputLine.h"
#include "tv/dialogs/Label.h"

uint16_t InputBox(std::string_view title, std::string_view label, std::string& s, int limit) {
  if (!Application) return cmCancel;
  limit = std::clamp(limit, 1, 255);
  TRect r(0, 0, 60, 8);
  TPoint desk = Application->DeskTop ? Application->DeskTop->Size : Application->Size;
  r.Move((desk.X - r.Width()) / 2, (desk.Y - r.Height()) / 2);
  auto dialog = std::make_unique<TDialog>(r, std::string(title));
  const TPoint size = dialog->Size;
  const int labelLen = CStrLen(label);
  auto* line = dialog->Make<TInputLine>(TRect(4 + labelLen, 2, size.X - 3, 3), limit);
  dialog->Make<TLabel>(TRect(2, 2, 3 + labelLen, 3), std::string(label), line);
  dialog->Make<TButton>(TRect(size.X - 24, size.Y - 4, size.X - 14, size.Y - 2), "O~K~", cmOK,
                        bfDefault);
  dialog->Make<TButton>(TRect(size.X - 12, size.Y - 4, size.X - 2, size.Y - 2), "Cancel", cmCancel,
                        bfNormal);
  line->Select();

  // One length byte plus limit characters, the record TInputLine reads; the clamp to 255 above
  // keeps the length within that byte.
  std::vector<uint8_t> rec(static_cast<size_t>(limit) + 1, 0);
  const size_t len = std::min(s.size(), static_cast<size_t>(limit));
  rec[0] = static_cast<uint8_t>(len);
  std::copy_n(s.begin(), len, rec.begin() + 1);
  // The dialog is handed over here, so the result is read from rec and not through line.
  uint16_t result =
      Application->ExecuteDialog(std::move(dialog), std::as_writable_bytes(std::span(rec)));
  if (result != cmCancel) s.assign(reinterpret_cast<const char*>(rec.data() + 1), rec[0]);
  return result;
}
