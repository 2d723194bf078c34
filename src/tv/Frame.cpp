#include "tv/Frame.h"

#include "tv/Window.h"

namespace {
// Code page 866 box characters.
constexpr uint8_t SingleH = 0xC4, SingleV = 0xB3, SingleTL = 0xDA, SingleTR = 0xBF, SingleBL = 0xC0,
                  SingleBR = 0xD9;
constexpr uint8_t DoubleH = 0xCD, DoubleV = 0xBA, DoubleTL = 0xC9, DoubleTR = 0xBB, DoubleBL = 0xC8,
                  DoubleBR = 0xBC;
constexpr uint8_t CloseIcon = 0xFE, ZoomIcon = 0x18, UnzoomIcon = 0x12;
}  // namespace

TFrame::TFrame(const TRect& bounds) : TView(bounds) {
  GrowMode = gfGrowHiX | gfGrowHiY;
  EventMask |= evBroadcast;
}

TPalette TFrame::GetPalette() const {
  // passive frame, passive title, active frame, active title, icons
  static const char p[] = "\x01\x01\x02\x02\x03";
  return {p, 5};
}

void TFrame::Draw() {
  auto* w = dynamic_cast<TWindow*>(Owner);
  bool active = State & sfActive;
  bool dragging = State & sfDragging;
  uint8_t frameAttr = MapColor(active && !dragging ? 3 : 1);
  uint8_t titleAttr = MapColor(active ? 4 : 2);
  uint8_t iconAttr = MapColor(active ? 5 : 3);
  bool dbl = active && !dragging;
  uint8_t h = dbl ? DoubleH : SingleH, v = dbl ? DoubleV : SingleV;
  TDrawBuffer b;
  int width = Size.X;

  // Top row: corners, title, number, icons.
  b.MoveChar(0, h, frameAttr, width);
  b.PutChar(0, dbl ? DoubleTL : SingleTL);
  b.PutChar(width - 1, dbl ? DoubleTR : SingleTR);
  if (w) {
    int room = width - 10;
    std::string title = w->GetTitle(static_cast<int16_t>(room));
    if (room > 0 && !title.empty()) {
      if (static_cast<int>(title.size()) > room) title = title.substr(title.size() - room);
      int len = static_cast<int>(title.size()) + 2;
      int at = (width - len) / 2;
      b.MoveChar(at, ' ', titleAttr, 1);
      b.MoveStr(at + 1, title, titleAttr);
      b.MoveChar(at + len - 1, ' ', titleAttr, 1);
    }
    if (w->Number > 0 && w->Number < 10 && width > 8) {
      int at = width - 3 - ((active && (w->Flags & wfZoom)) ? 4 : 0);
      b.MoveChar(at, static_cast<uint8_t>('0' + w->Number), frameAttr, 1);
    }
    if (active && !dragging) {
      if ((w->Flags & wfClose) && width > 6) {
        b.MoveStr(2, "[ ]", frameAttr);
        b.MoveChar(3, CloseIcon, iconAttr, 1);
      }
      if ((w->Flags & wfZoom) && width > 10) {
        TPoint min, max;
        w->SizeLimits(min, max);
        b.MoveStr(width - 5, "[ ]", frameAttr);
        b.MoveChar(width - 4, w->Size == max ? UnzoomIcon : ZoomIcon, iconAttr, 1);
      }
    }
  }
  WriteLine(0, 0, width, 1, b);

  // Sides, with the interior cleared.
  b.MoveChar(0, ' ', frameAttr, width);
  b.PutChar(0, v);
  b.PutChar(width - 1, v);
  WriteLine(0, 1, width, Size.Y - 2, b);

  // Bottom row; the corner shows where an active window can be resized.
  b.MoveChar(0, h, frameAttr, width);
  b.PutChar(0, dbl ? DoubleBL : SingleBL);
  b.PutChar(width - 1, dbl ? DoubleBR : SingleBR);
  if (w && active && !dragging && (w->Flags & wfGrow)) {
    b.MoveChar(width - 2, SingleH, iconAttr, 1);
    b.MoveChar(width - 1, SingleBR, iconAttr, 1);
  }
  WriteLine(0, Size.Y - 1, width, 1, b);
}

void TFrame::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  if (state & (sfActive | sfDragging)) DrawView();
}

void TFrame::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  auto* w = dynamic_cast<TWindow*>(Owner);
  if (!w || event.What != evMouseDown) return;
  TPoint m = MakeLocal(event.Mouse.Where);
  bool active = State & sfActive;
  if (m.Y == 0) {
    if (active && (w->Flags & wfClose) && m.X >= 2 && m.X <= 4) {
      PutEvent(TEvent::Command(cmClose, w));
      ClearEvent(event);
      return;
    }
    if ((w->Flags & wfZoom) &&
        (event.Mouse.Double || (active && m.X >= Size.X - 5 && m.X <= Size.X - 3))) {
      PutEvent(TEvent::Command(cmZoom, w));
      ClearEvent(event);
      return;
    }
    if (w->Flags & wfMove) {
      TPoint min, max;
      w->SizeLimits(min, max);
      w->DragView(event, w->DragMode | dmDragMove, w->Owner->GetExtent(), min, max);
      ClearEvent(event);
    }
  } else if (active && (w->Flags & wfGrow) && m.X >= Size.X - 2 && m.Y == Size.Y - 1) {
    TPoint min, max;
    w->SizeLimits(min, max);
    w->DragView(event, w->DragMode | dmDragGrow, w->Owner->GetExtent(), min, max);
    ClearEvent(event);
  }
}
