#include "tv/term/InputParser.h"

#include "tv/term/Cp866.h"
#include "tv/term/Keys.h"
#include "tv/term/NamedKeys.h"

namespace {

constexpr char Esc = '\x1b';
constexpr std::string_view PasteEnd = "\x1b[201~";
// A sequence longer than this is no key: it is dropped rather than waited for.
constexpr size_t MaxSequence = 256;

bool InRange(uint8_t b, uint8_t low, uint8_t high) { return b >= low && b <= high; }

uint8_t Byte(std::string_view in, size_t i) { return static_cast<uint8_t>(in[i]); }

// The Latin key of a Cyrillic letter typed in the Russian layout, so that
// Alt with the layout switched still gives the Alt-letter.
char LatinKeyOfCyrillic(char32_t cp) {
  const int byte = UnicodeToCp866(cp);
  return byte > 0 ? LatinKeyOf(static_cast<uint8_t>(byte)) : 0;
}

// Parameters of a CSI or SS3 sequence: numbers separated by ';' (an empty
// one is 0; sub-parameters after ':' are ignored).
std::vector<int> ParseParams(std::string_view text) {
  std::vector<int> params;
  int value = 0;
  bool sub = false;
  for (char c : text) {
    if (c == ';') {
      params.push_back(value);
      value = 0;
      sub = false;
    } else if (c == ':') {
      sub = true;
    } else if (c >= '0' && c <= '9' && !sub) {
      value = value < 100000 ? value * 10 + (c - '0') : value;
    }
  }
  if (!text.empty()) params.push_back(value);
  return params;
}

}  // namespace

void TInputParser::Feed(std::string_view bytes) {
  // A read mostly brings whole keys: they are decoded where they lie, and
  // only what waits for its rest is kept.
  const bool kept = !Buffer.empty();
  if (kept) Buffer.append(bytes);
  const std::string_view in = kept ? std::string_view(Buffer) : bytes;
  size_t pos = 0;
  while (pos < in.size()) {
    size_t n = DecodeOne(in.substr(pos));
    if (n == 0) break;
    pos += n;
  }
  if (kept)
    Buffer.erase(0, pos);
  else
    Buffer.assign(in.substr(pos));
}

void TInputParser::Flush() {
  Final = true;
  size_t pos = 0;
  while (pos < Buffer.size()) pos += DecodeOne(std::string_view(Buffer).substr(pos));
  Buffer.clear();
  Skip = TSkip::None;
  Final = false;
}

bool TInputParser::Next(TEvent& event) {
  if (Events.empty()) return false;
  event = Events.front();
  Events.pop_front();
  return true;
}

size_t TInputParser::TakeDropped() {
  size_t n = Dropped;
  Dropped = 0;
  return n;
}

size_t TInputParser::DecodeOne(std::string_view in) {
  if (Skip != TSkip::None) return SkipOverlong(in);
  if (Pasting) return DecodePaste(in);
  const uint8_t b = Byte(in, 0);
  if (b == Esc) return DecodeEscape(in);
  if (b < 0x20 || b == 0x7F) {
    TEvent event;
    if (ControlByteEvent(b, event)) Push(event);
    return 1;
  }
  return DecodeText(in, 0);
}

size_t TInputParser::SkipOverlong(std::string_view in) {
  const uint8_t b = Byte(in, 0);
  bool more = false;
  switch (Skip) {
    case TSkip::CsiParams:
      more = InRange(b, 0x30, 0x3F);
      if (InRange(b, 0x20, 0x2F)) {
        Skip = TSkip::CsiIntermediates;
        return 1;
      }
      break;
    case TSkip::CsiIntermediates:
      more = InRange(b, 0x20, 0x2F);
      break;
    case TSkip::Ss3:
      more = InRange(b, '0', '9') || b == ';';
      break;
    case TSkip::None:
      break;
  }
  if (more) return 1;
  Skip = TSkip::None;
  if (InRange(b, 0x40, 0x7E)) return 1;  // its final byte
  return DecodeOne(in);                  // not part of it: decoded anew
}

size_t TInputParser::DecodeText(std::string_view in, uint16_t shift) {
  char32_t cp = 0;
  int n = DecodeUtf8(in, cp);
  if (n == 0 && !Final) return 0;
  if (n <= 0) {
    ++Dropped;
    return 1;
  }
  int byte = UnicodeToCp866(cp);
  if (byte < 0 && cp >= 0xA0)
    Push(TEvent::UnicodeKey(cp, shift));
  else if (byte < 0x20)
    // A control glyph (U+263A for 1, ...) would arrive as a Ctrl key: dropped.
    ++Dropped;
  else
    Push(CharKeyEvent(static_cast<uint8_t>(byte), shift));
  return static_cast<size_t>(n);
}

size_t TInputParser::DecodeEscape(std::string_view in) {
  if (in.size() < 2) {
    if (Final) Push(TEvent::Key(kbEsc));
    return Final ? 1 : 0;
  }
  const uint8_t c = Byte(in, 1);
  if (c == '[') return DecodeCsi(in, 0);
  if (c == 'O') {
    if (in.size() < 3 && Final) {  // ESC O alone is Alt-Shift-O
      TEvent event;
      if (AltCharEvent('O', event)) Push(event);
      return 2;
    }
    return DecodeSs3(in, 0);
  }
  if (c == Esc) {
    // ESC ESC [ ... : some terminals send Alt with a cursor or function key so.
    if (in.size() < 3 && !Final) return 0;
    if (in.size() >= 3 && (in[2] == '[' || in[2] == 'O')) {
      size_t n =
          in[2] == '[' ? DecodeCsi(in.substr(1), kbAltShift) : DecodeSs3(in.substr(1), kbAltShift);
      return n == 0 ? 0 : n + 1;
    }
    Push(TEvent::Key(kbEsc));
    return 1;  // the second ESC starts the next item
  }
  if (c < 0x20 || c == 0x7F) {
    TEvent event;
    if (c == 0x08 || c == 0x7F) {
      AltCharEvent(static_cast<char>(c), event);
      Push(event);
    } else if (ControlByteEvent(c, event)) {
      event.KeyDown.ControlKeyState |= kbAltShift;
      Push(event);
    }
    return 2;
  }
  if (c >= 0x80) return DecodeAltText(in);
  TEvent event;
  if (AltCharEvent(static_cast<char>(c), event)) Push(event);
  return 2;  // Alt with a sign that has no Alt key: swallowed
}

