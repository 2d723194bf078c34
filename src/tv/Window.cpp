/*
 * Runs a framed group of subviews that can be dragged, zoomed, closed and picked by number.
 * HandleEvent lets the group act first and then turns what is left into calls to DragView, Close,
 * Zoom, FocusNext or Select, with Flags deciding whether the resize, close and zoom commands
 * count. SizeLimits feeds both dragging and zooming, and ZoomRect keeps the earlier bounds from
 * one Zoom to the next.
 */
#include "tv/Window.h"

#include <algorithm>

#include "tv/Frame.h"
#include "tv/Program.h"
#include "tv/ScrollBar.h"

TWindow::TWindow(const TRect& bounds, std::string title, int16_t number)
    : TGroup(bounds), Number(number), Title(std::move(title)) {
  State |= sfShadow;
  Options |= ofSelectable | ofTopSelect;
  GrowMode = gfGrowAll | gfGrowRel;
  ZoomRect = GetBounds();
  // The group owns the frame and Frame only points to it. During construction the virtual call
  // reaches TWindow::InitFrame, not an override in a derived class.
  Frame = Insert(InitFrame(GetExtent()));
}

std::unique_ptr<TFrame> TWindow::InitFrame(const TRect& bounds) {
  return std::make_unique<TFrame>(bounds);
}

TPalette TWindow::GetPalette() const {
  static const char blue[] = "\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F";
  static const char cyan[] = "\x10\x11\x12\x13\x14\x15\x16\x17";
  static const char gray[] = "\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F";
  switch (Palette) {
    case wpCyanWindow:
      return {cyan, 8};
    case wpGrayWindow:
      return {gray, 8};
    default:
      return {blue, 8};
  }
}

const std::string& TWindow::GetTitle(int16_t) const { return Title; }

void TWindow::Close() {
  if (!Valid(cmClose)) return;
  if (Owner) {
    // Remove hands over ownership while HandleEvent may still be running in this object, so
    // DestroyLater takes it. Without an Application the window is destroyed at the end of this
    // block.
    std::unique_ptr<TView> self = Owner->Remove(this);
    if (Application) Application->DestroyLater(std::move(self));
  }
}

void TWindow::Zoom() {
  TPoint min, max;
  SizeLimits(min, max);
  // Only the size tells whether the window is zoomed. With max 80x25, a 40x10 window at (5,3)
  // saves (5,3)-(45,13) and fills the area; the next call finds Size equal to max and returns
  // there.
  if (Size != max) {
    ZoomRect = GetBounds();
    Locate(TRect(0, 0, max.X, max.Y));
  } else {
    Locate(ZoomRect);
  }
}

void TWindow::SizeLimits(TPoint& min, TPoint& max) {
  TView::SizeLimits(min, max);
  min = {16, 6};
}

void TWindow::CalcBounds(TRect& bounds, TPoint delta) {
  TView::CalcBounds(bounds, delta);
  if (!Owner) return;
  const TPoint s = Owner->Size;
  const int w = bounds.B.X - bounds.A.X, h = bounds.B.Y - bounds.A.Y;
  int x = bounds.A.X, y = bounds.A.Y;
  if (GrowMode != 0) {
    // Scaled down to a tiny screen, a window may come out beyond the edge; its
    // top left corner is kept inside, or it would never be seen again.
    if (x >= s.X) x = std::max(0, s.X - w);
    // With 25 rows, a window 10 high at y = 30 moves to 15; one 30 high goes to 0.
    if (y >= s.Y) y = std::max(0, s.Y - h);
    bounds.Move(x - bounds.A.X, y - bounds.A.Y);
    return;
  }
  // A window of fixed place (a dialog) is kept on a smaller screen as far as it
  // fits, its top left corner first; a centred one is centred again.
  if (Options & ofCenterX) x = (s.X - w) / 2;
  if (Options & ofCenterY) y = (s.Y - h) / 2;
  // The outer max wins. On 40 columns, x = 20 becomes 10 for a width of 30, but 0 for a width of
  // 50, which then sticks out on the right.
  x = std::max(0, std::min(x, s.X - w));
  y = std::max(0, std::min(y, s.Y - h));
  bounds.Move(x - bounds.A.X, y - bounds.A.Y);
}

void TWindow::HandleEvent(TEvent& event) {
  TGroup::HandleEvent(event);
  if (event.What == evCommand) {
    uint16_t cmd = event.Message.Command;
    // A command without InfoPtr is meant for whichever window receives it; one naming another
    // window is left alone.
    bool forMe = !event.Message.InfoPtr || event.Message.InfoPtr == this;
    if (cmd == cmResize && (Flags & (wfMove | wfGrow)) && Owner) {
      TPoint min, max;
      SizeLimits(min, max);
      // DragView goes on using this event, so the command is cleared beforehand and whatever
      // dragging leaves in it afterwards.
      ClearEvent(event);
      DragView(event, DragMode | (Flags & (wfMove | wfGrow)), Owner->GetExtent(), min, max);
      ClearEvent(event);
    } else if (cmd == cmClose && (Flags & wfClose) && forMe) {
      ClearEvent(event);
      if (State & sfModal)
        PutEvent(TEvent::Command(cmCancel));
      else
        Close();  // may destroy this window (later): touch nothing after it
      return;
    } else if (cmd == cmZoom && (Flags & wfZoom) && forMe) {
      ClearEvent(event);
      Zoom();
    }
  } else if (event.What == evKeyDown) {
    if (event.KeyDown.KeyCode == kbTab) {
      FocusNext(true);
      ClearEvent(event);
    } else if (event.KeyDown.KeyCode == kbShiftTab) {
      FocusNext(false);
      ClearEvent(event);
    }
  } else if (event.What == evBroadcast && event.Message.Command == cmSelectWindowNum &&
             event.Message.InfoInt == Number && (Options & ofSelectable) && (State & sfVisible)) {
    Select();
    ClearEvent(event);
  }
}

void TWindow::SetState(uint16_t state, bool enable) {
  TGroup::SetState(state, enable);
  // The nested call carries sfActive without sfSelected, so it goes no deeper than one level.
  if (state & sfSelected) SetState(sfActive, enable);
}

TScrollBar* TWindow::StandardScrollBar(uint16_t options) {
  TRect r = GetExtent();
  // Both bars lie on the frame and leave its corners free: in a 40x10 window the vertical one is
  // (39,1)-(40,9), the horizontal one (2,9)-(38,10).
  TRect b = (options & sbVertical) ? TRect(r.B.X - 1, r.A.Y + 1, r.B.X, r.B.Y - 1)
                                   : TRect(r.A.X + 2, r.B.Y - 1, r.B.X - 2, r.B.Y);
  auto bar = std::make_unique<TScrollBar>(b);
  if (options & sbHandleKeyboard) bar->Options |= ofPostProcess;
  return Insert(std::move(bar));
}
