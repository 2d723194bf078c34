// TScrollBar: a vertical or horizontal bar with arrows, page areas and a thumb;
// tells its owner of changes with the cmScrollBarChanged broadcast.
#pragma once
#include "tv/View.h"

class TScrollBar : public TView {
 public:
  explicit TScrollBar(const TRect& bounds);  // vertical when the bounds are one column wide
  void Draw() override;
  void HandleEvent(TEvent& event) override;
  TPalette GetPalette() const override;
  virtual void ScrollDraw();  // broadcasts cmScrollBarChanged to the owner
  virtual int ScrollStep(int part);
  void SetParams(int value, int min, int max, int pgStep, int arStep);
  void SetRange(int min, int max);
  void SetStep(int pgStep, int arStep);
  void SetValue(int value);
  uint32_t StreamType() const override { return 4; }
  void Store(TStream& s) const override;
  // Reads the bar's own fields after the view part (LoadView); the value is
  // brought into the range read.
  void LoadScrollBar(TStream& s);

  int Value = 0;
  int Min = 0;
  int Max = 0;
  int PgStep = 1;
  int ArStep = 1;
};
