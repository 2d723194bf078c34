/*
 * Draws a window's border with its title, number and icons, and turns mouse presses on it into
 * close and zoom commands or into a drag that moves or resizes the window. Draw builds the rows in
 * a TDrawBuffer, and TPaneLines adds the lines around framed views before they are written.
 * HandleEvent tests the columns where Draw puts the icons and the resize corner, so the two must
 * be changed together.
 */
#include "tv/Frame.h"

#include <vector>

#include "tv/Window.h"

namespace {
// Code page 866 box characters.
constexpr uint8_t SingleH = 0xC4, SingleV = 0xB3, SingleTL = 0xDA, SingleTR = 0xBF, SingleBL = 0xC0,
                  SingleBR = 0xD9;
constexpr uint8_t DoubleH = 0xCD, DoubleV = 0xBA, DoubleTL = 0xC9, DoubleTR = 0xBB, DoubleBL = 0xC8,
                  DoubleBR = 0xBC;
constexpr uint8_t CloseIcon = 0xFE, ZoomIcon = 0x18, UnzoomIcon = 0x12;

// The single lines around the framed views of a window, as the directions in
// which each cell's line goes on.
enum : uint8_t { goLeft = 1, goRight = 2, goUp = 4, goDown = 8 };

// The direction bits of all views are combined cell by cell, so lines that meet or cross become
// the right junction when drawn.
class TPaneLines {
 public:
  TPaneLines() = default;
  TPaneLines(const TGroup& window, TPoint size)
      : Size(size), Cells(static_cast<size_t>(size.X * size.Y), 0) {
    window.ForEach([&](TView* v) {
      if (!(v->Options & ofFramed) || !(v->State & sfVisible)) return;
      const TRect r = v->GetBounds();
      // The lines run just outside the view, B being already one past its last cell. Level views
      // at columns 1..10 and 11..20 (ends excluded) share column 10, whose top cell gets left,
      // right and down and becomes 0xC2.
      Line(r.A.X - 1, r.A.Y - 1, r.B.X, r.A.Y - 1);
      Line(r.A.X - 1, r.B.Y, r.B.X, r.B.Y);
      Line(r.A.X - 1, r.A.Y - 1, r.A.X - 1, r.B.Y);
      Line(r.B.X, r.A.Y - 1, r.B.X, r.B.Y);
      Any = true;
    });
  }
  bool Any = false;

  // Puts the lines of row y into b: box characters inside, junctions where a
  // line meets the window's edge.
  void Draw(TDrawBuffer& b, int y, bool doubleEdge) const {
    const int w = Size.X, h = Size.Y;
    for (int x = 0; x < w; ++x) {
      const uint8_t d = At(x, y);
      if (!d) continue;
      const bool left = x == 0, right = x == w - 1, top = y == 0, bottom = y == h - 1;
      if ((left || right) && (top || bottom)) continue;
      if (left) {
        // A junction needs a line that runs inwards; one lying along the edge leaves it unchanged.
        if (d & goRight) b.PutChar(x, doubleEdge ? 0xC7 : 0xC3);
      } else if (right) {
        if (d & goLeft) b.PutChar(x, doubleEdge ? 0xB6 : 0xB4);
      } else if (top || bottom) {
        // Only on the edge's own line, never over the title or the icons.
        const uint8_t edge = doubleEdge ? DoubleH : SingleH;
        if (b[x].Char == edge && (d & (top ? goDown : goUp)))
          b.PutChar(x, top ? (doubleEdge ? 0xD1 : 0xC2) : (doubleEdge ? 0xCF : 0xC1));
      } else {
        b.PutChar(x, Glyph(d));
      }
    }
  }

