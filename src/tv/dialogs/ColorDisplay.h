// TColorDisplay: a sample text in the attribute being edited; it applies the
// selectors' changes to that palette entry.
#pragma once
#include <string>

#include "tv/View.h"

class TColorDisplay : public TView {
 public:
  TColorDisplay(const TRect& bounds, std::string text);
  void Draw() override;
  void HandleEvent(TEvent& event) override;
  // Shows and edits entry `index` (from 1) of `palette`; nothing when out of range.
  void SetColor(std::string* palette, int index);
  uint8_t Attr() const;

  std::string Text;

 private:
  std::string* Palette = nullptr;
  int Index = 0;
};
