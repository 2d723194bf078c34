// Drawing: rows of the text with the block highlighted, the deferral of
// updates during compound changes, scrolling, and the scroll bars,
// indicator and command states that follow each update.
#include <algorithm>
#include <bit>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "editor/IndicatorSink.h"
#include "editor/TextEditor.h"
#include "tv/ScrollBar.h"

// Paints the visible rows and keeps cursor, scroll bars, indicator and commands in step with the
// text. Changes only add flags to PendingUpdate through RequestUpdate; FlushUpdate acts on them at
// once, or when the outermost UnlockUpdates brings LockDepth to zero. Scroll positions are clamped
// so that the view stays within the text and the maximum line width.
TPalette TTextEditor::GetPalette() const {
  static const char palette[] = "\x06\x07\x09";
  return TPalette(palette, 3);
}

void TTextEditor::Draw() {
  // Only the rows the repaint needs: a typed key changes one.
  const TRect due = RepaintArea();
  if (due.Empty()) return;
  int32_t lineOffset;
  if (Text.CachedLine() == ScrollPoint.Y + due.A.Y && !CursorSplitsLineBreak()) {
    // The remembered line comes first, as the cursor's does after a typed key:
    // nothing is walked, and the next key still finds its line remembered.
    lineOffset = Text.CachedLineOffset();
  } else {
    lineOffset = Text.RememberLine(ScrollPoint.Y);
    for (int32_t r = 0; r < due.A.Y; ++r) lineOffset = Text.NextLineOf(lineOffset);
  }
  DrawRows(due.A.Y, due.B.Y - due.A.Y, lineOffset);
}

bool TTextEditor::CursorSplitsLineBreak() const {
  // Then the cursor's line starts at the cursor, where the rows drawn put it behind the LF.
  const int32_t c = Text.CursorOffset();
  return c > 0 && c < Text.TextLength() && Text.CharAt(c - 1) == '\r' && Text.CharAt(c) == '\n';
}

namespace {
// The end of the text from p on that lies in one run of the buffer.
int32_t RunEnd(const TGapBuffer& text, int32_t p) { return text.PieceEnd(p); }

bool TabOrCR(uint8_t ch) { return (ch | 4) == '\r'; }  // '\t' | 4 == '\r'

// Puts the characters from s on as cells, each `cell0` with the character in
// it, up to the first tab or CR or `end`; s and out are left behind them.
void CopyPlain(const uint8_t*& s, const uint8_t* end, TScreenCell*& out, uint32_t cell0) {
#ifdef __SSE2__
  // Sixteen at a time while none of them is a tab or CR.
  const __m128i four = _mm_set1_epi8(4), cr = _mm_set1_epi8('\r');
  const __m128i zero = _mm_setzero_si128(), base = _mm_set1_epi32(static_cast<int>(cell0));
  while (end - s >= 16) {
    const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(chars, four), cr)) != 0) break;
    const __m128i low = _mm_unpacklo_epi8(chars, zero), high = _mm_unpackhi_epi8(chars, zero);
    auto* o = reinterpret_cast<__m128i*>(out);
    _mm_storeu_si128(o, _mm_or_si128(_mm_unpacklo_epi16(low, zero), base));
    _mm_storeu_si128(o + 1, _mm_or_si128(_mm_unpackhi_epi16(low, zero), base));
    _mm_storeu_si128(o + 2, _mm_or_si128(_mm_unpacklo_epi16(high, zero), base));
    _mm_storeu_si128(o + 3, _mm_or_si128(_mm_unpackhi_epi16(high, zero), base));
    s += 16;
    out += 16;
  }
#endif
  constexpr int charShift = std::endian::native == std::endian::little ? 0 : 24;
  for (; s < end && !TabOrCR(*s); ++s)
    *out++ = std::bit_cast<TScreenCell>(cell0 | uint32_t{*s} << charShift);
}
}  // namespace

void TTextEditor::DrawRows(int32_t row, int32_t count, int32_t lineOffset) {
  const uint16_t colors = GetColor(0x0201);
  const int32_t width = std::min<int32_t>(Size.X, TDrawBuffer::MaxWidth);
  if (width <= 0) return;
  const int32_t first = std::max(0, ScrollPoint.X);
  // Column 256 and beyond are never shown, also in a view wider than that.
  const int32_t shown = std::clamp<int32_t>(MaxLineWidth - first, 0, width);
  // The rows go to the screen as many at a time as the buffer holds.
  const int32_t perBuffer = TDrawBuffer::MaxWidth / width;
  TDrawBuffer cells;
  for (int32_t k = 0; k < std::min(perBuffer, count); ++k)
    for (int32_t x = shown; x < width; ++x)
      cells[k * width + x] = {' ', static_cast<uint8_t>(colors)};
  const int32_t length = Text.TextLength();
  for (int32_t r = 0; r < count; r += perBuffer) {
    const int32_t rows = std::min(perBuffer, count - r);
    for (int32_t k = 0; k < rows; ++k) {
      // No line break lies before where the row stopped, at its CR or short of it.
      const int32_t stop = FormatRow(&cells[k * width], lineOffset, first, shown, colors);
      lineOffset = stop < length && Text.CharAt(stop) == '\r' ? Text.NextCharOf(stop)
                                                              : Text.NextLineOf(stop);
    }
    WriteBuf(0, row + r, width, rows, cells);
  }
}

