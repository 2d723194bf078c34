/*
 * Classifies bytes of code page 866 and builds the word tests on those classes. TrimWord reduces a
 * token to its word, and SkipWord matches a word against the option bits.
 */
#include "spell/SpellWords.h"

#include <algorithm>

#include "spell/SpellOptions.h"

namespace {
// Unsigned, because a Cyrillic byte would be negative where char is signed and would miss the
// ranges from 128 up.
uint8_t At(std::string_view w, size_t i) { return static_cast<uint8_t>(w[i]); }
bool IsQuoteOrOpening(uint8_t c) { return c == '"' || c == '('; }
bool IsQuoteOrClosing(uint8_t c) { return c == '"' || c == ')'; }
}  // namespace

bool IsLetter(uint8_t c) {
  return c == '-' || IsLatinLetter(c) || (c >= 128 && c <= 175) || (c >= 224 && c <= 239);
}

bool IsPunctuation(uint8_t c) {
  return c == '!' || c == ',' || c == '.' || c == ':' || c == ';' || c == '?';
}

std::string TrimWord(std::string_view w) {
  size_t p = std::string_view::npos;
  bool anyLetter = false;
  for (size_t i = 0; i < w.size(); ++i) {
    const uint8_t c = At(w, i);
    if (IsLetter(c)) {
      // A letter after punctuation, as in "e.g.", returns the token whole, its last dot included.
      if (p != std::string_view::npos) return std::string(w);
      anyLetter = true;
    } else if (p == std::string_view::npos && IsPunctuation(c)) {
      p = i;
    }
  }
  if (!anyLetter) return std::string(w);
  // Cuts from the first punctuation character, so a quote behind it goes too: "word." in quotes
  // loses dot and closing quote here, and the opening quote on the next line.
  if (p != std::string_view::npos) w = w.substr(0, p);
  if (!w.empty() && IsQuoteOrOpening(At(w, 0))) w.remove_prefix(1);
  if (!w.empty() && IsQuoteOrClosing(At(w, w.size() - 1))) w.remove_suffix(1);
  return std::string(w);
}

// The hyphen counts as a letter here, while digits, quotes and Ё do not.
bool HasNonLetter(std::string_view w) {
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
  return ((options & spoSkipNumbers) && HasNonLetter(w)) ||
         ((options & spoSkipCapitals) && HasInnerCapital(w)) ||
         ((options & spoSkipAliens) && HasLatinLetter(w));
}
