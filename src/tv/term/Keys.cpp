#include "tv/term/Keys.h"

namespace {

// Scan codes of the letter keys of a PC keyboard, 'A' to 'Z'.
constexpr uint8_t LetterScanCodes[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                         0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                         0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

// The keys of the Russian layout in the order of code page 866: А..П at 80h
// and а..п at A0h, Р..Я at 90h and р..я at E0h.
constexpr char LatinKeysOfCyrillic[] = "f,dult;pbqrkvyjghcnea[wxio]sm'.z";
static_assert(sizeof LatinKeysOfCyrillic == 33);

// Alt-digit codes run from Alt-1 (78h) to Alt-9 (80h), then Alt-0 (81h).
uint8_t DigitScanCode(char c) { return c == '0' ? 0x81 : static_cast<uint8_t>(0x78 + (c - '1')); }

}  // namespace

uint8_t ScanCodeOfLetter(char c) {
  if (c >= 'a' && c <= 'z') return LetterScanCodes[c - 'a'];
  if (c >= 'A' && c <= 'Z') return LetterScanCodes[c - 'A'];
  return 0;
}

uint16_t GetAltCode(char c) {
  if (char key = LatinKeyOf(static_cast<uint8_t>(c))) c = key;
  if (uint8_t scan = ScanCodeOfLetter(c)) return static_cast<uint16_t>(scan << 8);
  if (c >= '0' && c <= '9') return static_cast<uint16_t>(DigitScanCode(c) << 8);
  return 0;
}

char GetAltChar(uint16_t keyCode) {
  if ((keyCode & 0xFF) != 0) return 0;
  const auto scan = static_cast<uint8_t>(keyCode >> 8);
  for (int i = 0; i < 26; ++i)
    if (LetterScanCodes[i] == scan) return static_cast<char>('A' + i);
  for (char c = '0'; c <= '9'; ++c)
    if (DigitScanCode(c) == scan) return c;
  return 0;
}

char LatinKeyOf(uint8_t c) {
  if (c >= 0x80 && c <= 0xAF) return LatinKeysOfCyrillic[c & 0x1F];
  if (c >= 0xE0 && c <= 0xEF) return LatinKeysOfCyrillic[0x10 + (c & 0x0F)];
  return 0;
}

uint8_t CommandKeyOf(uint8_t c) {
  if (char key = LatinKeyOf(c)) c = static_cast<uint8_t>(key);
  return c >= 'a' && c <= 'z' ? static_cast<uint8_t>(c - 0x20) : c;
}

bool IsHotKeyChar(uint8_t c, char hotKey) {
  return hotKey != 0 && CommandKeyOf(c) == CommandKeyOf(static_cast<uint8_t>(hotKey));
}
