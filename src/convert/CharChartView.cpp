/*
 * Draws a byte map as 16 rows of 16 three-column cells and lets the mouse exchange two of its
 * entries. HandleEvent turns a double click and the drag after it into TrackAt calls, which move
 * the cursor, pick or swap, and then broadcast the position to the owner for the info line. Picked
 * carries a pick from one call to the next, while PickShown governs only its highlight.
 */
#include "convert/CharChartView.h"

#include <utility>

#include "convert/ConvertCommands.h"
#include "tv/Group.h"

namespace {
// The code of the cell at p: column 7, row 2 gives 7 / 3 + 16 * 2 = 34. All three columns of a
// cell give the same code.
int CodeAt(TPoint p) { return p.X / 3 + 16 * p.Y; }
}  // namespace

TCharChartView::TCharChartView(const TRect& bounds) : TView(bounds) {
  Options |= ofFramed;
  // Starts as the identity, each code mapped to itself.
  for (int c = 0; c < 256; ++c) Map[c] = static_cast<uint8_t>(c);
  BlockCursor();
}

void TCharChartView::Draw() {
  // A changed screen origin means the dialog has moved since the pick, which ends the highlight.
  if (PickShown && MakeGlobal({0, 0}) != PickOrigin) PickShown = false;
  uint8_t a = static_cast<uint8_t>(GetColor(6));
  auto mapped = static_cast<uint8_t>(a + 1);
  for (int y = 0; y < Size.Y; ++y) {
    TDrawBuffer b;
    b.MoveChar(0, ' ', a, Size.X);
    for (int k = 0; k < 16 && 3 * k < Size.X && y < 16; ++k) {
      int c = 16 * y + k;
      // PutChar, as code 0 is a glyph here too.
      b.PutChar(3 * k, static_cast<uint8_t>(c));
      b.PutChar(3 * k + 1, Map[c]);
      // Set after PutChar, so the mapped glyph differs in colour from the code's own glyph beside
      // it.
      b.PutAttribute(3 * k + 1, mapped);
    }
    // In the framework's error colour, as views show what is wrong or waiting.
    if (PickShown && PickPos.Y == y && PickPos.X < Size.X) b.PutAttribute(PickPos.X, MapColor(0));
    WriteLine(0, y, Size.X, 1, b);
  }
}

void TCharChartView::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  if (state & (sfActive | sfDragging)) PickShown = false;
}

void TCharChartView::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What != evMouseDown || !event.Mouse.Double) return;
  // The body runs before the first MouseEvent call, so the double click itself is tracked too.
  do {
    if (MouseInView(event.Mouse.Where)) TrackAt(MakeLocal(event.Mouse.Where));
  } while (MouseEvent(event, evMouseMove));
  ClearEvent(event);
}

void TCharChartView::TrackAt(TPoint local) {
  // Keeps the position within 16 cells of 3 columns and 16 rows, so CodeAt stays within 0..255 as
  // an index into Map.
  if (local.X < 0 || local.Y < 0 || local.X >= 48 || local.Y >= 16) return;
  SetCursor(local.X, local.Y);
  if (local.X % 3 == 1) {
    if (!Picked) {
      PickPos = local;
      Picked = true;
      PickShown = true;
      PickOrigin = MakeGlobal({0, 0});
    } else {
      // Exchanging two entries loses no target: a map that reaches every code once still does so
      // afterwards.
      std::swap(Map[CodeAt(PickPos)], Map[CodeAt(local)]);
      Picked = false;
      PickShown = false;
      Modified = true;
    }
    DrawView();
  }
  ReportPosition();
}

void TCharChartView::ReportPosition() {
  if (!Owner) return;
  // The left column reports the code itself, the middle one the code it becomes, the right one a
  // gap.
  switch (Cursor.X % 3) {
    case 0:
      Message(Owner, evBroadcast, convert::cmChartFocus, static_cast<int32_t>(CodeAt(Cursor)));
      break;
    case 1:
      Message(Owner, evBroadcast, convert::cmChartFocus, static_cast<int32_t>(Map[CodeAt(Cursor)]));
      break;
    default:
      Message(Owner, evBroadcast, convert::cmChartGap, nullptr);
      break;
  }
}
