/*
 * Paints the view with one repeated character: Draw fills a single row and WriteLine puts that row
 * on every line of the view.
 */
#include "tv/Background.h"

#include "tv/objects/Stream.h"

TBackground::TBackground(const TRect& bounds, uint8_t pattern) : TView(bounds), Pattern(pattern) {
  GrowMode = gfGrowHiX | gfGrowHiY;
}

TPalette TBackground::GetPalette() const { return {"\x01", 1}; }

void TBackground::Draw() {
  TDrawBuffer b;
  b.MoveChar(0, Pattern, MapColor(1), Size.X);
  WriteLine(0, 0, Size.X, Size.Y, b);
}

void TBackground::Store(TStream& s) const {
  TView::Store(s);
  s.Write8(Pattern);
}
