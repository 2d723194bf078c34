// TColorText: a static text drawn in one fixed attribute of its own (with the
// colour palette; otherwise in the static text's palette colour).
#pragma once
#include <cstdint>
#include <string>

#include "tv/dialogs/StaticText.h"

class TColorText : public TStaticText {
 public:
  TColorText(const TRect& bounds, std::string text, uint8_t color)
      : TStaticText(bounds, std::move(text)), Color(color) {}

  uint8_t GetTextColor() const override;

  uint8_t Color;
};
