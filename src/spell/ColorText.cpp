/*
 * Breaks the text to the view's width at each draw and writes it row by row in a single attribute.
 */
#include "spell/ColorText.h"

#include "tv/DrawBuffer.h"
#include "tv/Program.h"

uint8_t TColorText::GetTextColor() const {
  // A fixed colour attribute would be unreadable on a monochrome screen.
  if (Application && Application->AppPalette != apColor) return static_cast<uint8_t>(GetColor(1));
  return Color;
}

void TColorText::Draw() {
  const uint8_t color = GetTextColor();
  std::vector<TTextLine> lines = BreakText(GetText(), Size.X);
  TDrawBuffer b;
  for (int y = 0; y < Size.Y; ++y) {
    // The whole row is blanked first, so rows below the last line are cleared too.
    b.MoveChar(0, ' ', color, Size.X);
    if (static_cast<size_t>(y) < lines.size()) {
      const TTextLine& line = lines[static_cast<size_t>(y)];
      const int len = static_cast<int>(line.Text.size());
      // A line of 6 characters in a width of 20 starts at column 7.
      const int x = line.Centred && len < Size.X ? (Size.X - len) / 2 : 0;
      b.MoveStr(x, std::string_view(line.Text).substr(0, static_cast<size_t>(Size.X)), color);
    }
    WriteLine(0, y, Size.X, 1, b);
  }
}
