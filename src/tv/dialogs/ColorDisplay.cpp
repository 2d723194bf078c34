/*
 * Paints the sample text in one palette entry and edits that entry in place when a selector
 * broadcasts a new colour. The palette is held by pointer, so it must outlive its use here.
 */
#include "tv/dialogs/ColorDisplay.h"

#include "tv/dialogs/ColorItems.h"

TColorDisplay::TColorDisplay(const TRect& bounds, std::string text)
    : TView(bounds), Text(std::move(text)) {
  EventMask |= evBroadcast;
}

uint8_t TColorDisplay::Attr() const {
  // Entries count from 1; without a valid one the sample falls back to 0x07.
  if (!Palette || Index < 1 || Index > static_cast<int>(Palette->size())) return 0x07;
  return static_cast<uint8_t>((*Palette)[static_cast<size_t>(Index - 1)]);
}

void TColorDisplay::SetColor(std::string* palette, int index) {
  Palette = palette;
  Index = index;
  DrawView();
}

void TColorDisplay::Draw() {
  uint8_t attr = Attr();
  TDrawBuffer b;
  b.MoveChar(0, ' ', attr, Size.X);
  // An empty text would never advance x, so it is not drawn.
  if (!Text.empty())
    for (int x = 0; x < Size.X; x += static_cast<int>(Text.size())) b.MoveStr(x, Text, attr);
  WriteLine(0, 0, Size.X, Size.Y, b);
}

void TColorDisplay::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What != evBroadcast || !Palette || Index < 1 ||
      Index > static_cast<int>(Palette->size()))
    return;
  auto color = static_cast<uint8_t>(event.Message.InfoInt & 0x0F);
  char& entry = (*Palette)[static_cast<size_t>(Index - 1)];
  auto attr = static_cast<uint8_t>(entry);
  if (event.Message.Command == cmColorForegroundChanged) {
    entry = static_cast<char>((attr & 0xF0) | color);
    DrawView();
  } else if (event.Message.Command == cmColorBackgroundChanged) {
    // Only the high half changes: 0x1E with background 4 becomes 0x0E | 0x40 = 0x4E.
    entry = static_cast<char>((attr & 0x0F) | (color << 4));
    DrawView();
  }
}
