// Building key events from a key and its shift state, shared by the input
// parser and the key-name parser so that both give the same codes.
#pragma once
#include <cstdint>

#include "tv/term/Event.h"

enum class TSpecialKey : uint8_t {
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  PgUp,
  PgDn,
  Ins,
  Del,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12
};

// The code of a special key with the shift state (kbShift, kbCtrlShift,
// kbAltShift bits): Ctrl wins over Alt, Alt over Shift; a shifted cursor key
// keeps its plain code, except Shift-Ins and Shift-Del.
uint16_t SpecialKeyCode(TSpecialKey key, uint16_t shift);
TEvent SpecialKeyEvent(TSpecialKey key, uint16_t shift);

// A key event for a code page 866 byte typed as text (a blank is kbSpace).
TEvent CharKeyEvent(uint8_t ch, uint16_t shift = 0);
// The event of a control byte as a terminal sends it: Tab, Enter, Esc,
// Backspace (8 and 127) and the Ctrl-letters. False for bytes without a key
// (NUL, 1Ch..1Fh) and for bytes that are no control codes.
bool ControlByteEvent(uint8_t byte, TEvent& event);
// Alt with a letter, digit, blank or Backspace; false when there is no such
// Alt key.
bool AltCharEvent(char c, TEvent& event);
