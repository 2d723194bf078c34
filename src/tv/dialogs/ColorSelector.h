// TColorSelector: a grid of colours, four to a row, for the foreground (16)
// or the background (8) of an attribute. Changes are broadcast to the owner.
#pragma once
#include "tv/View.h"

class TColorSelector : public TView {
 public:
  enum TKind : uint8_t { csBackground = 0, csForeground = 1 };
  TColorSelector(const TRect& bounds, TKind kind);
  void Draw() override;
  void HandleEvent(TEvent& event) override;
  int ColorCount() const { return SelType == csForeground ? 16 : 8; }

  uint8_t Color = 0;
  TKind SelType;

 private:
  void ColorChanged();
};