TOffset TTextEditor::FormatRow(TScreenCell* cells, int32_t lineOffset, int32_t first, int32_t count,
                               uint16_t colors) const {
  const auto normal = static_cast<uint8_t>(colors);
  const auto block = static_cast<uint8_t>(colors >> 8);
  // A text in a form shows its stand-ins as the characters they stand for.
  const auto standIns = static_cast<uint8_t>(FormStandIns(TextForm()));
  // The text's state in locals: the cells written could alias it.
  const TGapBuffer& text = Text.Gap();
  const auto* data = reinterpret_cast<const uint8_t*>(text.Buffer());
  const int32_t length = text.TextLength();
  const int32_t blockStart = Text.BlockStart(), blockEnd = Text.BlockEnd();
  auto colorAt = [&](int32_t p) { return p >= blockStart && p < blockEnd ? block : normal; };
  const int32_t end = first + count;  // the column after the last one shown
  int32_t column = 0;
  int32_t p = lineOffset;
  uint8_t endColor = normal;
  bool lineEnds = false;  // the row reached the line's CR

  // Columns left of the view are only counted; a tab may reach into it.
  while (column < first && p < length) {
    const uint8_t ch = data[text.BufferIndex(p)];
    if (ch == '\r') {
      endColor = colorAt(p);
      lineEnds = true;
      break;
    }
    column = ch == '\t' ? (column | 7) + 1 : column + 1;
    ++p;
  }
  if (column > first) {
    const int32_t stop = std::min(column, end);
    for (int32_t x = first; x < stop; ++x) cells[x - first] = {' ', colorAt(p - 1)};
  }

  // The rest goes in pieces of one colour that lie in one run of the buffer.
  while (!lineEnds && column < end && p < length) {
    int32_t stop = RunEnd(text, p);
    uint8_t color = normal;
    if (p < blockStart) {
      stop = std::min(stop, blockStart);
    } else if (p < blockEnd) {
      stop = std::min(stop, blockEnd);
      color = block;
    }
    // Every character takes a column at least.
    stop = std::min(stop - p, end - column) + p;
    const uint8_t* s = data + text.BufferIndex(p);
    const uint8_t* const piece = s;
    const uint8_t* pieceEnd = s + (stop - p);
    TScreenCell* out = cells + (column - first);
    TScreenCell* const outEnd = cells + count;
    const auto cell0 = std::bit_cast<uint32_t>(TScreenCell{0, color, standIns});
    while (s < pieceEnd) {
      CopyPlain(s, pieceEnd, out, cell0);
      if (s == pieceEnd) break;
      if (*s == '\r') {
        endColor = color;
        lineEnds = true;
        break;
      }
      ++s;
      const int32_t at = static_cast<int32_t>(out - cells) + first;
      TScreenCell* const tabEnd = out + (std::min((at | 7) + 1, end) - at);
      while (out < tabEnd) *out++ = {' ', color};
      if (outEnd - out < pieceEnd - s) pieceEnd = s + (outEnd - out);
    }
    p += static_cast<int32_t>(s - piece);
    column = static_cast<int32_t>(out - cells) + first;
  }
  if (column < end)
    std::fill(cells + (std::max(column, first) - first), cells + count, TScreenCell{' ', endColor});
  return p;
}

void TTextEditor::LockUpdates() {
  if (LockDepth < UINT8_MAX) ++LockDepth;
}

void TTextEditor::UnlockUpdates() {
  // An unlock without a lock is ignored, so the depth cannot wrap below zero.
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
  // The lower bound is applied last: 5 lines in a view of 20 give a limit of -15, which becomes 0.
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
  // The base call comes first because the limits below use the new Size.
  TView::ChangeBounds(bounds);
  ScrollPoint.X = std::max(0, std::min(ScrollPoint.X, MaxLineWidth - std::max(Size.X, 1)));
  ScrollPoint.Y = std::max(0, std::min(ScrollPoint.Y, TextLimit().Y - std::max(Size.Y, 1)));
  RequestUpdate(upView);
}
