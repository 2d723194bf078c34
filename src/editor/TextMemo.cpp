/*
 * Carries a dialog's data between a flat record and the editor's gap buffer. The record's size
 * follows the buffer's capacity, so it stays the same however much text there is.
 */
#include "editor/TextMemo.h"

#include <cstring>

size_t TTextMemo::DataSize() { return static_cast<size_t>(Text.BufferSize()) + 4; }

void TTextMemo::GetData(void* rec) {
  auto* out = static_cast<char*>(rec);
  uint32_t length = static_cast<uint32_t>(Text.TextLength());
  std::memcpy(out, &length, 4);
  char* text = out + 4;
  for (std::string_view run : Text.Gap().Runs()) {
    // An empty run may have a null data pointer, which memcpy must not get even for zero bytes.
    if (!run.empty()) std::memcpy(text, run.data(), run.size());
    text += run.size();
  }
  std::memset(text, 0, static_cast<size_t>(Text.BufferSize() - Text.TextLength()));
}

void TTextMemo::SetData(const void* rec) {
  const auto* in = static_cast<const char*>(rec);
  uint32_t length = 0;
  std::memcpy(&length, in, 4);
  // A record never holds more than the buffer.
  const uint32_t l = std::min<uint32_t>(length, static_cast<uint32_t>(Text.BufferSize()));
  Text.SetText({in + 4, l});
}

TPalette TTextMemo::GetPalette() const {
  static const char palette[] = "\x1A\x1B";
  return TPalette(palette, 2);
}

// Tab returns with the event uncleared, so it can still be handled elsewhere.
void TTextMemo::HandleEvent(TEvent& event) {
  // The dialog moves the focus with Tab.
  if (event.What == evKeyDown && event.KeyDown.KeyCode == kbTab) return;
  TTextEditor::HandleEvent(event);
}
