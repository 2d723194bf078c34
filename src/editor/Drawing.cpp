// Drawing: rows of the text with the block highlighted, the deferral of
// updates during compound changes, scrolling, and the scroll bars,
// indicator and command states that follow each update.
#include "editor/IndicatorSink.h"
#include "editor/TextEditor.h"
#include "tv/ScrollBar.h"

TPalette TTextEditor::GetPalette() const {
  static const char palette[] = "\x06\x07\x09";
  return TPalette(palette, 3);
}

void TTextEditor::Draw() {
  // Only the rows the repaint needs: a typed key changes one.
  const TRect due = RepaintArea();
  if (due.Empty()) return;
  int32_t lineOffset = Text.RememberLine(ScrollPoint.Y);
  for (int32_t r = 0; r < due.A.Y; ++r) lineOffset = Text.NextLineOf(lineOffset);
  DrawRows(due.A.Y, due.B.Y - due.A.Y, lineOffset);
}

void TTextEditor::DrawRows(int32_t row, int32_t count, int32_t lineOffset) {
  const uint16_t colors = GetColor(0x0201);
  const int32_t width = std::min<int32_t>(Size.X, TDrawBuffer::MaxWidth);
  const int32_t first = std::max(0, ScrollPoint.X);
  TDrawBuffer cells;
  TDrawBuffer shown;
  // Column 256 and beyond are never shown, also in a view wider than that.
  const int32_t total = std::min<int32_t>(first + width, MaxLineWidth);
  for (int32_t r = 0; r < count; ++r) {
    FormatRow(&cells[0], lineOffset, total, colors);
    for (int32_t x = 0; x < width; ++x)
      shown[x] = first + x < total ? cells[first + x] : TScreenCell{' ', uint8_t(colors & 0xFF)};
    WriteLine(0, row + r, width, 1, shown);
    lineOffset = Text.NextLineOf(lineOffset);
  }
}

void TTextEditor::FormatRow(TScreenCell* cells, int32_t lineOffset, int32_t width,
                            uint16_t colors) const {
  const auto normal = static_cast<uint8_t>(colors);
  const auto block = static_cast<uint8_t>(colors >> 8);
  int32_t column = 0;
  int32_t p = lineOffset;
  uint8_t endColor = normal;
  // A text in a form shows its stand-ins as the characters they stand for.
  const auto standIns = static_cast<uint8_t>(FormStandIns(TextForm()));
  // The text's state in locals: the cells written could alias it.
  const TGapBuffer& text = Text.Gap();
  const auto* data = reinterpret_cast<const uint8_t*>(text.Buffer());
  const int32_t gap = text.GapOffset(), gapLength = text.GapLength();
  const int32_t length = text.TextLength();
  const int32_t blockStart = Text.BlockStart(), blockEnd = Text.BlockEnd();
  while (column < width) {
    if (p >= length) break;
    uint8_t ch = data[p < gap ? p : p + gapLength];
    uint8_t color = (p >= blockStart && p < blockEnd) ? block : normal;
    if (ch == '\r') {
      endColor = color;
      break;
    }
    if (ch == '\t') {
      int32_t stop = std::min((column | 7) + 1, width);
      while (column < stop) cells[column++] = {' ', color};
    } else {
      cells[column++] = {ch, color, standIns};
    }
    ++p;
  }
  while (column < width) cells[column++] = {' ', endColor};
}

void TTextEditor::LockUpdates() {
  if (LockDepth < UINT8_MAX) ++LockDepth;
}

void TTextEditor::UnlockUpdates() {
  if (LockDepth == 0) return;
  if (--LockDepth == 0) FlushUpdate();
}

void TTextEditor::FlushUpdate() {
  if (PendingUpdate == 0) return;
  const TPoint cursor = CursorPoint();
  SetCursor(cursor.X - ScrollPoint.X, cursor.Y - ScrollPoint.Y);
  if (PendingUpdate & upView)
    DrawView();
  else if (PendingUpdate & upLine)
    DrawView(TRect(0, ChangedFrom - ScrollPoint.Y, Size.X, ChangedTo - ScrollPoint.Y + 1));
  if (HorzScrollBar)
    HorzScrollBar->SetParams(ScrollPoint.X, 0, MaxLineWidth - std::max(Size.X, 1), Size.X / 2, 1);
  if (VertScrollBar)
    VertScrollBar->SetParams(ScrollPoint.Y, 0, TextLimit().Y - std::max(Size.Y, 1), Size.Y - 1, 1);
  if (Indicator) ShowIndicator();
  if (GetState(sfActive)) UpdateCommandStates();
  PendingUpdate = 0;
  ChangedFrom = INT32_MAX;
  ChangedTo = -1;
}

void TTextEditor::ShowIndicator() {
  if (!Indicator) return;
  const int32_t c = Text.CursorOffset();
  Indicator->ShowStatus(CursorPoint(), c < Text.TextLength() ? Text.CharAt(c) : -1, VerticalBlocks,
                        Text.Modified);
}

bool TTextEditor::CursorInView() const {
  const int32_t y = Text.CursorPoint().Line;
  return ScrollPoint.Y <= y && y < ScrollPoint.Y + Size.Y;
}

void TTextEditor::ScrollView(int32_t x, int32_t y) {
  x = std::max(0, std::min(x, MaxLineWidth - std::max(Size.X, 1)));
  y = std::max(0, std::min(y, TextLimit().Y - std::max(Size.Y, 1)));
  if (x != ScrollPoint.X || y != ScrollPoint.Y) {
    ScrollPoint = {x, y};
    RequestUpdate(upView);
  }
}

void TTextEditor::KeepCursorVisible(bool center) {
  const int32_t cx = Text.CursorPoint().Column, cy = Text.CursorPoint().Line;
  const int32_t sx = ScrollPoint.X, sy = ScrollPoint.Y;
  if (center)
    ScrollView(cx - Size.X + 1, cy - Size.Y / 2);
  else
    ScrollView(std::max(cx - Size.X + 1, std::min(sx, cx)),
               std::max(cy - Size.Y + 1, std::min(sy, cy)));
}

void TTextEditor::ChangeBounds(const TRect& bounds) {
  TView::ChangeBounds(bounds);
  ScrollPoint.X = std::max(0, std::min(ScrollPoint.X, MaxLineWidth - std::max(Size.X, 1)));
  ScrollPoint.Y = std::max(0, std::min(ScrollPoint.Y, TextLimit().Y - std::max(Size.Y, 1)));
  RequestUpdate(upView);
}
