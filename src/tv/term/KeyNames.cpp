/*
 * Translates key names such as "Ctrl-K" into key events, and key codes back into names.
 * ParseKeyName first strips the prefixes into a shift state, then tries the special keys, the keys
 * with codes of their own and at last a single character. KeyName sees only the code, not the
 * shift state, and returns the first match of its ordered tests, so a name does not always survive
 * the way there and back.
 */
#include "tv/term/KeyNames.h"

#include <cctype>
#include <string>

#include "tv/term/Cp866.h"
#include "tv/term/Keys.h"
#include "tv/term/NamedKeys.h"

namespace {

// Compares without regard to case. The casts matter: tolower is undefined for a negative char.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// Strips a "Shift-", "Ctrl-" or "Alt-" prefix, adding its bit to shift.
bool TakePrefix(std::string_view& name, uint16_t& shift) {
  // The names are in small letters only for looks; SameName ignores case.
  static constexpr struct {
    std::string_view Name;
    uint16_t Bit;
  } Prefixes[] = {{"shift", kbShift}, {"ctrl", kbCtrlShift}, {"alt", kbAltShift}};
  for (const auto& p : Prefixes) {
    const size_t n = p.Name.size();
    // Something must follow the separator, so "Alt-" alone is left as it is, while "Alt--" becomes
    // Alt with the minus key.
    if (name.size() > n + 1 && SameName(name.substr(0, n), p.Name) &&
        (name[n] == '-' || name[n] == '+')) {
      // One prefix goes per call; the caller loops, which allows "Ctrl-Shift-" in either order.
      name.remove_prefix(n + 1);
      shift |= p.Bit;
      return true;
    }
  }
  return false;
}

bool SpecialByName(std::string_view name, TSpecialKey& key) {
  static constexpr struct {
    std::string_view Name;
    TSpecialKey Key;
  } Names[] = {
      {"up", TSpecialKey::Up},         {"down", TSpecialKey::Down}, {"left", TSpecialKey::Left},
      {"right", TSpecialKey::Right},   {"home", TSpecialKey::Home}, {"end", TSpecialKey::End},
      {"pgup", TSpecialKey::PgUp},     {"pgdn", TSpecialKey::PgDn}, {"pageup", TSpecialKey::PgUp},
      {"pagedown", TSpecialKey::PgDn}, {"ins", TSpecialKey::Ins},   {"insert", TSpecialKey::Ins},
      {"del", TSpecialKey::Del},       {"delete", TSpecialKey::Del}};
  for (const auto& n : Names)
    if (SameName(name, n.Name)) {
      key = n.Key;
      return true;
    }
  // A lone "F" is too short for this test and stays a letter.
  if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
    int number = 0;
    for (char c : name.substr(1)) {
      if (c < '0' || c > '9') return false;
      number = number * 10 + (c - '0');
      // Tested after each digit, so a long number is refused before it can overflow.
      if (number > 12) return false;
    }
    if (number < 1) return false;
    // Needs F1 to F12 to be consecutive in TSpecialKey: "F5" is F1 + 4.
    key = static_cast<TSpecialKey>(static_cast<int>(TSpecialKey::F1) + number - 1);
    return true;
  }
  return false;
}

// Keys whose code depends on the shift state in a way of their own.
bool PlainKeyByName(std::string_view name, uint16_t shift, TEvent& event) {
  const bool ctrl = shift & kbCtrlShift, alt = shift & kbAltShift, sh = shift & kbShift;
  uint16_t code = 0;
  if (SameName(name, "esc") || SameName(name, "escape")) {
    code = kbEsc;
  } else if (SameName(name, "enter") || SameName(name, "return")) {
    code = ctrl ? kbCtrlEnter : kbEnter;
  } else if (SameName(name, "tab")) {
    code = sh ? kbShiftTab : kbTab;
  } else if (SameName(name, "backspace") || SameName(name, "bksp") || SameName(name, "back")) {
    // Alt wins over Ctrl when both are given.
    code = alt ? kbAltBack : ctrl ? kbCtrlBack : kbBack;
  } else if (SameName(name, "space")) {
    code = alt ? kbAltSpace : kbSpace;
  } else {
    return false;
  }
  // The event keeps the full shift state even where the code ignores it: "Shift-Enter" has the
  // code kbEnter with kbShift set.
  event = TEvent::Key(code, shift);
  return true;
}

}  // namespace

