// How the check cuts a text into words (code page 866): the character
// classes, the trimming of punctuation and quotes, and the skip rules of the
// spelling options.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Line feed, carriage return and the blank; a tab belongs to its token.
inline bool IsSeparator(uint8_t c) { return c == 10 || c == 13 || c == 32; }
// LetterChars: the hyphen, A..Z, a..z and the Cyrillic letters 128..175 and
// 224..239 (Ё and ё are none).
bool IsLetter(uint8_t c);
// PunctuationChars: ! , . : ; ?
bool IsPunctuation(uint8_t c);
inline bool IsCyrillicCapital(uint8_t c) { return c >= 128 && c <= 159; }
inline bool IsLatinLetter(uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The word without trailing punctuation and without one quote or
// parenthesis at either end; a token with a letter after its first
// punctuation character (an abbreviation) or without letters stays whole.
std::string TrimWord(std::string_view w);

bool HasNonLetter(std::string_view w);
// A Cyrillic capital from the second character on.
bool HasInnerCapital(std::string_view w);
bool HasLatinLetter(std::string_view w);
// Whether the options' skip rules (spo* bits) pass over the word.
bool SkipWord(uint32_t options, std::string_view w);
