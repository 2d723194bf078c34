// Code page 866, the character set of the screen cells and of the texts, and
// its mapping to Unicode and UTF-8.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The glyph of a byte: control codes 1..31 and 127 as their PC glyphs
// (15 is U+263C, 127 is U+2302), NUL as a blank.
char32_t Cp866ToUnicode(uint8_t byte);
// The byte of a code point, or -1 when code page 866 lacks it. Both a control
// glyph and the control code itself give the control byte (U+263A and U+0001
// give 1), so every byte but NUL survives Cp866ToUnicode and back.
int UnicodeToCp866(char32_t cp);

// Appends the UTF-8 form of cp (U+FFFD for a code point that has none).
void AppendUtf8(std::string& out, char32_t cp);
// Decodes the first character of text: its length in bytes, 0 when text ends
// inside the character (more bytes may complete it), -1 when it is no valid
// UTF-8 (overlong, surrogate, stray continuation byte).
int DecodeUtf8(std::string_view text, char32_t& cp);

// The small letter of a capital, Latin or Cyrillic; any other byte as is.
uint8_t Cp866ToLower(uint8_t byte);

std::string Cp866ToUtf8(std::string_view bytes);
// Characters that code page 866 lacks and broken UTF-8 bytes are dropped and
// counted in *lost.
std::string Utf8ToCp866(std::string_view text, size_t* lost = nullptr);
