/*
 * Shows generated help lines in a read-only window. The scroll bar alone holds the position: keys
 * and the wheel move the bar, its broadcast makes the view redraw, and drawing starts at the bar's
 * value. HelpCommand brings an open window forward or gathers fresh lines for a new one.
 */
#include "app/HelpWindow.h"

#include <algorithm>

#include "app/HelpText.h"
#include "tv/DeskTop.h"
#include "tv/Program.h"
#include "tv/ScrollBar.h"
#include "tv/menus/MenuBar.h"
#include "tv/menus/StatusLine.h"

namespace {
constexpr uint8_t NormalColor = 6;  // the window's text
}

THelpView::THelpView(const TRect& bounds, TScrollBar* bar, std::vector<std::string> lines)
    : TView(bounds), Lines(std::move(lines)), Bar(bar) {
  Options |= ofSelectable;
  EventMask |= evBroadcast | evMouseWheel;
  GrowMode = gfGrowHiX | gfGrowHiY;
  SetLimits();
}

int THelpView::Top() const { return Bar ? Bar->Value : 0; }

// The largest value puts the last line on the bottom row: 100 lines in 20 rows give 0 to 80. A
// page moves 19, so one line stays in view, and a text shorter than the view gives 0.
void THelpView::SetLimits() {
  if (!Bar) return;
  const int lines = static_cast<int>(Lines.size());
  Bar->SetParams(Bar->Value, 0, std::max(0, lines - Size.Y), std::max(1, Size.Y - 1), 1);
}

// The limits depend on the height, so they are set after the base class has stored the new size.
void THelpView::ChangeBounds(const TRect& bounds) {
  TView::ChangeBounds(bounds);
  SetLimits();
}

void THelpView::Draw() {
  const uint8_t color = MapColor(NormalColor);
  TDrawBuffer b;
  for (int y = 0; y < Size.Y; ++y) {
    b.MoveChar(0, ' ', color, Size.X);
    const size_t line = static_cast<size_t>(Top()) + static_cast<size_t>(y);
    // Rows past the end of a short text stay blank.
    if (line < Lines.size()) b.MoveStr(1, Lines[line], color);
    WriteLine(0, y, Size.X, 1, b);
  }
}

void THelpView::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (!Bar) return;
  // Other scroll bars broadcast the same command, so the sender is compared with this view's bar.
  if (event.What == evBroadcast && event.Message.Command == cmScrollBarChanged &&
      event.Message.InfoPtr == Bar) {
    DrawView();
  } else if (event.What == evMouseWheel) {
    Bar->HandleEvent(event);
  } else if (event.What == evKeyDown) {
    // The bar takes the arrows and pages; the ends are the view's.
    const uint16_t key = event.KeyDown.KeyCode;
    if (key == kbHome || key == kbEnd) {
      Bar->SetValue(key == kbHome ? Bar->Min : Bar->Max);
      ClearEvent(event);
    }
  }
}

THelpWindow::THelpWindow(const TRect& bounds, std::vector<std::string> lines)
    : TWindow(bounds, "Help", wnNoNumber) {
  Palette = wpCyanWindow;
  // The bar must exist before the view, whose constructor sets the bar's limits.
  TScrollBar* bar = StandardScrollBar(sbVertical | sbHandleKeyboard);
  TRect inner = GetExtent();
  inner.Grow(-1, -1);
  View = Make<THelpView>(inner, bar, std::move(lines));
}

void THelpWindow::HandleEvent(TEvent& event) {
  if (event.What == evKeyDown && event.KeyDown.KeyCode == kbEsc) {
    // The event is cleared first and nothing of the window is touched after Close, which may
    // destroy it.
    ClearEvent(event);
    Close();
    return;
  }
  TWindow::HandleEvent(event);
}

void HelpCommand() {
  if (!Application || !Application->DeskTop) return;
  TDeskTop& desk = *Application->DeskTop;
  if (TView* open = desk.FirstThat([](TView* v) { return dynamic_cast<THelpWindow*>(v); })) {
    open->Select();
    return;
  }
  // An empty menu or key list stands in when the application has no bar or status line of these
  // types.
  TMenu none;
  auto* bar = dynamic_cast<TMenuBar*>(Application->MenuBar);
  auto* status = dynamic_cast<TStatusLine*>(Application->StatusLine);
  static const std::vector<TStatusItem> noKeys;
  std::vector<std::string> lines =
      HelpLines(bar ? bar->Items : none, status ? status->Items() : noKeys);
  Application->InsertWindow(std::make_unique<THelpWindow>(desk.GetExtent(), std::move(lines)));
}
