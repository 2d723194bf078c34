// TBackground: the desktop's pattern.
#pragma once
#include "tv/View.h"

// Its own state is the pattern byte, which Store writes after TView's data, so loading must follow
// that order.
class TBackground : public TView {
 public:
  TBackground(const TRect& bounds, uint8_t pattern);
  void Draw() override;
  TPalette GetPalette() const override;
  uint32_t StreamType() const override { return 6; }
  void Store(TStream& s) const override;
  uint8_t Pattern;
};
