/*
 * Narrows a token to its word and decides from the bytes whether the check passes over it. The
 * options matter only for a word with a letter, and one matching rule is enough.
 */
#include "spell/SpellWords.h"

#include <algorithm>

#include "spell/SpellOptions.h"

namespace {
uint8_t At(std::string_view w, size_t i) { return static_cast<uint8_t>(w[i]); }
// What may stand at either end of a word.
bool EndsAWord(uint8_t c) { return IsAlphabetic(c) || (c >= '0' && c <= '9') || c == '\''; }
}  // namespace

bool IsAlphabetic(uint8_t c) {
  // Box-drawing characters fill 176 to 223 and split the small Cyrillic letters into two runs.
  return IsLatinLetter(c) || (c >= 128 && c <= 175) || (c >= 224 && c <= 241);
}

TWordSpan WordSpan(std::string_view token) {
  // For "(word)," start stops at 1 and end at 5; a token of signs alone leaves both at its size.
  size_t start = 0, end = token.size();
  while (start < end && !EndsAWord(At(token, start))) ++start;
  while (end > start && !EndsAWord(At(token, end - 1))) --end;
  return {start, end};
}

std::string TrimWord(std::string_view token) {
  const TWordSpan span = WordSpan(token);
  return std::string(token.substr(span.Start, span.End - span.Start));
}

bool HasLetter(std::string_view w) {
  return std::any_of(w.begin(), w.end(),
                     [](char c) { return IsAlphabetic(static_cast<uint8_t>(c)); });
}

bool HasNonLetter(std::string_view w) {
  // A hyphen passes as a letter but a digit or apostrophe does not, so spoSkipNumbers skips
  // "don't" as well as "2nd".
  return std::any_of(w.begin(), w.end(), [](char c) { return !IsLetter(static_cast<uint8_t>(c)); });
}

bool HasInnerCapital(std::string_view w) {
  for (size_t i = 1; i < w.size(); ++i)
    if (IsCyrillicCapital(At(w, i))) return true;
  return false;
}

bool HasLatinLetter(std::string_view w) {
  return std::any_of(w.begin(), w.end(),
                     [](char c) { return IsLatinLetter(static_cast<uint8_t>(c)); });
}

bool SkipWord(uint32_t options, std::string_view w) {
  return !HasLetter(w) || ((options & spoSkipNumbers) && HasNonLetter(w)) ||
         ((options & spoSkipCapitals) && HasInnerCapital(w)) ||
         ((options & spoSkipAliens) && HasLatinLetter(w));
}
