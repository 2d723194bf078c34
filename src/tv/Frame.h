// TFrame: the border of a window, with its title, number, close and zoom icons.
#pragma once
#include "tv/View.h"

class TFrame : public TView {
 public:
  explicit TFrame(const TRect& bounds);
  void Draw() override;
  void HandleEvent(TEvent& event) override;
  bool HearsFocusChanges() const override { return false; }
  void SetState(uint16_t state, bool enable) override;
  TPalette GetPalette() const override;
  uint32_t StreamType() const override { return 2; }
};
