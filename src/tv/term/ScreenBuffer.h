// The screen as the framework draws it: one cell per column and row, each a
// code page 866 byte and a text attribute (foreground low nibble, background high).
#pragma once
#include <bit>
#include <cstdint>
#include <vector>

#include "tv/term/Types.h"

// Four bytes, aligned: a cell is copied, filled and compared as one word.
struct alignas(4) TScreenCell {
  uint8_t Char = ' ';
  uint8_t Attr = 0x07;
  // The code page (a TCodePage) whose character Char shows when Char is one of its
  // stand-ins; 0 for code page 866 itself.
  uint8_t StandIns = 0;
  // Always 0, so that rows of cells compare byte for byte (memcmp).
  uint8_t Unused = 0;
  friend bool operator==(const TScreenCell& a, const TScreenCell& b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
  }
};
static_assert(sizeof(TScreenCell) == 4);

class TScreenBuffer {
 public:
  TScreenBuffer() = default;
  TScreenBuffer(int width, int height) { Resize(width, height); }
  void Resize(int width, int height) {
    Width = width > 0 ? width : 0;
    Height = height > 0 ? height : 0;
    Cells.assign(static_cast<size_t>(Width) * static_cast<size_t>(Height), TScreenCell{});
  }
  // x and y are inside.
  TScreenCell& At(int x, int y) { return Cells[Index(x, y)]; }
  const TScreenCell& At(int x, int y) const { return Cells[Index(x, y)]; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }

  int Width = 0;
  int Height = 0;
  std::vector<TScreenCell> Cells;

 private:
  size_t Index(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x);
  }
};

enum class TCursorShape : uint8_t { Hidden, Underline, Block };
