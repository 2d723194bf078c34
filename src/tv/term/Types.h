// Points and rectangles of the screen: columns and rows, right and bottom exclusive.
#pragma once
#include <algorithm>
#include <cstdint>

struct TPoint {
  int32_t X = 0;
  int32_t Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
  TPoint operator+(TPoint o) const { return {X + o.X, Y + o.Y}; }
  TPoint operator-(TPoint o) const { return {X - o.X, Y - o.Y}; }
};

// Nothing keeps A before B: a rectangle may turn inside out, and then Empty is true and Width or
// Height is negative.
struct TRect {
  TPoint A;  // top left
  TPoint B;  // bottom right, exclusive
  TRect() = default;
  TRect(int32_t ax, int32_t ay, int32_t bx, int32_t by) : A{ax, ay}, B{bx, by} {}
  TRect(TPoint a, TPoint b) : A(a), B(b) {}
  friend bool operator==(const TRect&, const TRect&) = default;

  void Move(int32_t dx, int32_t dy) {
    A.X += dx;
    A.Y += dy;
    B.X += dx;
    B.Y += dy;
  }
  // Both sides move, so the size changes by twice dx and dy: Grow(-1, -1) turns (0, 0, 22, 10)
  // into (1, 1, 21, 9).
  void Grow(int32_t dx, int32_t dy) {
    A.X -= dx;
    A.Y -= dy;
    B.X += dx;
    B.Y += dy;
  }
  // Without overlap the result is inside out: (0, 0, 5, 1) cut with (8, 0, 10, 1) has A.X 8 and
  // B.X 5.
  void Intersect(const TRect& r) {
    A.X = std::max(A.X, r.A.X);
    A.Y = std::max(A.Y, r.A.Y);
    B.X = std::min(B.X, r.B.X);
    B.Y = std::min(B.Y, r.B.Y);
  }
  // An empty r counts too: its corners still stretch the result.
  void Union(const TRect& r) {
    A.X = std::min(A.X, r.A.X);
    A.Y = std::min(A.Y, r.A.Y);
    B.X = std::max(B.X, r.B.X);
    B.Y = std::max(B.Y, r.B.Y);
  }
  bool Contains(TPoint p) const { return p.X >= A.X && p.X < B.X && p.Y >= A.Y && p.Y < B.Y; }
  bool Empty() const { return A.X >= B.X || A.Y >= B.Y; }
  int32_t Width() const { return B.X - A.X; }
  int32_t Height() const { return B.Y - A.Y; }
};
