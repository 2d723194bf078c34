/*
 * Builds key-down events from a key and its shift bits. Special keys take their code from a table
 * indexed by key and shift state; control bytes and Alt characters use fixed codes or the scan
 * code of their letter. The functions that return bool leave event untouched when they return
 * false.
 */
#include "tv/term/NamedKeys.h"

#include "tv/term/Keys.h"

namespace {

struct TCodes {
  uint16_t Plain, Shift, Ctrl, Alt;
};

// Indexed by TSpecialKey.
constexpr TCodes Codes[] = {
    {kbUp, kbUp, kbCtrlUp, kbAltUp},          {kbDown, kbDown, kbCtrlDown, kbAltDown},
    {kbLeft, kbLeft, kbCtrlLeft, kbAltLeft},  {kbRight, kbRight, kbCtrlRight, kbAltRight},
    {kbHome, kbHome, kbCtrlHome, kbAltHome},  {kbEnd, kbEnd, kbCtrlEnd, kbAltEnd},
    {kbPgUp, kbPgUp, kbCtrlPgUp, kbAltPgUp},  {kbPgDn, kbPgDn, kbCtrlPgDn, kbAltPgDn},
    {kbIns, kbShiftIns, kbCtrlIns, kbAltIns}, {kbDel, kbShiftDel, kbCtrlDel, kbAltDel},
    {kbF1, kbShiftF1, kbCtrlF1, kbAltF1},     {kbF2, kbShiftF2, kbCtrlF2, kbAltF2},
    {kbF3, kbShiftF3, kbCtrlF3, kbAltF3},     {kbF4, kbShiftF4, kbCtrlF4, kbAltF4},
    {kbF5, kbShiftF5, kbCtrlF5, kbAltF5},     {kbF6, kbShiftF6, kbCtrlF6, kbAltF6},
    {kbF7, kbShiftF7, kbCtrlF7, kbAltF7},     {kbF8, kbShiftF8, kbCtrlF8, kbAltF8},
    {kbF9, kbShiftF9, kbCtrlF9, kbAltF9},     {kbF10, kbShiftF10, kbCtrlF10, kbAltF10},
    {kbF11, kbShiftF11, kbCtrlF11, kbAltF11}, {kbF12, kbShiftF12, kbCtrlF12, kbAltF12},
};

}  // namespace

uint16_t SpecialKeyCode(TSpecialKey key, uint16_t shift) {
  const TCodes& c = Codes[static_cast<int>(key)];
  if (shift & kbCtrlShift) return c.Ctrl;
  if (shift & kbAltShift) return c.Alt;
  if (shift & kbShift) return c.Shift;
  return c.Plain;
}

TEvent SpecialKeyEvent(TSpecialKey key, uint16_t shift) {
  // Shift-Left has the same code as Left, so the shift state must travel with it to tell the two
  // apart.
  return TEvent::Key(SpecialKeyCode(key, shift), shift);
}

TEvent CharKeyEvent(uint8_t ch, uint16_t shift) {
  return TEvent::Key(ch == ' ' ? kbSpace : ch, shift);
}

bool ControlByteEvent(uint8_t byte, TEvent& event) {
  switch (byte) {
    case 0x09:
      event = TEvent::Key(kbTab);
      return true;
    case 0x0D:
      event = TEvent::Key(kbEnter);
      return true;
    case 0x08:
    case 0x7F:
      event = TEvent::Key(kbBack);
      return true;
    case 0x1B:
      event = TEvent::Key(kbEsc);
      return true;
    default:
      break;
  }
  if (byte >= 0x01 && byte <= 0x1A) {
    // 0Bh gives 'A' + 10 = 'K', whose scan code 25h makes 250Bh, which is kbCtrlK.
    const char letter = static_cast<char>('A' + byte - 1);
    event = TEvent::Key(static_cast<uint16_t>(ScanCodeOfLetter(letter) << 8 | byte), kbCtrlShift);
    return true;
  }
  return false;
}

bool AltCharEvent(char c, TEvent& event) {
  uint16_t shift = kbAltShift;
  uint16_t code;
  if (c == ' ') {
    code = kbAltSpace;
  } else if (c == 0x7F || c == 0x08) {
    code = kbAltBack;
  } else {
    code = GetAltCode(c);
    // Alt-x and Alt-X share the code 2D00h; only the shift bit tells them apart.
    if (c >= 'A' && c <= 'Z') shift |= kbShift;
  }
  if (code == 0) return false;
  event = TEvent::Key(code, shift);
  return true;
}
