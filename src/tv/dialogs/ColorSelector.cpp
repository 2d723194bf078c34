/*
 * Shows a grid of colours and lets mouse or arrow keys choose one. A user's choice is broadcast
 * through the owner by ColorChanged, while an incoming cmColorSet only updates Color and repaints.
 * That difference keeps the selectors from answering the dialog's own updates.
 */
#include "tv/dialogs/ColorSelector.h"

#include "tv/Group.h"
#include "tv/dialogs/ColorItems.h"

namespace {
constexpr uint8_t Block = 0xDB;  // █
constexpr uint8_t Mark = 0x08;   // ◘
}  // namespace

TColorSelector::TColorSelector(const TRect& bounds, TKind kind) : TView(bounds), SelType(kind) {
  Options |= ofSelectable | ofFirstClick | ofFramed;
  EventMask |= evBroadcast;
}

void TColorSelector::Draw() {
  int rows = ColorCount() / 4;
  for (int y = 0; y < Size.Y; ++y) {
    TDrawBuffer b;
    b.MoveChar(0, ' ', 0x70, Size.X);
    if (y < rows) {
      for (int x = 0; x < 4; ++x) {
        uint8_t c = static_cast<uint8_t>(y * 4 + x);
        b.MoveChar(x * 3, Block, c, 3);
        if (c == Color) {
          b.PutChar(x * 3 + 1, Mark);
          // Colour 0 would draw the mark black on black, so its cell gets a light background.
          if (c == 0) b.PutAttribute(x * 3 + 1, 0x70);
        }
      }
    }
    WriteLine(0, y, Size.X, 1, b);
  }
}

void TColorSelector::ColorChanged() {
  uint16_t cmd = SelType == csForeground ? cmColorForegroundChanged : cmColorBackgroundChanged;
  Message(Owner, evBroadcast, cmd, static_cast<int32_t>(Color));
  DrawView();
}

void TColorSelector::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  int count = ColorCount();
  switch (event.What) {
    case evMouseDown: {
      uint8_t old = Color;
      do {
        if (MouseInView(event.Mouse.Where)) {
          TPoint p = MakeLocal(event.Mouse.Where);
          // Cells are three wide: a click at x 7, y 2 gives 2 * 4 + 7 / 3 = 10. The test for x
          // below 12 keeps clicks right of the grid from counting as the next row.
          int c = p.Y * 4 + p.X / 3;
          if (p.X < 12 && c >= 0 && c < count && c != Color) {
            Color = static_cast<uint8_t>(c);
            DrawView();
          }
        }
      } while (MouseEvent(event, evMouseMove));
      // Dragging only repaints this view; the change is broadcast once, at the end, and not if the
      // colour is back where it began.
      if (Color != old) ColorChanged();
      ClearEvent(event);
      break;
    }
    case evKeyDown: {
      int c = Color;
      switch (event.KeyDown.KeyCode) {
        case kbLeft:
          c = (c + count - 1) % count;
          break;
        case kbRight:
          c = (c + 1) % count;
          break;
        case kbUp:
          // Adding count first avoids a negative remainder: with 8 colours, Up from 1 gives (1 + 8
          // - 4) % 8 = 5, the same column in the bottom row.
          c = (c + count - 4) % count;
          break;
        case kbDown:
          c = (c + 4) % count;
          break;
        default:
          // Leaves the event uncleared, so other views can still use the key.
          return;
      }
      Color = static_cast<uint8_t>(c);
      ColorChanged();
      ClearEvent(event);
      break;
    }
    case evBroadcast:
      if (event.Message.Command == cmColorSet) {
        auto attr = static_cast<uint8_t>(event.Message.InfoInt);
        // Each selector takes its half of the attribute: 0x1E gives foreground 14 and background
        // 1.
        Color = SelType == csForeground ? (attr & 0x0F) : ((attr >> 4) & 0x0F);
        DrawView();
      }
      break;
  }
}
