// TCalculator: the "Calculator" dialog, a display over a pad of 20 buttons.
// It runs as an ordinary window on the desktop; several may be open.
#pragma once
#include "tv/dialogs/Dialog.h"

class TCalcDisplay;

class TCalculator : public TDialog {
 public:
  TCalculator();
  explicit TCalculator(TStream& s);
  uint32_t StreamType() const override { return 10041; }

  TCalcDisplay* Display = nullptr;
};

// Registers the display (10040) and the dialog (10041).
void RegisterCalculatorTypes();
