/*
 * Converts between single bytes of code page 866, Unicode code points and UTF-8 text. One
 * 256-entry table drives both directions: it is indexed directly by byte, and a sorted reverse
 * copy, built from it on first use, is searched by code point. The two string converters chain the
 * single-character functions: bytes go through the table into the UTF-8 encoder, and text goes
 * through the decoder into the reverse search. Lowercasing works on the byte layout alone and
 * needs neither table.
 */
#include "tv/term/Cp866.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Byte to code point: control codes show as their PC glyphs, NUL as a blank.
constexpr char32_t Glyphs[256] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 18
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,  // 20
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,  // 28
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  // 30
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  // 38
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,  // 40
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,  // 48
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,  // 50
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,  // 58
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,  // 60
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,  // 68
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,  // 70
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,  // 78
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // 80
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // 88
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // 90
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // 98
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // A0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // E0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // E8
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,  // F8
};

// Code points above 7Fh, sorted, with their bytes: the reverse lookup.
struct TReverseTable {
  // Room for all bytes, but only the first Count entries are filled; the zeroed rest must stay out
  // of sorting and searching.
  std::array<std::pair<char32_t, uint8_t>, 256> Entries{};
  size_t Count = 0;
  // Glyphs below 80h are left out because UnicodeToCp866 answers those before it searches. Pairs
  // sort by code point first, which the binary search relies on.
  TReverseTable() {
    for (int b = 1; b < 256; ++b)
      if (Glyphs[b] >= 0x80) Entries[Count++] = {Glyphs[b], static_cast<uint8_t>(b)};
    std::sort(Entries.begin(), Entries.begin() + Count);
  }
};

}  // namespace

char32_t Cp866ToUnicode(uint8_t byte) { return Glyphs[byte]; }

// Code points below 80h return unchanged, the rest are searched for: U+0410 gives 80h, U+2302
// gives 7Fh. A space gives 20h, so the blank shown for NUL does not lead back to 0.
int UnicodeToCp866(char32_t cp) {
  // ASCII and the C0 control codes stand for themselves; so does DEL.
  if (cp < 0x80) return static_cast<int>(cp);
  // Built once, on the first call that gets here, and only read afterwards.
  static const TReverseTable table;
  auto end = table.Entries.begin() + table.Count;
  // Byte 0 is the lowest second member, so the search cannot step past an entry whose code point
  // equals cp.
  auto it = std::lower_bound(table.Entries.begin(), end, std::pair<char32_t, uint8_t>{cp, 0});
  if (it != end && it->first == cp) return it->second;
  return -1;
}

void AppendUtf8(std::string& out, char32_t cp) {
  // Done before the length is chosen, so a surrogate or an out-of-range value comes out as the
  // three bytes EF BF BD.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    // Four bits go in the lead byte, then six in each following one: U+2302 becomes E2 8C 82.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Sets cp only when the result is positive; on 0 or -1 the caller's value stays as it was.
int DecodeUtf8(std::string_view text, char32_t& cp) {
  if (text.empty()) return 0;
  const auto b0 = static_cast<unsigned char>(text[0]);
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  int length;
  char32_t value;
  // The smallest value that needs this length; anything below it is an overlong form.
  char32_t minimum;
  // C0 and C1 could only start overlong forms, and F5 and above only values past U+10FFFF, so they
  // fall through to -1.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2, value = b0 & 0x1F, minimum = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3, value = b0 & 0x0F, minimum = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4, value = b0 & 0x07, minimum = 0x10000;
  } else {
    return -1;
  }
  for (int i = 1; i < length; ++i) {
    if (static_cast<size_t>(i) >= text.size()) return 0;
    const auto b = static_cast<unsigned char>(text[static_cast<size_t>(i)]);
    if ((b & 0xC0) != 0x80) return -1;
    value = (value << 6) | (b & 0x3F);
  }
  // These need the whole value: E0 80 80 decodes to 0, below 800h, and ED A0 80 to the surrogate
  // D800h.
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return -1;
  cp = value;
  return length;
}

std::string Cp866ToUtf8(std::string_view bytes) {
  std::string out;
  // A lower bound, as a byte yields one to three UTF-8 bytes; the string grows when there are
  // Cyrillic letters or frame lines.
  out.reserve(bytes.size());
  for (char c : bytes) AppendUtf8(out, Cp866ToUnicode(static_cast<uint8_t>(c)));
  return out;
}

std::string Utf8ToCp866(std::string_view text, size_t* lost) {
  std::string out;
  size_t missing = 0;
  while (!text.empty()) {
    char32_t cp = 0;
    int n = DecodeUtf8(text, cp);
    // Decoding restarts at the next byte, so a text ending in E2 8C counts two losses, while a
    // valid character without a byte counts one.
    if (n <= 0) {  // broken or cut-off sequence: one byte is lost
      ++missing;
      text.remove_prefix(1);
      continue;
    }
    text.remove_prefix(static_cast<size_t>(n));
    int byte = UnicodeToCp866(cp);
    if (byte < 0)
      ++missing;
    else
      out += static_cast<char>(byte);
  }
  // Overwrites the caller's count instead of adding to it.
  if (lost) *lost = missing;
  return out;
}

// The small Cyrillic letters lie in two runs, A0h to AFh and E0h to EFh, with the frame characters
// between them, hence two offsets: 81h becomes A1h, but 90h becomes E0h.
uint8_t Cp866ToLower(uint8_t byte) {
  if ((byte >= 'A' && byte <= 'Z') || (byte >= 0x80 && byte <= 0x8F))  // А..П
    return static_cast<uint8_t>(byte + 0x20);
  if (byte >= 0x90 && byte <= 0x9F) return static_cast<uint8_t>(byte + 0x50);  // Р..Я
  // Capitals are even here and their small letters the next odd byte, so setting the low bit
  // leaves small ones unchanged.
  if (byte >= 0xF0 && byte <= 0xF7) return static_cast<uint8_t>(byte | 1);     // Ё Є Ї Ў
  return byte;
}
