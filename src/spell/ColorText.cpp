#include "spell/ColorText.h"

#include "tv/Program.h"

uint8_t TColorText::GetTextColor() const {
  // A fixed colour attribute would be unreadable on a monochrome screen.
  if (Application && Application->AppPalette != apColor) return TStaticText::GetTextColor();
  return Color;
}
