// TDamage: the cells of the screen that must be drawn again, kept as one flag
// per cell, with the columns that bound them in each row and the rectangle
// that bounds them all for quick answers.
#pragma once
#include <cstdint>
#include <vector>

#include "tv/term/Types.h"

class TDamage {
 public:
  // A new size forgets nothing it cannot keep: everything is damaged.
  void Resize(int width, int height);
  void Add(TRect r);
  void AddAll() { Add(TRect(0, 0, Width, Height)); }
  void Clear();
  // Takes r's cells out; they are no longer damaged.
  void Subtract(TRect r);
  bool Empty() const { return Count == 0; }
  bool Full() const { return Count == int64_t{Width} * Height; }
  bool Contains(int x, int y) const {
    return x >= 0 && y >= 0 && x < Width && y < Height && Cells[Index(x, y)];
  }
  bool Intersects(TRect r) const;
  // Bounds the damaged cells of r: its rows tight, its columns within Bounds().
  TRect BoundsWithin(TRect r) const;
  // The flags of row y (0 <= y < Rows()), one a column.
  const uint8_t* Row(int y) const { return Cells.data() + Index(0, y); }
  // The first damaged column of row y and the one after its last (equal when
  // the row has none).
  int RowFrom(int y) const { return Spans[static_cast<size_t>(y)].From; }
  int RowTo(int y) const { return Spans[static_cast<size_t>(y)].To; }
  TRect Bounds() const { return Box; }
  int Cols() const { return Width; }
  int Rows() const { return Height; }

 private:
  struct TSpan {
    int From = 0;
    int To = 0;
  };
  size_t Index(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x);
  }
  TRect Clip(TRect r) const;
  // Whether row y has a damaged cell in columns from..to-1 (within the row).
  bool RowDamaged(int y, int from, int to) const;
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Cells;
  std::vector<TSpan> Spans;  // one a row, tight
  TRect Box;                 // bounds every damaged cell
  int64_t Count = 0;
};
