#include "editor/TextIndicator.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "tv/objects/Stream.h"

namespace {
constexpr int ColonCell = 7;
constexpr int CodeCell = 13;
constexpr int ModeCell = 21;
}  // namespace

TTextIndicator::TTextIndicator(const TRect& bounds) : TView(bounds) {
  GrowMode = gfGrowLoY | gfGrowHiY;
}

TTextIndicator::TTextIndicator(TStream& s) : TView(TRect()) { LoadView(s); }

TPalette TTextIndicator::GetPalette() const {
  static const char palette[] = "\x02\x03";
  return TPalette(palette, 2);
}

void TTextIndicator::Draw() {
  const bool dragging = GetState(sfDragging);
  const auto color = static_cast<uint8_t>(GetColor(dragging ? 2 : 1));
  const uint8_t fill = dragging ? 196 : 205;
  TDrawBuffer b;
  b.MoveChar(0, fill, color, Size.X);

  // " line:column ", made without the formatted print: it comes with every key.
  char text[32] = " ";
  char* end = std::to_chars(text + 1, text + 13, Position.Y + 1).ptr;
  const int colon = static_cast<int>(end - text);
  *end++ = ':';
  end = std::to_chars(end, text + 26, Position.X + 1).ptr;
  *end++ = ' ';
  const std::string_view position(text, static_cast<size_t>(end - text));
  const int size = static_cast<int>(position.size());
  // A position too long for its place first shares its last blank with the
  // code field, then moves left as far as the left edge; past that the later
  // fields move right, so that no digit and no mark is lost.
  int start = std::max(0, ColonCell - colon);
  if (start + size - 1 > CodeCell) start = std::max(0, CodeCell + 1 - size);
  const int codeAt = std::max(CodeCell, start + size - 1);
  b.MoveStr(start, position, color);
  // The modified mark goes in the first cell, also when a line number of
  // six digits or more brings the position's leading blank there.
  if (Modified) b.PutChar(0, 15);

  char code[] = " [EOF] ";
  if (CharCode >= 0) {
    const int c = CharCode & 0xFF;
    code[2] = static_cast<char>('0' + c / 100);
    code[3] = static_cast<char>('0' + c / 10 % 10);
    code[4] = static_cast<char>('0' + c % 10);
  }
  b.MoveStr(codeAt, code, color);
  const int modeAt = std::max(ModeCell, codeAt + static_cast<int>(sizeof code - 1));

  const char mode[] = {'(', static_cast<char>(VerticalBlocks ? 18 : 29), ')'};
  b.MoveStr(modeAt, std::string_view(mode, 3), color);
  WriteLine(0, 0, Size.X, 1, b);
}

void TTextIndicator::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  if (state & sfDragging) DrawView();
}

void TTextIndicator::ShowStatus(TPoint cursor, int charCode, bool verticalBlocks, bool modified) {
  if (Position == cursor && CharCode == charCode && VerticalBlocks == verticalBlocks &&
      Modified == modified)
    return;
  Position = cursor;
  CharCode = charCode;
  VerticalBlocks = verticalBlocks;
  Modified = modified;
  DrawView();
}
