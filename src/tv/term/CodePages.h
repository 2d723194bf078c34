// The Cyrillic code pages a text may be kept in on disk besides code page 866, and the
// lossless pairing of each with code page 866.
//
// Where both code pages have a character, its bytes correspond as iconv maps them. The
// codes whose character the other side lacks are paired in ascending order of their
// bytes: the lowest such code of code page 866 with the lowest such byte of the other,
// and so on. So each pair of maps is a permutation of the 256 codes and its inverse,
// and a text goes there and back unchanged. In the buffer such a character is held as
// the code page 866 code paired with it, its stand-in.
#pragma once
#include <array>
#include <cstdint>

enum class TCodePage : uint8_t { Cp866, Koi8r, Win1251, Iso88595 };
inline constexpr int CodePageCount = 4;

// As the window titles and the table descriptions name it: "KOI8-R" and so on.
const char* CodePageName(TCodePage page);

// The character byte B is in Page (ASCII below 80h, control codes as such), 0 for a
// byte that is no character there.
char32_t CodePageChar(TCodePage page, uint8_t b);

using TByteMap = std::array<uint8_t, 256>;
// Code page 866 code to Page's byte, and its inverse.
const TByteMap& FromCp866(TCodePage page);
const TByteMap& ToCp866(TCodePage page);

// The character of Page that code page 866 code Code stands in for, or 0 when Code is
// a character both have (or Page is code page 866).
char32_t StandInChar(TCodePage page, uint8_t code);
// True when Code is a stand-in in Page's pairing (also for a byte of Page that is no
// character).
bool IsStandIn(TCodePage page, uint8_t code);
// The stand-in code for C, a character of Page that code page 866 lacks; -1 for any
// other character.
int StandInCode(TCodePage page, char32_t c);

// What a screen cell of Code shows in a text whose stand-ins are those of Page: the
// character Code stands in for, when that is one a terminal can show, else Code's own.
char32_t ScreenGlyph(uint8_t code, uint8_t page);
