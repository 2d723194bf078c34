/*
 * Copies a text for the terminal, keeping printable ASCII and whole valid UTF-8 characters and
 * escaping other bytes one at a time.
 */
#include "app/Printable.h"

#include <cstdint>

namespace {

void Escape(std::string& out, uint8_t byte) {
  switch (byte) {
    case 0x1B:
      out += "\\e";
      return;
    case '\a':
      out += "\\a";
      return;
    case '\b':
      out += "\\b";
      return;
    case '\t':
      out += "\\t";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    default:
      break;
  }
  // Bytes without a short form become two hex digits, high half first: 0x7F gives \x7F.
  constexpr char Hex[] = "0123456789ABCDEF";
  out += "\\x";
  out += Hex[byte >> 4];
  out += Hex[byte & 15];
}

// The length of the valid UTF-8 character at the start of Text, 0 when there is
// none. Overlong forms, surrogates and C1 controls (U+0080..U+009F) count as none.
size_t CharacterLength(std::string_view text) {
  const auto b = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = b(0);
  size_t length = 0;
  uint32_t code = 0;
  // C0 and C1 could only begin overlong forms, and leads above F4 only codes past 0x10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07u;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((b(i) & 0xC0) != 0x80) return 0;
    // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    code = (code << 6) | (b(i) & 0x3Fu);
  }
  // Indexed by length. The two-byte entry is 0xA0, not 0x80, which turns away C1 controls such as
  // C2 9B.
  constexpr uint32_t Smallest[] = {0, 0, 0xA0, 0x800, 0x10000};
  if (code < Smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

std::string Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<uint8_t>(text[i]);
    if (byte >= 0x20 && byte < 0x7F) {
      out += text[i++];
    } else if (const size_t n = byte >= 0x80 ? CharacterLength(text.substr(i)) : 0; n > 0) {
      out.append(text, i, n);
      i += n;
    } else {
      // Only one byte is consumed, so a broken sequence cannot swallow what follows: E2 41 gives
      // \xE2 and then A.
      Escape(out, byte);
      ++i;
    }
  }
  return out;
}
