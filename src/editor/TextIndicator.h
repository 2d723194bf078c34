// TTextIndicator: the cells in an edit window's bottom frame line that show
// the cursor's line and column, the code of the character under it, the
// block mode and the modified mark.
#pragma once
#include "editor/IndicatorSink.h"
#include "tv/View.h"

class TTextIndicator : public TView, public TEditorIndicator {
 public:
  explicit TTextIndicator(const TRect& bounds);
  explicit TTextIndicator(TStream& s);

  void Draw() override;
  TPalette GetPalette() const override;
  void SetState(uint16_t state, bool enable) override;
  void ShowStatus(TPoint cursor, int charCode, bool verticalBlocks, bool modified) override;
  uint32_t StreamType() const override { return 73; }

  TPoint Position;   // cursor column and line, from 0
  int CharCode = 0;  // the byte at the cursor, -1 at the end of the text
  bool VerticalBlocks = false;
  bool Modified = false;
};
