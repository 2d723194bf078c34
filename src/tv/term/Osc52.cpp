/*
 * Works out the exact length of the whole sequence first, so that a text too long is refused
 * before any memory is taken, then encodes straight into the reserved string.
 */
#include "tv/term/Osc52.h"

namespace {

constexpr std::string_view Head = "\x1b]52;c;";
constexpr std::string_view Tail = "\a";

// A started group of three counts as a whole one: 4 bytes give (4 + 2) / 3 * 4 = 8 characters,
// padding included.
std::size_t Base64Length(std::size_t n) { return (n + 2) / 3 * 4; }

void AppendBase64(std::string& out, std::string_view data) {
  static constexpr char Digits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const auto at = [&](std::size_t i) -> unsigned { return static_cast<unsigned char>(data[i]); };
  std::size_t i = 0;
  for (; i + 3 <= data.size(); i += 3) {
    const unsigned v = at(i) << 16 | at(i + 1) << 8 | at(i + 2);
    for (int shift : {18, 12, 6, 0}) out += Digits[(v >> shift) & 63];
  }
  // One byte left over gives two digits and "==", two bytes give three digits and "=".
  if (const std::size_t rest = data.size() - i; rest > 0) {
    const unsigned v = at(i) << 16 | (rest == 2 ? at(i + 1) << 8 : 0u);
    out += Digits[(v >> 18) & 63];
    out += Digits[(v >> 12) & 63];
    out += rest == 2 ? Digits[(v >> 6) & 63] : '=';
    out += '=';
  }
}

}  // namespace

std::optional<std::string> Osc52Sequence(std::string_view text) {
  const std::size_t length = Head.size() + Base64Length(text.size()) + Tail.size();
  if (length > Osc52Limit) return std::nullopt;
  std::string sequence;
  sequence.reserve(length);
  sequence += Head;
  AppendBase64(sequence, text);
  sequence += Tail;
  return sequence;
}
