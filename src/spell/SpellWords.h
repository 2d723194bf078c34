// How the check cuts a text into words (code page 866): the character
// classes, the word inside a token, and the skip rules of the spelling
// options.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Line feed, carriage return and the blank; a tab belongs to its token.
inline bool IsSeparator(uint8_t c) { return c == 10 || c == 13 || c == 32; }
inline bool IsLatinLetter(uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// A letter of either alphabet: A..Z, a..z, А..я and Ё, ё.
bool IsAlphabetic(uint8_t c);
// LetterChars: the letters of either alphabet and the hyphen.
inline bool IsLetter(uint8_t c) { return c == '-' || IsAlphabetic(c); }
inline bool IsCyrillicCapital(uint8_t c) { return (c >= 128 && c <= 159) || c == 240; }

// Where the word of a token lies: without the characters at either end that
// are no letters, digits or apostrophes (a hyphen counts only inside), so
// "(word)," gives word. Empty when nothing is left.
struct TWordSpan {
  size_t Start = 0, End = 0;
};
TWordSpan WordSpan(std::string_view token);
// The word of a token, as WordSpan finds it.
std::string TrimWord(std::string_view token);

// Whether w holds a letter of either alphabet: a dash, a number or signs
// alone are no word.
bool HasLetter(std::string_view w);

bool HasNonLetter(std::string_view w);
// A Cyrillic capital from the second character on.
bool HasInnerCapital(std::string_view w);
bool HasLatinLetter(std::string_view w);
// Whether the check passes over the word: always when it has no letter,
// else by the options' skip rules (spo* bits).
bool SkipWord(uint32_t options, std::string_view w);