 private:
  size_t Index(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(Size.X) + static_cast<size_t>(x);
  }
  uint8_t At(int x, int y) const { return Cells[Index(x, y)]; }
  void Mark(int x, int y, uint8_t d) {
    // A view that touches the window's edge has lines outside the window; those cells are dropped.
    if (x >= 0 && y >= 0 && x < Size.X && y < Size.Y) Cells[Index(x, y)] |= d;
  }
  // A horizontal or vertical line from (x1,y1) to (x2,y2), both ends included.
  void Line(int x1, int y1, int x2, int y2) {
    // The ends must share a row or a column and come in ascending order, as the loop stops only at
    // (x2, y2). From x 2 to 5, cell 2 gets goRight, 3 and 4 get both directions, and 5 gets
    // goLeft.
    for (int x = x1, y = y1;; x += (x2 > x1), y += (y2 > y1)) {
      uint8_t d = 0;
      if (y1 == y2) d |= (x > x1 ? goLeft : 0) | (x < x2 ? goRight : 0);
      if (x1 == x2) d |= (y > y1 ? goUp : 0) | (y < y2 ? goDown : 0);
      Mark(x, y, d);
      if (x == x2 && y == y2) break;
    }
  }
  static uint8_t Glyph(uint8_t d) {
    const bool h = d & (goLeft | goRight), v = d & (goUp | goDown);
    // Bits on one axis only, even the single bit of a line's end, give a plain line.
    if (!v) return SingleH;
    if (!h) return SingleV;
    switch (d) {
      case goRight | goDown:
        return SingleTL;
      case goLeft | goDown:
        return SingleTR;
      case goRight | goUp:
        return SingleBL;
      case goLeft | goUp:
        return SingleBR;
      case goLeft | goRight | goDown:
        return 0xC2;
      case goLeft | goRight | goUp:
        return 0xC1;
      case goUp | goDown | goRight:
        return 0xC3;
      case goUp | goDown | goLeft:
        return 0xB4;
      default:
        return 0xC5;
    }
  }
  TPoint Size{};
  std::vector<uint8_t> Cells;
};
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
  // During a drag an active window shows the passive frame colour and single lines, but keeps its
  // active title colour.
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
      // A title that is too long keeps its end. At width 30 the room is 20, so a cut title takes
      // columns 5 to 24 with blanks at 4 and 25, where the icons' brackets may then be drawn.
      if (static_cast<int>(title.size()) > room)
        title = title.substr(title.size() - static_cast<size_t>(room));
      int len = static_cast<int>(title.size()) + 2;
      int at = (width - len) / 2;
      b.MoveChar(at, ' ', titleAttr, 1);
      b.MoveStr(at + 1, title, titleAttr);
      b.MoveChar(at + len - 1, ' ', titleAttr, 1);
    }
    if (w->Number > 0 && w->Number < 10 && width > 8) {
      // At width 30 the digit stands in column 27, or in 23 when the zoom icon needs 25 to 27.
      // Dragging is not tested, so the digit stays put while the icons are hidden.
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
  // Built anew for each drawing, so it follows views that were moved or hidden. It is drawn after
  // the title and icons, because its test for the edge character is what spares them.
  const TPaneLines panes = Owner ? TPaneLines(*Owner, Size) : TPaneLines();
  if (panes.Any) panes.Draw(b, 0, dbl);
  WriteLine(0, 0, width, 1, b);

  // Sides, with the interior cleared.
  b.MoveChar(0, ' ', frameAttr, width);
  b.PutChar(0, v);
  b.PutChar(width - 1, v);
  if (panes.Any) {
    for (int y = 1; y < Size.Y - 1; ++y) {
      TDrawBuffer row = b;
      panes.Draw(row, y, dbl);
      WriteLine(0, y, width, 1, row);
    }
  } else {
    WriteLine(0, 1, width, Size.Y - 2, b);
  }

  // Bottom row; the corner shows where an active window can be resized.
  b.MoveChar(0, h, frameAttr, width);
  b.PutChar(0, dbl ? DoubleBL : SingleBL);
  b.PutChar(width - 1, dbl ? DoubleBR : SingleBR);
  if (w && active && !dragging && (w->Flags & wfGrow)) {
    // The two cells match the columns HandleEvent accepts for resizing. Their single line differs
    // from the double edge, so no pane junction replaces it.
    b.MoveChar(width - 2, SingleH, iconAttr, 1);
    b.MoveChar(width - 1, SingleBR, iconAttr, 1);
  }
  if (panes.Any) panes.Draw(b, Size.Y - 1, dbl);
  WriteLine(0, Size.Y - 1, width, 1, b);
}

void TFrame::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  if (state & (sfActive | sfDragging)) DrawView();
}

void TFrame::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  // Only a press concerns the frame; broadcasts pass by every window's.
  if (event.What != evMouseDown) return;
  auto* w = dynamic_cast<TWindow*>(Owner);
  if (!w) return;
  TPoint m = MakeLocal(event.Mouse.Where);
  bool active = State & sfActive;
  if (m.Y == 0) {
    // Tested before the double click, so a double click on the close icon closes the window and
    // does not zoom it.
    if (active && (w->Flags & wfClose) && m.X >= 2 && m.X <= 4) {
      PutEvent(TEvent::Command(cmClose, w));
      ClearEvent(event);
      return;
    }
    // A double click zooms from anywhere else on the top row, even in a passive window; a single
    // one must hit the icon of an active window.
    if ((w->Flags & wfZoom) &&
        (event.Mouse.Double || (active && m.X >= Size.X - 5 && m.X <= Size.X - 3))) {
      PutEvent(TEvent::Command(cmZoom, w));
      ClearEvent(event);
      return;
    }
    if (w->Flags & wfMove) {
      TPoint min, max;
      w->SizeLimits(min, max);
      // Reached by any other press on the top row, in a passive window too, whereas resizing needs
      // an active one.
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
