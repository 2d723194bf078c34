#include "editor/TextForm.h"

#include <array>

bool DetectTextForms = false;

namespace {

// The characters of CP866 codes 128 to 255 (codes below 128 are ASCII).
constexpr char16_t Cp866High[128] = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B,
    0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433,
    0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B,
    0x044C, 0x044D, 0x044E, 0x044F, 0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,
};

constexpr char32_t HighestCp866Char = 0x25A0;

// CP866 code of each character up to HighestCp866Char; 0 where CP866 has none.
const std::array<uint8_t, HighestCp866Char + 1>& Cp866Codes() {
  static const auto codes = [] {
    std::array<uint8_t, HighestCp866Char + 1> table{};
    for (int i = 0; i < 128; ++i) table[Cp866High[i]] = static_cast<uint8_t>(0x80 + i);
    return table;
  }();
  return codes;
}

bool IsContinuation(uint8_t b) { return (b & 0xC0) == 0x80; }

// Reads one UTF-8 character of two or three bytes at Text[I] (moving I past it); false
// for anything malformed. Longer characters lie beyond CP866 anyway.
bool ReadMultiByte(std::string_view text, std::size_t& i, char32_t& c) {
  const auto at = [&](std::size_t k) { return static_cast<uint8_t>(text[k]); };
  const uint8_t lead = at(i);
  if (lead >= 0xC2 && lead <= 0xDF) {
    if (i + 1 >= text.size() || !IsContinuation(at(i + 1))) return false;
    c = (char32_t{lead} & 0x1F) << 6 | (at(i + 1) & 0x3F);
    i += 2;
    return true;
  }
  if (lead >= 0xE0 && lead <= 0xEF) {
    if (i + 2 >= text.size() || !IsContinuation(at(i + 1)) || !IsContinuation(at(i + 2)))
      return false;
    c = (char32_t{lead} & 0x0F) << 12 | char32_t{at(i + 1) & 0x3Fu} << 6 | (at(i + 2) & 0x3F);
    // Overlong forms and surrogates are not UTF-8.
    if (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += 3;
    return true;
  }
  return false;
}

// True when Text is UTF-8 whose every character CP866 has; MultiByte tells whether it
// holds one beyond ASCII.
bool IsCp866Utf8(std::string_view text, bool& multiByte) {
  multiByte = false;
  for (std::size_t i = 0; i < text.size();) {
    if (static_cast<uint8_t>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    char32_t c = 0;
    if (!ReadMultiByte(text, i, c) || c > HighestCp866Char || Cp866Codes()[c] == 0) return false;
    multiByte = true;
  }
  return true;
}

void AppendUtf8(std::string& out, uint8_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
    return;
  }
  const char32_t c = Cp866High[code - 0x80];
  if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  }
  out += static_cast<char>(0x80 | (c & 0x3F));
}

}  // namespace

uint8_t DetectTextForm(std::string_view file) {
  uint8_t form = tfAsIs;
  if (file.find('\n') != std::string_view::npos && file.find('\r') == std::string_view::npos)
    form |= tfLf;
  // Plain ASCII is UTF-8 too, but only a text with more than ASCII is taken for one.
  if (bool multiByte = false; IsCp866Utf8(file, multiByte) && multiByte) form |= tfUtf8;
  return form != tfAsIs && PassesTextForm(file, form) ? form : tfAsIs;
}

bool PassesTextForm(std::string_view file, uint8_t form) {
  if (form == tfAsIs) return true;
  std::string text, back;
  if (!DecodeTextForm(file, form, text)) return false;
  EncodeTextForm({text}, form, back);
  return back == file;
}

bool DecodeTextForm(std::string_view file, uint8_t form, std::string& text) {
  text.clear();
  // A UTF-8 text whose Cyrillic was edited away is ASCII now, and still UTF-8.
  if (bool multiByte = false; (form & tfUtf8) && !IsCp866Utf8(file, multiByte)) return false;
  text.reserve(file.size() + file.size() / 16);
  for (std::size_t i = 0; i < file.size();) {
    const uint8_t b = static_cast<uint8_t>(file[i]);
    if (b == '\n' && (form & tfLf)) {
      text += "\r\n";
      ++i;
    } else if (b >= 0x80 && (form & tfUtf8)) {
      char32_t c = 0;
      ReadMultiByte(file, i, c);
      text += static_cast<char>(Cp866Codes()[c]);
    } else {
      text += static_cast<char>(b);
      ++i;
    }
  }
  return true;
}

void EncodeTextForm(std::initializer_list<std::string_view> runs, uint8_t form, std::string& file) {
  file.clear();
  std::size_t size = 0;
  for (std::string_view run : runs) size += run.size();
  file.reserve(form & tfUtf8 ? size + size / 2 : size);
  bool afterCr = false;
  for (std::string_view run : runs) {
    for (char ch : run) {
      if (form & tfLf) {
        // CR LF becomes LF; a CR on its own too.
        const bool lfOfPair = afterCr && ch == '\n';
        afterCr = ch == '\r';
        if (lfOfPair) continue;
        if (ch == '\r') ch = '\n';
      }
      if (form & tfUtf8)
        AppendUtf8(file, static_cast<uint8_t>(ch));
      else
        file += ch;
    }
  }
}

const char* TextFormSuffix(uint8_t form) {
  switch (form & tfFormMask) {
    case tfLf:
      return " (LF)";
    case tfUtf8:
      return " (UTF-8)";
    case tfLf | tfUtf8:
      return " (UTF-8, LF)";
    default:
      return "";
  }
}
