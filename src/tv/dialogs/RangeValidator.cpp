/*
 * Checks whole decimal numbers in two stages: a character filter while typing, then a parse and
 * bounds check.
 */
#include "tv/dialogs/RangeValidator.h"

#include <cerrno>
#include <cstdlib>

#include "tv/dialogs/MessageBox.h"

TRangeValidator::TRangeValidator(long min, long max) : Min(min), Max(max) {}

bool TRangeValidator::IsValidInput(std::string& s, bool) {
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c >= '0' && c <= '9') continue;
    // With Min = -5 a '-' may come first; with Min = 0 it is refused.
    if (c == '-' && i == 0 && Min < 0) continue;
    return false;
  }
  return true;
}

bool TRangeValidator::IsValid(const std::string& s) {
  // Both pass the typing filter as unfinished input.
  if (s.empty() || s == "-") return false;
  std::string copy = s;
  if (!IsValidInput(copy, true)) return false;
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(s.c_str(), &end, 10);
  // strtoll clamps on overflow, so only errno, cleared beforehand, reveals it.
  if (errno == ERANGE || end == nullptr || *end != '\0') return false;
  return v >= Min && v <= Max;
}

void TRangeValidator::Error() {
  MessageBoxF(mfError | mfOKButton, "Value not in the range %ld to %ld", Min, Max);
}
