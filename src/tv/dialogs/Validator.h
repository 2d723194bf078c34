// TValidator: checks what an input line holds, while typing (IsValidInput)
// and when its dialog is confirmed (Valid, which reports a refusal with Error).
#pragma once
#include <cstdint>
#include <string>

constexpr uint16_t vsOk = 0;
constexpr uint16_t vsSyntax = 1;  // the validator itself is broken

class TValidator {
 public:
  virtual ~TValidator() = default;
  // May the line hold s while it is being typed? A validator may complete
  // s in place unless suppressFill.
  virtual bool IsValidInput(std::string& s, bool suppressFill);
  // Is s a complete, acceptable value?
  virtual bool IsValid(const std::string& s);
  // Tells the user why a value was refused.
  virtual void Error() {}
  // IsValid, and Error when it fails.
  bool Valid(const std::string& s);

  uint16_t Status = vsOk;
};
