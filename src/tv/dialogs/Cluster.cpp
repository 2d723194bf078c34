#include "tv/dialogs/Cluster.h"

#include <cstring>

#include "tv/Group.h"

namespace {
// Normal, selected, shortcut, shortcut while selected, disabled.
constexpr char kClusterPalette[] = "\x10\x11\x12\x12\x1F";
}  // namespace

TCluster::TCluster(const TRect& bounds, std::vector<std::string> strings)
    : TView(bounds), Strings(std::move(strings)) {
  // Pre- and post-processing let the cluster see hot keys while another view has the focus;
  // ofFirstClick lets the click that selects it also act on an item.
  Options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
  State |= sfCursorVis;
  SetCursor(2, 0);
}

TPalette TCluster::GetPalette() const { return TPalette(kClusterPalette, 5); }

bool TCluster::ButtonState(int item) const {
  if (State & sfDisabled) return false;
  // The mask has no bit for items from 32 up, so they count as enabled; a negative item never
  // does.
  if (item < 0 || item >= 32) return item >= 0;
  return (EnableMask >> item) & 1;
}

// Each set bit of mask names an item: mask 0x6 with enable false disables items 1 and 2 and leaves
// the rest alone.
void TCluster::SetButtonState(uint32_t mask, bool enable) {
  EnableMask = enable ? (EnableMask | mask) : (EnableMask & ~mask);
  DrawView();
}

// The record must have room for four bytes; memcpy spares it any alignment demand.
void TCluster::GetData(void* rec) { std::memcpy(rec, &Value, sizeof Value); }

void TCluster::SetData(const void* rec) {
  std::memcpy(&Value, rec, sizeof Value);
  DrawView();
}

void TCluster::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  // DrawBox picks colours from the focus and disabled flags, so a change there must repaint.
  if (state & (sfSelected | sfFocused | sfDisabled)) DrawView();
}

int TCluster::Row(int item) const { return Size.Y > 0 ? item % Size.Y : 0; }

// Walks all items up to this one, adding each finished column's widest label plus 6: five cells of
// icon and one of gap. With two rows and labels 4 and 7 wide, item 2 starts at 0 + 7 + 6 = 13.
// Indexes past the last item are allowed, which FindSel uses to find the right edge of the last
// column.
int TCluster::Column(int item) const {
  if (Size.Y <= 0 || item < Size.Y) return 0;
  int width = 0, col = -6;
  for (int i = 0; i <= item; ++i) {
    if (i % Size.Y == 0) {
      col += width + 6;
      width = 0;
    }
    if (i < Count()) width = std::max(width, CStrLen(Strings[static_cast<size_t>(i)]));
  }
  return col;
}

int TCluster::FindSel(TPoint p) const {
  if (!GetExtent().Contains(p) || Size.Y <= 0) return -1;
  // Steps i through the top items of the columns until the next column starts right of the point.
  // A point beyond the last column pushes i past the end and so gives -1.
  int i = 0;
  while (i + Size.Y < Count() + Size.Y && p.X >= Column(i + Size.Y)) i += Size.Y;
  int s = i + p.Y;
  return s < Count() ? s : -1;
}

void TCluster::DrawBox(std::string_view icon, std::string_view marker) {
  // The low byte colours plain text and the high byte the shortcut letter.
  const uint16_t cNorm = GetColor(0x0301);
  const uint16_t cSel = GetColor(0x0402);
  const uint16_t cDis = GetColor(0x0505);
  TDrawBuffer b;
  for (int y = 0; y < Size.Y; ++y) {
    b.MoveChar(0, ' ', static_cast<uint8_t>(cNorm), Size.X);
    for (int cur = y; cur < Count(); cur += Size.Y) {
      int col = Column(cur);
      if (col >= Size.X) break;
      uint16_t color = !ButtonState(cur)                     ? cDis
                       : (cur == Sel && (State & sfFocused)) ? cSel
                                                             : cNorm;
      // The fill reaches to the next column, or to the view's edge for the last one, so the whole
      // item shows its colour.
      int next = cur + Size.Y < Count() ? Column(cur + Size.Y) : Size.X;
      b.MoveChar(col, ' ', static_cast<uint8_t>(color), next - col);
      b.MoveStr(col, icon, static_cast<uint8_t>(color));
      size_t m = Mark(cur) ? 1 : 0;
      // Comes after the icon because it overwrites the icon's third cell; a marker too short for m
      // leaves the icon's own character.
      if (m < marker.size()) b.PutChar(col + 2, static_cast<uint8_t>(marker[m]));
      b.MoveCStr(col + static_cast<int>(icon.size()), Strings[static_cast<size_t>(cur)], color);
    }
    WriteLine(0, y, Size.X, 1, b);
  }
  SetCursor(Column(Sel) + 2, Row(Sel));
}

void TCluster::MoveSel(int item) {
  if (item < 0 || item >= Count()) return;
  Sel = item;
  // The hook runs before the redraw, so whatever an override changes in Value is painted at once.
  MovedTo(Sel);
  SetCursor(Column(Sel) + 2, Row(Sel));
  DrawView();
}

void TCluster::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (!(Options & ofSelectable) || Count() == 0) return;
  if (event.What == evMouseDown) {
    int i = FindSel(MakeLocal(event.Mouse.Where));
    if (i >= 0 && ButtonState(i)) MoveSel(i);
    while (MouseEvent(event, evMouseMove)) {
    }
    if (i >= 0 && FindSel(MakeLocal(event.Mouse.Where)) == Sel && ButtonState(Sel)) {
      Press(Sel);
      DrawView();
    }
    ClearEvent(event);
    return;
  }
  if (event.What != evKeyDown) return;
  const bool focused = (State & sfFocused) != 0;
  const int n = Count();
  auto step = [&](int from, int dir) {
    int s = from;
    do {
      s = (s + dir + n) % n;
    } while (!ButtonState(s) && s != from);
    return s;
  };
  switch (event.KeyDown.KeyCode) {
    case kbUp:
      if (!focused) return;
      MoveSel(step(Sel, -1));
      ClearEvent(event);
      return;
    case kbDown:
      if (!focused) return;
      MoveSel(step(Sel, 1));
      ClearEvent(event);
      return;
    case kbRight:
      if (!focused) return;
      // Along the row into the next column, or to the next row's first column.
      MoveSel(Sel + Size.Y < n ? Sel + Size.Y : (Row(Sel) + 1) % std::max(1, Size.Y) % n);
      ClearEvent(event);
      return;
    case kbLeft:
      if (!focused) return;
      if (Sel - Size.Y >= 0) {
        MoveSel(Sel - Size.Y);
      } else {
        int r = Row(Sel) - 1;
        if (r < 0) r = std::min(Size.Y, n) - 1;
        int s = r;
        while (s + Size.Y < n) s += Size.Y;
        MoveSel(s);
      }
      ClearEvent(event);
      return;
  }
  for (int i = 0; i < n; ++i) {
    const char c = HotKey(Strings[static_cast<size_t>(i)]);
    if (c == 0) continue;
    const bool alt = event.KeyDown.KeyCode == GetAltCode(c);
    const bool plain = (focused || (Owner && Owner->Phase == TPhase::PostProcess)) &&
                       IsHotKeyChar(event.KeyDown.CharCode(), c);
    if (alt || plain) {
      if (ButtonState(i) && Focus()) {
        MoveSel(i);
        Press(i);
        DrawView();
      }
      ClearEvent(event);
      return;
    }
  }
  if (focused && event.KeyDown.KeyCode == kbSpace && ButtonState(Sel)) {
    Press(Sel);
    DrawView();
    ClearEvent(event);
  }
}
