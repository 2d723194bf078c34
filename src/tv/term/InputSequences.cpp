// What the complete CSI and SS3 sequences and mouse reports mean.
#include "tv/term/Cp866.h"
#include "tv/term/InputParser.h"
#include "tv/term/Keys.h"
#include "tv/term/NamedKeys.h"

namespace {

TSpecialKey FKey(int n) {
  return static_cast<TSpecialKey>(static_cast<int>(TSpecialKey::F1) + n - 1);
}

// Finals shared by CSI and SS3 (xterm's normal and application cursor modes).
bool LetterKey(char final, TSpecialKey& key) {
  switch (final) {
    case 'A':
      key = TSpecialKey::Up;
      return true;
    case 'B':
      key = TSpecialKey::Down;
      return true;
    case 'C':
      key = TSpecialKey::Right;
      return true;
    case 'D':
      key = TSpecialKey::Left;
      return true;
    case 'H':
      key = TSpecialKey::Home;
      return true;
    case 'F':
      key = TSpecialKey::End;
      return true;
    case 'P':
      key = FKey(1);
      return true;
    case 'Q':
      key = FKey(2);
      return true;
    case 'R':
      key = FKey(3);
      return true;
    case 'S':
      key = FKey(4);
      return true;
    default:
      return false;
  }
}

// rxvt's shifted (CSI a..d) and controlled (SS3 a..d) arrows.
bool RxvtArrow(char final, TSpecialKey& key) {
  switch (final) {
    case 'a':
      key = TSpecialKey::Up;
      return true;
    case 'b':
      key = TSpecialKey::Down;
      return true;
    case 'c':
      key = TSpecialKey::Right;
      return true;
    case 'd':
      key = TSpecialKey::Left;
      return true;
    default:
      return false;
  }
}

}  // namespace

uint16_t ShiftOfModifier(int modifier) {
  if (modifier < 2 || modifier > 16) return 0;
  const int bits = modifier - 1;
  uint16_t shift = 0;
  if (bits & 1) shift |= kbShift;
  if (bits & (2 | 8)) shift |= kbAltShift;  // Meta counts as Alt
  if (bits & 4) shift |= kbCtrlShift;
  return shift;
}

void TInputParser::OnCsi(char prefix, const std::vector<int>& params, bool intermediate, char final,
                         uint16_t extraShift) {
  if (intermediate) return;
  if (prefix == '<') {
    if ((final == 'M' || final == 'm') && params.size() == 3)
      OnMouse(params[0], params[1], params[2], final == 'm');
    return;
  }
  // A character with its modifiers, as terminals report the keys they
  // would otherwise send as plain text: xterm's CSI 27 ; m ; c ~ and the
  // CSI c ; m u of other terminals.
  if (!prefix && final == '~' && params.size() == 3 && params[0] == 27) {
    OnModifiedChar(params[2], extraShift | ShiftOfModifier(params[1]));
    return;
  }
  if (!prefix && final == 'u' && !params.empty() && params.size() <= 2) {
    OnModifiedChar(params[0], extraShift | (params.size() == 2 ? ShiftOfModifier(params[1]) : 0));
    return;
  }
  // Replies to queries (nothing asks them) and sequences of other keyboard
  // protocols carry a prefix or more numbers than a key.
  if (prefix || params.size() > 2) return;
  const int first = params.empty() ? 0 : params[0];
  uint16_t shift = extraShift | (params.size() >= 2 ? ShiftOfModifier(params[1]) : 0);
  TSpecialKey key;
  if (final == 'Z') {
    Push(TEvent::Key(kbShiftTab, shift | kbShift));
  } else if (LetterKey(final, key)) {
    if (first > 1) return;  // CSI 2A and the like are no keys
    Push(SpecialKeyEvent(key, shift));
  } else if (RxvtArrow(final, key)) {
    Push(SpecialKeyEvent(key, shift | kbShift));
  } else if (final == '~' || final == '$' || final == '^' || final == '@') {
    if (final == '$') shift |= kbShift;
    if (final == '^') shift |= kbCtrlShift;
    if (final == '@') shift |= kbShift | kbCtrlShift;
    OnTildeKey(first, shift);
  }
}

void TInputParser::OnModifiedChar(int code, uint16_t shift) {
  if (code <= 0 || code > 0x10FFFF) return;
  const auto cp = static_cast<char32_t>(code);
  const int byte = UnicodeToCp866(cp);
  // With Ctrl or Alt a letter is a command key, the key it is on in either
  // layout (Ctrl with anything else has no key here); without them it is
  // typed text, untouched.
  char key = 0;
  if (cp < 0x80)
    key = static_cast<char>(cp);
  else if (byte > 0)
    key = LatinKeyOf(static_cast<uint8_t>(byte));
  TEvent event;
  if (shift & kbCtrlShift) {
    const auto letter = static_cast<char>(key & ~0x20);
    if (const uint8_t scan = ScanCodeOfLetter(letter)) {
      const auto ctrl = static_cast<uint8_t>(letter - 'A' + 1);
      Push(TEvent::Key(static_cast<uint16_t>(scan << 8 | ctrl),
                       static_cast<uint16_t>(kbCtrlShift | (shift & kbAltShift))));
    }
  } else if (shift & kbAltShift) {
    if (key && AltCharEvent(key, event)) {
      // A Cyrillic capital comes with Shift, which is not the Latin capital's.
      if (cp >= 0x80) event.KeyDown.ControlKeyState &= static_cast<uint16_t>(~kbShift);
      Push(event);
    }
  } else if (cp < 0x20 || cp == 0x7F) {
    if (ControlByteEvent(static_cast<uint8_t>(cp), event)) Push(event);
  } else if (byte >= 0x20) {
    Push(CharKeyEvent(static_cast<uint8_t>(byte)));
  } else {
    ++Dropped;
  }
}

