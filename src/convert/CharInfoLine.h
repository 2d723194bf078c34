// TCharInfoLine: the line under the chart that describes the code at the
// chart's current position (character, decimal and hexadecimal value).
#pragma once
#include <cstdint>

#include "tv/View.h"

class TCharInfoLine : public TView {
 public:
  explicit TCharInfoLine(const TRect& bounds);
  void Draw() override;
  void HandleEvent(TEvent& event) override;

  // 0..255: the code shown; 256 and above: the position is a blank column.
  int32_t ShownCode = 0;
};
