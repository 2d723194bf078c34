#include "tv/Damage.h"

#include <algorithm>
#include <cstddef>

void TDamage::Resize(int width, int height) {
  Width = std::max(width, 0);
  Height = std::max(height, 0);
  Cells.assign(static_cast<size_t>(Width) * static_cast<size_t>(Height), 0);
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
  for (int y = r.A.Y; y < r.B.Y; ++y) {
    const auto row = Cells.begin() + static_cast<ptrdiff_t>(Index(r.A.X, y));
    Count += r.B.X - r.A.X - std::count(row, row + (r.B.X - r.A.X), 1);
    std::fill_n(row, r.B.X - r.A.X, 1);
  }
  if (Box.Empty())
    Box = r;
  else
    Box.Union(r);
}

void TDamage::Clear() {
  if (Count == 0) return;
  for (int y = Box.A.Y; y < Box.B.Y; ++y)
    std::fill_n(Cells.begin() + static_cast<ptrdiff_t>(Index(Box.A.X, y)), Box.B.X - Box.A.X, 0);
  Count = 0;
  Box = TRect();
}

void TDamage::Subtract(TRect r) {
  r = Clip(r);
  r.Intersect(Box);
  if (r.Empty()) return;
  for (int y = r.A.Y; y < r.B.Y; ++y) {
    const auto row = Cells.begin() + static_cast<ptrdiff_t>(Index(r.A.X, y));
    Count -= std::count(row, row + (r.B.X - r.A.X), 1);
    std::fill_n(row, r.B.X - r.A.X, 0);
  }
  if (Count == 0) Box = TRect();
}

bool TDamage::Intersects(TRect r) const {
  if (Count == 0) return false;
  r = Clip(r);
  r.Intersect(Box);
  if (r.Empty()) return false;
  for (int y = r.A.Y; y < r.B.Y; ++y) {
    const auto row = Cells.begin() + static_cast<ptrdiff_t>(Index(r.A.X, y));
    if (std::find(row, row + (r.B.X - r.A.X), 1) != row + (r.B.X - r.A.X)) return true;
  }
  return false;
}

TRect TDamage::BoundsWithin(TRect r) const {
  if (Count == 0) return {};
  r = Clip(r);
  r.Intersect(Box);
  if (r.Empty()) return {};
  const auto damagedRow = [&](int y) {
    const auto row = Cells.begin() + static_cast<ptrdiff_t>(Index(r.A.X, y));
    return std::find(row, row + (r.B.X - r.A.X), 1) != row + (r.B.X - r.A.X);
  };
  while (r.A.Y < r.B.Y && !damagedRow(r.A.Y)) ++r.A.Y;
  while (r.B.Y > r.A.Y && !damagedRow(r.B.Y - 1)) --r.B.Y;
  return r.Empty() ? TRect() : r;
}
