/*
 * Lays out numbered items column by column and keeps Focused and TopItem in step with the scroll
 * bars. Keys, mouse and wheel each work out a target item that may be out of range, and
 * FocusItemNum clamps it before FocusItem scrolls. The vertical bar's value is the focused item,
 * not the top one, so moving the bar moves the focus through HandleBroadcast.
 */
#include "tv/dialogs/ListViewer.h"

#include <algorithm>

#include "tv/Group.h"
#include "tv/ScrollBar.h"

namespace {
constexpr uint8_t Divider = 0xB3;  // │
constexpr int WheelLines = 3;
}  // namespace

TListViewer::TListViewer(const TRect& bounds, int numCols, TScrollBar* hScrollBar,
                         TScrollBar* vScrollBar)
    : TView(bounds), HScrollBar(hScrollBar), VScrollBar(vScrollBar), NumCols(std::max(1, numCols)) {
  Options |= ofFirstClick | ofSelectable;
  EventMask |= evBroadcast | evMouseWheel;
  if (VScrollBar) {
    // With several columns, the arrow step of the bar is a whole column of Size.Y items.
    if (NumCols == 1)
      VScrollBar->SetStep(std::max(1, Size.Y - 1), 1);
    else
      VScrollBar->SetStep(std::max(1, Size.Y * NumCols), std::max(1, Size.Y));
  }
  if (HScrollBar) HScrollBar->SetStep(std::max(1, Size.X / NumCols), 1);
}

TPalette TListViewer::GetPalette() const {
  // Active normal, inactive normal, focused, selected, divider.
  static constexpr char Pal[] = "\x1A\x1A\x1B\x1C\x1D";
  return TPalette(Pal, 5);
}

void TListViewer::Draw() {
  bool active = GetState(sfSelected | sfActive);
  uint8_t normal = static_cast<uint8_t>(GetColor(active ? 1 : 2));
  uint8_t focusedColor = static_cast<uint8_t>(GetColor(3));
  uint8_t selected = static_cast<uint8_t>(GetColor(4));
  uint8_t divider = static_cast<uint8_t>(GetColor(5));
  int indent = HScrollBar ? HScrollBar->Value : 0;
  // Each column's width includes its divider. With Size.X 20 and two columns it is 11, so they
  // start at 0 and 11. A single column gets 21, which puts its divider outside the view, where it
  // is not drawn.
  int colWidth = Size.X / NumCols + 1;
  for (int i = 0; i < Size.Y; ++i) {
    TDrawBuffer b;
    for (int j = 0; j < NumCols; ++j) {
      // Items run down each column first: with Size.Y 5 and TopItem 10, row 2 of column 1 shows 5
      // + 2 + 10 = 17.
      int item = j * Size.Y + i + TopItem;
      int curCol = j * colWidth;
      uint8_t color;
      if (active && Focused == item && Range > 0) {
        color = focusedColor;
        SetCursor(curCol + 1, i);
      } else if (item < Range && IsSelected(item)) {
        color = selected;
      } else {
        color = normal;
      }
      b.MoveChar(curCol, ' ', color, colWidth);
      if (item < Range) {
        // The text is requested with the scrolled-off part included, since indent characters are
        // cut from its front below.
        std::string text = GetText(item, colWidth + indent);
        if (static_cast<int>(text.size()) > indent) {
          std::string_view part = std::string_view(text).substr(
              static_cast<size_t>(indent), static_cast<size_t>(std::max(0, colWidth - 2)));
          b.MoveStr(curCol + 1, part, color);
        }
      } else if (i == 0 && j == 0) {
        b.MoveStr(curCol + 1, "<empty>", static_cast<uint8_t>(GetColor(1)));
      }
      if (j < NumCols - 1 || curCol + colWidth - 1 < Size.X)
        b.MoveChar(curCol + colWidth - 1, Divider, divider, 1);
    }
    WriteLine(0, i, Size.X, 1, b);
  }
}

void TListViewer::FocusItem(int item) {
  // Set before the bar is moved: HandleBroadcast compares the bar's value with Focused, and the
  // match keeps a change notice from focusing the item again.
  Focused = item;
  if (VScrollBar)
    VScrollBar->SetValue(item);
  else
    DrawView();
  int page = std::max(1, Size.Y);
  // One column scrolls just far enough: with 5 rows, item 7 below the view gives TopItem 3.
  // Several columns scroll by whole columns: with 3 columns of 5, item 17 gives 17 - 2 - 10 = 5,
  // so items 5 to 19 are shown.
  if (item < TopItem) {
    TopItem = NumCols == 1 ? item : item - item % page;
  } else if (item >= TopItem + page * NumCols) {
    TopItem = NumCols == 1 ? item - page + 1 : item - item % page - page * (NumCols - 1);
  }
  if (TopItem < 0) TopItem = 0;
  DrawView();
}

void TListViewer::FocusItemNum(int item) {
  if (Range <= 0) return;
  FocusItem(std::clamp(item, 0, Range - 1));
}

void TListViewer::SelectItem(int /*item*/) {
  Message(Owner, evBroadcast, cmListItemSelected, this);
}

// Focused is pulled into the new range before TopItem and the bar are derived from it. An empty
// list leaves it at 0, so Focused < Range has to be tested before an item is used.
void TListViewer::SetRange(int range) {
  Range = std::max(0, range);
  if (Focused >= Range) Focused = std::max(0, Range - 1);
  if (TopItem > Focused) TopItem = Focused;
  if (VScrollBar)
    VScrollBar->SetParams(Focused, 0, std::max(0, Range - 1), VScrollBar->PgStep,
                          VScrollBar->ArStep);
  DrawView();
}

