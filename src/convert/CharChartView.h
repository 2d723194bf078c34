// TCharChartView: the 16 x 16 chart of a table being edited. Each code has
// a cell of three columns: its own glyph, the glyph it becomes, a blank.
// A double click on one mapped glyph picks it, one on another swaps the two
// targets; dragging after a double click picks and swaps along the way.
#pragma once
#include <cstdint>
#include <string>

#include "tv/View.h"

class TCharChartView : public TView {
 public:
  explicit TCharChartView(const TRect& bounds);
  void Draw() override;
  void HandleEvent(TEvent& event) override;
  void SetState(uint16_t state, bool enable) override;

  bool Picked = false;      // a mapped glyph waits for its partner
  TPoint PickPos;           // where it was picked, view-local
  uint8_t Map[256];         // entry c is the code that c becomes
  std::string Description;  // empty for a new table
  bool Modified = false;

 private:
  // The pick's highlight is a mark on the screen, not part of the chart: it
  // lasts until the chart is drawn anew (its dialog moved, dragged, or
  // turned active or inactive), while Picked stays set.
  bool PickShown = false;
  TPoint PickOrigin;  // the chart's screen origin when the highlight was drawn
  // One position of the tracking loop, view-local.
  void TrackAt(TPoint local);
  // Tells the info line what lies under the chart's current position.
  void ReportPosition();
};
