/*
 * Keeps the background behind the windows, switches between windows on cmNext and cmPrev, and lays
 * them out. Tile and Cascade collect the visible views marked ofTileable and give each new bounds
 * through Locate. Index 0 is the back of the order, so Tile collects from the front and Cascade
 * from the back.
 */
#include "tv/DeskTop.h"

#include <cmath>

#include "tv/Background.h"
#include "tv/Window.h"

TDeskTop::TDeskTop(const TRect& bounds) : TGroup(bounds) {
  GrowMode = gfGrowHiX | gfGrowHiY;
  TRect r = GetExtent();
  Background = Insert(std::make_unique<TBackground>(r, Framework.DefaultBkgrnd));
}

namespace {
bool Tileable(const TView* v) { return (v->Options & ofTileable) && (v->State & sfVisible); }
}  // namespace

bool TDeskTop::CanTile() const { return FirstThat(Tileable) != nullptr; }

void TDeskTop::HandleEvent(TEvent& event) {
  // The views inside get the event first; a command they have cleared no longer passes the test
  // below.
  TGroup::HandleEvent(event);
  if (event.What != evCommand) return;
  switch (event.Message.Command) {
    case cmNext: {
      // The active window goes behind the others; the next one comes up.
      if (Current && Current != Background && Valid(cmReleasedFocus)) {
        TView* old = Current;
        PutInFrontOf(old, Background);
        TView* front = FirstMatch(sfVisible, ofSelectable);
        if (front) front->Select();
      }
      ClearEvent(event);
      break;
    }
    case cmPrev: {
      if (Valid(cmReleasedFocus)) {
        // Searching from the back finds the window that cmNext sent there last, so cmPrev reverses
        // cmNext.
        for (size_t i = 0; i < Count(); ++i) {
          TView* v = At(i);
          if (v != Background && (v->Options & ofSelectable) && (v->State & sfVisible)) {
            MoveToFront(v);
            v->Select();
            break;
          }
        }
      }
      ClearEvent(event);
      break;
    }
    default:
      break;
  }
}

void TDeskTop::Tile(const TRect& area) {
  std::vector<TView*> windows;
  for (size_t i = Count(); i-- > 0;)
    if (Tileable(At(i))) windows.push_back(At(i));
  int n = static_cast<int>(windows.size());
  if (n == 0) return;
  // Columns are filled from top to bottom and the last one takes what is left: 5 windows give 3
  // columns and 2 rows, so the columns hold 2, 2 and 1, and the single window gets the full
  // height.
  int cols = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
  int rows = (n + cols - 1) / cols;
  int width = area.Width(), height = area.Height();
  for (int k = 0; k < n; ++k) {
    int col = k / rows;
    int inCol = (col == cols - 1) ? n - rows * (cols - 1) : rows;
    if (inCol <= 0) inCol = 1;
    int row = k % rows;
    // Multiplying before dividing makes neighbours share an edge and leaves no gap: 80 cells in 3
    // columns have edges at 0, 26, 53 and 80.
    TRect r(area.A.X + col * width / cols, area.A.Y + row * height / inCol,
            area.A.X + (col + 1) * width / cols, area.A.Y + (row + 1) * height / inCol);
    windows[static_cast<size_t>(k)]->Locate(r);
  }
}

void TDeskTop::Cascade(const TRect& area) {
  std::vector<TView*> windows;
  for (size_t i = 0; i < Count(); ++i)
    if (Tileable(At(i))) windows.push_back(At(i));
  int n = static_cast<int>(windows.size());
  for (int k = 0; k < n; ++k) {
    TRect r = area;
    r.A.X += k;
    r.A.Y += k;
    // The bottom right corner stays fixed while the top left moves in by one cell a window. In an
    // area of 80 by 23, windows from k = 18 on would be lower than 6 rows, so they are all put at
    // 16 by 6 in the corner.
    if (r.Width() < 16 || r.Height() < 6) r.A = {area.B.X - 16, area.B.Y - 6};
    windows[static_cast<size_t>(k)]->Locate(r);
  }
}