size_t TInputParser::DecodeAltText(std::string_view in) {
  char32_t cp = 0;
  int n = DecodeUtf8(in.substr(1), cp);
  if (n == 0 && !Final) return 0;
  if (n <= 0) return Final && n == 0 ? in.size() : 2;
  TEvent event;
  if (char latin = LatinKeyOfCyrillic(cp); latin && AltCharEvent(latin, event)) {
    event.KeyDown.ControlKeyState &= static_cast<uint16_t>(~kbShift);
    Push(event);
  }
  return 1 + static_cast<size_t>(n);
}

size_t TInputParser::DecodeCsi(std::string_view in, uint16_t extraShift) {
  // in starts with ESC [
  size_t i = 2;
  if (i >= in.size()) return Final ? in.size() : 0;
  if (in[i] == '[') {  // Linux console F1..F5: ESC [ [ A..E
    if (i + 1 >= in.size()) return Final ? in.size() : 0;
    const char f = in[i + 1];
    if (f >= 'A' && f <= 'E')
      Push(SpecialKeyEvent(static_cast<TSpecialKey>(static_cast<int>(TSpecialKey::F1) + f - 'A'),
                           extraShift));
    return i + 2;
  }
  if (in[i] == 'M') {  // X10 mouse: ESC [ M b x y, each a byte offset by 32
    if (i + 3 >= in.size()) return Final ? in.size() : 0;
    OnMouse(Byte(in, i + 1) - 32, Byte(in, i + 2) - 32, Byte(in, i + 3) - 32, false);
    return i + 4;
  }
  const size_t paramStart = i;
  while (i < in.size() && InRange(Byte(in, i), 0x30, 0x3F))
    if (++i > MaxSequence) return Overlong(TSkip::CsiParams, i);
  const size_t paramEnd = i;
  // rxvt's shifted keys end in '$', which is an intermediate byte elsewhere.
  if (i < in.size() && in[i] == '$' && paramEnd > paramStart && in[paramStart] <= '9') {
    OnCsi(0, ParseParams(in.substr(paramStart, paramEnd - paramStart)), false, '$', extraShift);
    return i + 1;
  }
  while (i < in.size() && InRange(Byte(in, i), 0x20, 0x2F))
    if (++i > MaxSequence) return Overlong(TSkip::CsiIntermediates, i);
  if (i >= in.size()) return Final ? in.size() : 0;
  const uint8_t f = Byte(in, i);
  if (f < 0x40 || f > 0x7E) return i;  // broken off: drop it, decode the byte anew
  std::string_view params = in.substr(paramStart, paramEnd - paramStart);
  char prefix = 0;
  if (!params.empty() &&
      (params[0] == '<' || params[0] == '=' || params[0] == '>' || params[0] == '?')) {
    prefix = params[0];
    params.remove_prefix(1);
  }
  OnCsi(prefix, ParseParams(params), i > paramEnd, static_cast<char>(f), extraShift);
  return i + 1;
}

size_t TInputParser::DecodeSs3(std::string_view in, uint16_t extraShift) {
  // in starts with ESC O
  size_t i = 2;
  while (i < in.size() && ((in[i] >= '0' && in[i] <= '9') || in[i] == ';'))
    if (++i > MaxSequence) return Overlong(TSkip::Ss3, i);
  if (i >= in.size()) return Final ? in.size() : 0;
  const uint8_t f = Byte(in, i);
  if (f < 0x40 || f > 0x7E) return i;
  OnSs3(ParseParams(in.substr(2, i - 2)), static_cast<char>(f), extraShift);
  return i + 1;
}

size_t TInputParser::DecodePaste(std::string_view in) {
  const uint8_t b = Byte(in, 0);
  const bool afterCr = PasteAfterCr;
  PasteAfterCr = false;
  if (b == Esc) {
    if (in.substr(0, PasteEnd.size()) == PasteEnd) {
      Pasting = false;
      return PasteEnd.size();
    }
    if (in.size() < PasteEnd.size() && PasteEnd.substr(0, in.size()) == in) {
      PasteAfterCr = afterCr;
      return Final ? in.size() : 0;
    }
    return 1;  // an ESC inside pasted text: never a key
  }
  if (b == '\r' || b == '\n') {
    // CR LF is one line break; so are a lone CR and a lone LF.
    if (b == '\n' && afterCr) return 1;
    Push(TEvent::Key(kbEnter, kbInsState));
    PasteAfterCr = b == '\r';
    return 1;
  }
  if (b == '\t') {
    Push(TEvent::Key(kbTab, kbInsState));
    return 1;
  }
  if (b < 0x20 || b == 0x7F) return 1;  // other control codes would act as commands
  size_t n = DecodeText(in, kbInsState);
  if (n == 0) PasteAfterCr = afterCr;
  return n;
}