bool ParseKeyName(std::string_view name, TEvent& event) {
  uint16_t shift = 0;
  while (TakePrefix(name, shift)) {
  }
  if (name.empty()) return false;
  TSpecialKey key;
  if (SpecialByName(name, key)) {
    event = SpecialKeyEvent(key, shift);
    return true;
  }
  if (PlainKeyByName(name, shift, event)) return true;

  char32_t cp = 0;
  // The name must be exactly one character: "ab" decodes to 1 byte of 2 and is refused, as is
  // broken UTF-8.
  if (DecodeUtf8(name, cp) != static_cast<int>(name.size())) return false;
  // Ctrl is tested before Alt, so "Ctrl-Alt-K" gets the code of Ctrl-K, with both bits in its
  // shift state.
  if (shift & kbCtrlShift) {
    if (cp >= 'a' && cp <= 'z') cp -= 0x20;
    if (cp < 'A' || cp > 'Z') return false;
    // The named Ctrl-letter, also for Ctrl-H, Ctrl-I and Ctrl-M, which a
    // terminal cannot tell from Backspace, Tab and Enter.
    const char letter = static_cast<char>(cp);
    // The scan code goes high and the control code low: for K the low byte is 11.
    event = TEvent::Key(static_cast<uint16_t>(ScanCodeOfLetter(letter) << 8 | (letter - 'A' + 1)),
                        shift);
    return true;
  }
  if (shift & kbAltShift) {
    // The range is checked before the cast, which would otherwise cut a larger code point down to
    // some other character.
    if (cp >= 0x80 || !AltCharEvent(static_cast<char>(cp), event)) return false;
    // Replaces the state AltCharEvent set with just the prefixes written in the name.
    event.KeyDown.ControlKeyState = shift;
    return true;
  }
  const int byte = UnicodeToCp866(cp);
  // A control code here would read as a Ctrl key, so it is no match.
  if (byte < 0x20) return false;
  event = CharKeyEvent(static_cast<uint8_t>(byte), shift);
  return true;
}

namespace {

// Indexed by the value of TSpecialKey, so the order here must follow the enum.
constexpr std::string_view SpecialNames[] = {"Up",  "Down", "Left", "Right", "Home",
                                             "End", "PgUp", "PgDn", "Ins",   "Del"};

std::string SpecialName(TSpecialKey key) {
  const int k = static_cast<int>(key);
  if (key < TSpecialKey::F1) return std::string(SpecialNames[k]);
  return "F" + std::to_string(k - static_cast<int>(TSpecialKey::F1) + 1);
}

}  // namespace

std::string KeyName(uint16_t keyCode) {
  if (keyCode == kbNoKey) return std::string();
  // The plain form first: a shifted cursor key has the plain key's code.
  static constexpr struct {
    uint16_t Bit;
    std::string_view Prefix;
  } Shifts[] = {{0, ""}, {kbShift, "Shift-"}, {kbCtrlShift, "Ctrl-"}, {kbAltShift, "Alt-"}};
  for (const auto& shift : Shifts) {
    // The shift loop is the outer one, so all plain keys are tried before any shifted one. F12 has
    // to stay the last value of the enum.
    for (int k = 0; k <= static_cast<int>(TSpecialKey::F12); ++k) {
      const auto key = static_cast<TSpecialKey>(k);
      if (SpecialKeyCode(key, shift.Bit) == keyCode)
        return std::string(shift.Prefix) + SpecialName(key);
    }
  }
  static constexpr struct {
    uint16_t Code;
    std::string_view Name;
  } Plain[] = {{kbEsc, "Esc"},
               {kbEnter, "Enter"},
               {kbCtrlEnter, "Ctrl-Enter"},
               {kbTab, "Tab"},
               {kbShiftTab, "Shift-Tab"},
               {kbBack, "Backspace"},
               {kbAltBack, "Alt-Backspace"},
               {kbCtrlBack, "Ctrl-Backspace"},
               {kbSpace, "Space"},
               {kbAltSpace, "Alt-Space"}};
  // Must come before the Ctrl-letter test below, which looks at the low byte alone and would call
  // Enter "Ctrl-M".
  for (const auto& p : Plain)
    if (p.Code == keyCode) return std::string(p.Name);
  if (const char c = GetAltChar(keyCode)) return std::string("Alt-") + c;
  // From here on the scan code is ignored.
  const auto ch = static_cast<uint8_t>(keyCode);
  // 11 gives 'A' + 10, so "Ctrl-K".
  if (ch >= 1 && ch <= 26) return std::string("Ctrl-") + static_cast<char>('A' + ch - 1);
  // Codes from 0x7F up get no name, and the result is empty.
  if (ch > ' ' && ch < 0x7F) return std::string(1, static_cast<char>(ch));
  return std::string();
}