void TListViewer::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  if (state & (sfSelected | sfActive | sfVisible)) {
    // The bars are shown only while the list is both active and visible.
    bool show = GetState(sfActive) && GetState(sfVisible);
    for (TScrollBar* bar : {HScrollBar, VScrollBar}) {
      if (!bar) continue;
      if (show)
        bar->Show();
      else
        bar->Hide();
    }
    DrawView();
  }
}

void TListViewer::ChangeBounds(const TRect& bounds) {
  TView::ChangeBounds(bounds);
  if (HScrollBar) HScrollBar->SetStep(std::max(1, Size.X / NumCols), HScrollBar->ArStep);
  if (VScrollBar) VScrollBar->SetStep(std::max(1, Size.Y), VScrollBar->ArStep);
}

// Reverses the layout of Draw. The result can lie past the last item, for example on a blank row.
int TListViewer::ItemAt(TPoint local) const {
  int colWidth = Size.X / NumCols + 1;
  return local.Y + Size.Y * (local.X / colWidth) + TopItem;
}

void TListViewer::TrackMouse(TEvent& event) {
  // Read now because MouseEvent replaces the event during the loop.
  bool isDouble = event.Mouse.Double;
  int newItem = ItemAt(MakeLocal(event.Mouse.Where));
  // Dragging focuses the item under the pointer; beyond the edges the
  // list scrolls one item per auto-repeat.
  do {
    if (MouseInView(event.Mouse.Where))
      newItem = ItemAt(MakeLocal(event.Mouse.Where));
    else if (event.What == evMouseAuto)
      newItem = ItemBeyond(MakeLocal(event.Mouse.Where));
    if (newItem != Focused) FocusItemNum(newItem);
  } while (MouseEvent(event, evMouseMove | evMouseAuto));
  FocusItemNum(newItem);
  if (isDouble && Focused < Range) SelectItem(Focused);
}

// Steps count from the focused item, so each repeat moves on from the last. With several columns,
// leaving sideways moves by Size.Y, one column.
int TListViewer::ItemBeyond(TPoint p) const {
  if (NumCols == 1) return p.Y < 0 ? Focused - 1 : Focused + 1;
  if (p.X < 0) return Focused - Size.Y;
  if (p.X >= Size.X) return Focused + Size.Y;
  return p.Y < 0 ? Focused - 1 : Focused + 1;
}

// Targets are not clamped here. Left and Right yield nothing in a single column, so HandleEvent
// leaves those keys unclaimed.
std::optional<int> TListViewer::KeyTarget(uint16_t keyCode) const {
  const int page = std::max(1, Size.Y);
  switch (keyCode) {
    case kbUp:
      return Focused - 1;
    case kbDown:
      return Focused + 1;
    case kbRight:
      if (NumCols <= 1) return std::nullopt;
      return Focused + page;
    case kbLeft:
      if (NumCols <= 1) return std::nullopt;
      return Focused - page;
    case kbPgDn:
      return Focused + page * NumCols;
    case kbPgUp:
      return Focused - page * NumCols;
    // Home and End stay within the visible page: with TopItem 10 and two columns of 5, End goes to
    // 19. The Ctrl+Page keys reach the ends of the list.
    case kbHome:
      return TopItem;
    case kbEnd:
      return TopItem + page * NumCols - 1;
    case kbCtrlPgDn:
      return Range - 1;
    case kbCtrlPgUp:
      return 0;
    default:
      return std::nullopt;
  }
}

void TListViewer::HandleBroadcast(const TEvent& event) {
  if (event.Message.Command == cmScrollBarClicked &&
      (event.Message.InfoPtr == HScrollBar || event.Message.InfoPtr == VScrollBar)) {
    Select();
  } else if (event.Message.Command == cmScrollBarChanged) {
    if (VScrollBar && event.Message.InfoPtr == VScrollBar) {
      // Skips the echo of a bar move that FocusItem itself made.
      if (VScrollBar->Value != Focused) FocusItemNum(VScrollBar->Value);
      DrawView();
    } else if (HScrollBar && event.Message.InfoPtr == HScrollBar) {
      DrawView();
    }
  }
}

void TListViewer::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What == evMouseDown) {
    TrackMouse(event);
    ClearEvent(event);
  } else if (event.What == evMouseWheel) {
    if (event.Mouse.Wheel & mwUp)
      FocusItemNum(Focused - WheelLines);
    else if (event.Mouse.Wheel & mwDown)
      FocusItemNum(Focused + WheelLines);
    ClearEvent(event);
  } else if (event.What == evKeyDown) {
    int newItem;
    // Space chooses the focused item without moving; in an empty list it falls through to
    // KeyTarget.
    if (event.KeyDown.CharCode() == ' ' && Focused < Range) {
      SelectItem(Focused);
      newItem = Focused;
    } else if (std::optional<int> target = KeyTarget(event.KeyDown.KeyCode)) {
      newItem = *target;
    } else {
      return;
    }
    FocusItemNum(newItem);
    DrawView();
    ClearEvent(event);
  } else if (event.What == evBroadcast && (Options & ofSelectable)) {
    HandleBroadcast(event);
  }
}
