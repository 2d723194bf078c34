// A row of cells that a view fills before writing it to the screen.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "tv/term/ScreenBuffer.h"

class TDrawBuffer {
 public:
  static constexpr int MaxWidth = 1024;

  // Fills count cells from indent with c (0 keeps the characters) in attr
  // (0 keeps the attributes).
  void MoveChar(int indent, uint8_t c, uint8_t attr, int count);
  // Copies s in attr (0 keeps the attributes).
  void MoveStr(int indent, std::string_view s, uint8_t attr);
  // Copies a hot-key string: text between "~" is drawn in the high byte of
  // attrs, the rest in the low byte. Returns the cells written.
  int MoveCStr(int indent, std::string_view s, uint16_t attrs);
  void MoveBuf(int indent, const uint8_t* chars, uint8_t attr, int count);
  void PutAttribute(int indent, uint8_t attr);
  void PutChar(int indent, uint8_t c);

  // i is below MaxWidth.
  TScreenCell& operator[](int i) { return Cells[static_cast<size_t>(i)]; }
  const TScreenCell& operator[](int i) const { return Cells[static_cast<size_t>(i)]; }
  std::array<TScreenCell, MaxWidth> Cells{};
};

// The width of a hot-key string on the screen (without the "~" marks).
int CStrLen(std::string_view s);
// The hot-key letter of a "~" string in upper case, 0 when there is none.
char HotKey(std::string_view s);
