// TLineRangeValidator: the range check of the goto-line field, with its own
// report of a refused number.
#pragma once
#include "tv/dialogs/RangeValidator.h"

class TLineRangeValidator : public TRangeValidator {
 public:
  TLineRangeValidator(long min, long max) : TRangeValidator(min, max) {}
  // The bell, then "Value field "Goto line" out of range %d-%d".
  void Error() override;
};
