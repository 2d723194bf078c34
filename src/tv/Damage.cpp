/*
 * Keeps the set of damaged cells in four forms that must change together: the cell flags, a span
 * for each row, the box and the running count. Add and Subtract keep them in step, while the
 * queries cut their rectangle to the screen and the box and then look only inside the row spans.
 */
#include "tv/Damage.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

void TDamage::Resize(int width, int height) {
  Width = std::max(width, 0);
  Height = std::max(height, 0);
  Cells.assign(static_cast<size_t>(Width) * static_cast<size_t>(Height), 0);
  Spans.assign(static_cast<size_t>(Height), TSpan{});
  // Zeroed before AddAll, because Add returns at once if a count left from before happens to equal
  // the new size.
  Count = 0;
  Box = TRect();
  AddAll();
}

TRect TDamage::Clip(TRect r) const {
  r.Intersect(TRect(0, 0, Width, Height));
  return r;
}

void TDamage::Add(TRect r) {
  r = Clip(r);
  if (r.Empty() || Full()) return;
  const auto width = static_cast<size_t>(r.B.X - r.A.X);
  for (int y = r.A.Y; y < r.B.Y; ++y) {
    uint8_t* row = Cells.data() + Index(r.A.X, y);
    TSpan& span = Spans[static_cast<size_t>(y)];
    // An empty span means the row has no flag set, so all the cells are new. Otherwise those
    // already set are not counted twice: with span 2..5 (end excluded), adding 4..8 finds one set
    // cell, counts 3 more and widens the span to 2..8.
    if (span.From >= span.To) {
      Count += r.B.X - r.A.X;
      span = {r.A.X, r.B.X};
    } else {
      Count += r.B.X - r.A.X - std::count(row, row + width, 1);
      span = {std::min(span.From, r.A.X), std::max(span.To, r.B.X)};
    }
    std::memset(row, 1, width);
  }
  if (Box.Empty())
    Box = r;
  else
    Box.Union(r);
}

void TDamage::Clear() {
  if (Count == 0) return;
  for (int y = Box.A.Y; y < Box.B.Y; ++y) {
    TSpan& span = Spans[static_cast<size_t>(y)];
    if (span.From < span.To)
      std::memset(Cells.data() + Index(span.From, y), 0, static_cast<size_t>(span.To - span.From));
    span = {};
  }
  Count = 0;
  Box = TRect();
}

void TDamage::Subtract(TRect r) {
  r = Clip(r);
  r.Intersect(Box);
  if (r.Empty()) return;
  for (int y = r.A.Y; y < r.B.Y; ++y) {
    TSpan& span = Spans[static_cast<size_t>(y)];
    const int from = std::max(span.From, r.A.X), to = std::min(span.To, r.B.X);
    if (from >= to) continue;
    uint8_t* row = Cells.data() + Index(0, y);
    Count -= std::count(row + from, row + to, 1);
    std::memset(row + from, 0, static_cast<size_t>(to - from));
    // The span's ends stay damaged cells.
    if (from == span.From && to == span.To) {
      span = {};
      continue;
    }
    if (from == span.From) {
      // The search ends at the old last column at the latest, which is still set because the cut
      // stopped before it.
      span.From = to;
      while (!row[span.From]) ++span.From;
    }
    if (to == span.To) {
      span.To = from;
      while (!row[span.To - 1]) --span.To;
    }
  }
  // While any cell remains the box is not shrunk, so it may cover more than the damage.
  if (Count == 0) Box = TRect();
}

bool TDamage::RowDamaged(int y, int from, int to) const {
  const TSpan& span = Spans[static_cast<size_t>(y)];
  from = std::max(from, span.From);
  to = std::min(to, span.To);
  if (from >= to) return false;
  // The span's ends are damaged: one inside the columns asked answers at once.
  if (from == span.From || to == span.To) return true;
  // Here the columns lie strictly inside the span, which may have undamaged gaps, so the flags
  // decide.
  const uint8_t* row = Cells.data() + Index(0, y);
  return std::memchr(row + from, 1, static_cast<size_t>(to - from)) != nullptr;
}

bool TDamage::Intersects(TRect r) const {
  if (Count == 0) return false;
  r = Clip(r);
  r.Intersect(Box);
  if (r.Empty()) return false;
  for (int y = r.A.Y; y < r.B.Y; ++y)
    if (RowDamaged(y, r.A.X, r.B.X)) return true;
  return false;
}

TRect TDamage::BoundsWithin(TRect r) const {
  if (Count == 0) return {};
  r = Clip(r);
  r.Intersect(Box);
  if (r.Empty()) return {};
  while (r.A.Y < r.B.Y && !RowDamaged(r.A.Y, r.A.X, r.B.X)) ++r.A.Y;
  while (r.B.Y > r.A.Y && !RowDamaged(r.B.Y - 1, r.A.X, r.B.X)) --r.B.Y;
  return r.Empty() ? TRect() : r;
}
