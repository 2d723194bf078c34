/*
 * Breaks a text into lines and draws them from the top row of the view down. Draw breaks the
 * result of GetText anew each time, so a new text or width needs only a redraw. Lines beyond the
 * view's height are dropped, and rows left over are blanked.
 */
#include "tv/dialogs/StaticText.h"

namespace {
constexpr char kStaticTextPalette[] = "\x06";
constexpr char kCentreMark = 3;
}  // namespace

std::vector<TTextLine> BreakText(const std::string& s, int width) {
  std::vector<TTextLine> lines;
  if (width <= 0) return lines;
  const size_t l = s.size();
  const size_t w = static_cast<size_t>(width);
  size_t p = 0;
  bool centred = false;
  while (p < l) {
    if (s[p] == kCentreMark) {
      centred = true;
      ++p;
    }
    size_t i = p;
    size_t j;
    // Take whole words while they fit.
    do {
      // j keeps the end of the last word that fitted. With "one two three" and width 8, p reaches
      // 13, past 8, and falls back to j = 7, giving "one two"; a first word that is too long
      // leaves j at i and is cut at the width.
      j = p;
      while (p < l && s[p] == ' ') ++p;
      while (p < l && s[p] != ' ' && s[p] != '\n') ++p;
    } while (p < l && p < i + w && s[p] != '\n');
    if (p > i + w) p = j > i ? j : i + w;
    size_t end = p;
    while (end > i && s[end - 1] == ' ') --end;
    lines.push_back({s.substr(i, end - i), centred});
    while (p < l && s[p] == ' ') ++p;
    if (p < l && s[p] == '\n') {
      centred = false;
      ++p;
      // An empty line between two '\n' is kept.
      if (p < l && s[p] == '\n') {
        // "a\n\nb" gives "a", "", "b"; a single '\n' at the end adds no line.
        while (p < l && s[p] == '\n') {
          lines.push_back({"", false});
          ++p;
        }
      }
    }
  }
  return lines;
}

TStaticText::TStaticText(const TRect& bounds, std::string text)
    : TView(bounds), Text(std::move(text)) {
  GrowMode |= gfGrowHiX;
}

TPalette TStaticText::GetPalette() const { return TPalette(kStaticTextPalette, 1); }

uint8_t TStaticText::GetTextColor() const { return static_cast<uint8_t>(GetColor(1)); }

void TStaticText::Draw() {
  const uint8_t color = GetTextColor();
  std::vector<TTextLine> lines = BreakText(GetText(), Size.X);
  TDrawBuffer b;
  for (int y = 0; y < Size.Y; ++y) {
    b.MoveChar(0, ' ', color, Size.X);
    if (static_cast<size_t>(y) < lines.size()) {
      const TTextLine& line = lines[static_cast<size_t>(y)];
      int len = static_cast<int>(line.Text.size());
      int x = line.Centred ? (Size.X - len) / 2 : 0;
      if (x < 0) x = 0;
      b.MoveStr(x, std::string_view(line.Text).substr(0, static_cast<size_t>(std::max(0, Size.X))),
                color);
    }
    WriteLine(0, y, Size.X, 1, b);
  }
}
