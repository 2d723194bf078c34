/*
 * Shows one code as character, decimal and hexadecimal number, or a filler text for a blank
 * column. The chart's broadcasts set ShownCode and redraw the line; Draw chooses the text by
 * whether the value lies within 0..255.
 */
#include "convert/CharInfoLine.h"

#include <cstdio>

#include "convert/ConvertCommands.h"

TCharInfoLine::TCharInfoLine(const TRect& bounds) : TView(bounds) {
  Options |= ofFramed;
  EventMask |= evBroadcast;
}

void TCharInfoLine::Draw() {
  uint8_t color = static_cast<uint8_t>(GetColor(6));
  TDrawBuffer b;
  b.MoveChar(0, ' ', color, Size.X);
  if (ShownCode >= 0 && ShownCode < 256) {
    char text[64];
    // The 'x' only holds column 16, which PutChar overwrites below. Code 65 reads "Decimal:  65
    // Hex: 41".
    std::snprintf(text, sizeof text, "          Char: %c Decimal: %3d Hex: %02X         ", 'x',
                  static_cast<int>(ShownCode), static_cast<unsigned>(ShownCode));
    b.MoveStr(0, text, color);
    // The character itself may be any byte, 0 included (which MoveChar
    // would take for "keep").
    b.PutChar(16, static_cast<uint8_t>(ShownCode));
  } else {
    b.MoveStr(0, " ** Just Space ** Just Space ** Just Space ** ", color);
  }
  WriteLine(0, 0, Size.X, 1, b);
}

void TCharInfoLine::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What != evBroadcast) return;
  if (event.Message.Command == convert::cmChartFocus) {
    ShownCode = static_cast<int32_t>(event.Message.InfoInt);
    DrawView();
  } else if (event.Message.Command == convert::cmChartGap) {
    // Any value outside 0..255 makes Draw show the filler text.
    ShownCode = 300;
    DrawView();
  }
}
