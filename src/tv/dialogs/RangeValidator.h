// TRangeValidator: a whole number from Min to Max. Only digits (and a
// leading '-' when Min is negative) can be typed; the range is checked when
// the dialog is confirmed and Error reports it (subclasses give their own text).
#pragma once
#include "tv/dialogs/Validator.h"

class TRangeValidator : public TValidator {
 public:
  TRangeValidator(long min, long max);
  bool IsValidInput(std::string& s, bool suppressFill) override;
  bool IsValid(const std::string& s) override;
  // Error box "Value not in the range %d to %d".
  void Error() override;

  long Min;
  long Max;
};