void TInputParser::OnTildeKey(int number, uint16_t shift) {
  TSpecialKey key;
  switch (number) {
    case 1:
    case 7:
      key = TSpecialKey::Home;
      break;
    case 2:
      key = TSpecialKey::Ins;
      break;
    case 3:
      key = TSpecialKey::Del;
      break;
    case 4:
    case 8:
      key = TSpecialKey::End;
      break;
    case 5:
      key = TSpecialKey::PgUp;
      break;
    case 6:
      key = TSpecialKey::PgDn;
      break;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      key = FKey(number - 10);
      break;
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      key = FKey(number - 11);
      break;
    case 23:
    case 24:
      key = FKey(number - 12);
      break;
    // The Linux console and rxvt: Shift-F3..Shift-F10 (their Shift-F1 and
    // Shift-F2 are the same as F11 and F12).
    case 25:
    case 26:
      key = FKey(number - 22);
      shift |= kbShift;
      break;
    case 28:
    case 29:
      key = FKey(number - 23);
      shift |= kbShift;
      break;
    case 31:
    case 32:
    case 33:
    case 34:
      key = FKey(number - 24);
      shift |= kbShift;
      break;
    case 200:
      Pasting = true;
      PasteAfterCr = false;
      return;
    default:
      return;  // 201 outside a paste, 27 (modifyOtherKeys), ...
  }
  Push(SpecialKeyEvent(key, shift));
}

void TInputParser::OnSs3(const std::vector<int>& params, char final, uint16_t extraShift) {
  // Modified forms: SS3 1;5P (rare) and the older SS3 5P.
  int modifier = params.size() >= 2 ? params[1] : params.size() == 1 ? params[0] : 0;
  const uint16_t shift = extraShift | ShiftOfModifier(modifier);
  TSpecialKey key;
  if (LetterKey(final, key)) {
    Push(SpecialKeyEvent(key, shift));
  } else if (RxvtArrow(final, key)) {
    Push(SpecialKeyEvent(key, shift | kbCtrlShift));
  } else if (final == 'M') {
    Push(TEvent::Key(kbEnter, shift));
  } else if (final >= 'j' && final <= 'y') {  // keypad in application mode
    // With the keys' scan codes, so that Shift with the keypad can be told
    // from the same characters typed elsewhere.
    static constexpr char Keypad[] = "*+,-./0123456789";
    static constexpr uint8_t Scan[] = {0x37, 0x4E, 0,    0x4A, 0x53, 0x35, 0x52, 0x4F,
                                       0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49};
    const int i = final - 'j';
    Push(TEvent::Key(static_cast<uint16_t>(Scan[i] << 8 | static_cast<uint8_t>(Keypad[i])), shift));
  } else if (final == 'X') {
    Push(CharKeyEvent('=', shift));
  }
}

void TInputParser::OnMouse(int code, int x, int y, bool released) {
  if (code < 0 || (code & 128)) return;  // buttons 8 to 11: none of ours
  TEvent event;
  event.Mouse.Where = {x > 0 ? x - 1 : 0, y > 0 ? y - 1 : 0};
  if (code & 4) event.Mouse.ControlKeyState |= kbShift;
  if (code & 8) event.Mouse.ControlKeyState |= kbAltShift;
  if (code & 16) event.Mouse.ControlKeyState |= kbCtrlShift;
  static constexpr uint8_t ButtonBits[4] = {mbLeftButton, mbMiddleButton, mbRightButton, 0};
  const uint8_t bit = ButtonBits[code & 3];
  if (code & 64) {
    if ((code & 3) > 1) return;  // sideways wheel
    event.What = evMouseWheel;
    event.Mouse.Wheel = (code & 3) == 0 ? mwUp : mwDown;
  } else if (code & 32) {
    event.What = evMouseMove;
    HeldButtons |= bit;
  } else if (released || bit == 0) {
    // SGR names the released button; X10 only says that buttons went up.
    event.What = evMouseUp;
    HeldButtons = bit && released ? HeldButtons & ~bit : 0;
  } else {
    event.What = evMouseDown;
    HeldButtons |= bit;
  }
  event.Mouse.Buttons = HeldButtons;
  Push(event);
}
