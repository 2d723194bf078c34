/*
 * The base checks accept everything; Valid calls whatever IsValid and Error a subclass overrides.
 */
#include "tv/dialogs/Validator.h"

bool TValidator::IsValidInput(std::string&, bool) { return true; }

bool TValidator::IsValid(const std::string&) { return true; }

bool TValidator::Valid(const std::string& s) {
  if (IsValid(s)) return true;
  Error();
  return false;
}
