// Key codes of key-down events: character code in the low byte, PC scan code
// in the high byte; and the shift-state bits that come with them.
#pragma once
#include <cstdint>

// Shift state (TEvent::KeyDown.ControlKeyState).
constexpr uint16_t kbRightShift = 0x0001;
constexpr uint16_t kbLeftShift = 0x0002;
constexpr uint16_t kbShift = kbLeftShift | kbRightShift;
constexpr uint16_t kbCtrlShift = 0x0004;
constexpr uint16_t kbAltShift = 0x0008;
constexpr uint16_t kbInsState = 0x0080;  // set by a paste: the key came from pasted text

constexpr uint16_t kbNoKey = 0x0000;

// Plain and control keys.
constexpr uint16_t kbEsc = 0x011B;
constexpr uint16_t kbBack = 0x0E08;
constexpr uint16_t kbTab = 0x0F09;
constexpr uint16_t kbShiftTab = 0x0F00;
constexpr uint16_t kbEnter = 0x1C0D;
constexpr uint16_t kbSpace = 0x3920;
constexpr uint16_t kbAltBack = 0x0E00;
constexpr uint16_t kbCtrlBack = 0x0E7F;
constexpr uint16_t kbCtrlEnter = 0x1C0A;

// Ctrl-letters carry the scan code of their letter key.
constexpr uint16_t kbCtrlA = 0x1E01, kbCtrlB = 0x3002, kbCtrlC = 0x2E03, kbCtrlD = 0x2004,
                   kbCtrlE = 0x1205, kbCtrlF = 0x2106, kbCtrlG = 0x2207, kbCtrlH = 0x2308,
                   kbCtrlI = 0x1709, kbCtrlJ = 0x240A, kbCtrlK = 0x250B, kbCtrlL = 0x260C,
                   kbCtrlM = 0x320D, kbCtrlN = 0x310E, kbCtrlO = 0x180F, kbCtrlP = 0x1910,
                   kbCtrlQ = 0x1011, kbCtrlR = 0x1312, kbCtrlS = 0x1F13, kbCtrlT = 0x1414,
                   kbCtrlU = 0x1615, kbCtrlV = 0x2F16, kbCtrlW = 0x1117, kbCtrlX = 0x2D18,
                   kbCtrlY = 0x1519, kbCtrlZ = 0x2C1A;

// Alt-letters: scan code only.
constexpr uint16_t kbAltA = 0x1E00, kbAltB = 0x3000, kbAltC = 0x2E00, kbAltD = 0x2000,
                   kbAltE = 0x1200, kbAltF = 0x2100, kbAltG = 0x2200, kbAltH = 0x2300,
                   kbAltI = 0x1700, kbAltJ = 0x2400, kbAltK = 0x2500, kbAltL = 0x2600,
                   kbAltM = 0x3200, kbAltN = 0x3100, kbAltO = 0x1800, kbAltP = 0x1900,
                   kbAltQ = 0x1000, kbAltR = 0x1300, kbAltS = 0x1F00, kbAltT = 0x1400,
                   kbAltU = 0x1600, kbAltV = 0x2F00, kbAltW = 0x1100, kbAltX = 0x2D00,
                   kbAltY = 0x1500, kbAltZ = 0x2C00;
constexpr uint16_t kbAltSpace = 0x0200;

// Function keys.
constexpr uint16_t kbF1 = 0x3B00, kbF2 = 0x3C00, kbF3 = 0x3D00, kbF4 = 0x3E00, kbF5 = 0x3F00,
                   kbF6 = 0x4000, kbF7 = 0x4100, kbF8 = 0x4200, kbF9 = 0x4300, kbF10 = 0x4400,
                   kbF11 = 0x8500, kbF12 = 0x8600;
constexpr uint16_t kbShiftF1 = 0x5400, kbShiftF2 = 0x5500, kbShiftF3 = 0x5600, kbShiftF4 = 0x5700,
                   kbShiftF5 = 0x5800, kbShiftF6 = 0x5900, kbShiftF7 = 0x5A00, kbShiftF8 = 0x5B00,
                   kbShiftF9 = 0x5C00, kbShiftF10 = 0x5D00;
constexpr uint16_t kbCtrlF1 = 0x5E00, kbCtrlF2 = 0x5F00, kbCtrlF3 = 0x6000, kbCtrlF4 = 0x6100,
                   kbCtrlF5 = 0x6200, kbCtrlF6 = 0x6300, kbCtrlF7 = 0x6400, kbCtrlF8 = 0x6500,
                   kbCtrlF9 = 0x6600, kbCtrlF10 = 0x6700;
constexpr uint16_t kbAltF1 = 0x6800, kbAltF2 = 0x6900, kbAltF3 = 0x6A00, kbAltF4 = 0x6B00,
                   kbAltF5 = 0x6C00, kbAltF6 = 0x6D00, kbAltF7 = 0x6E00, kbAltF8 = 0x6F00,
                   kbAltF9 = 0x7000, kbAltF10 = 0x7100;

// Cursor block. Shifted forms arrive with these codes and kbShift in the
// shift state; the Shift-Ins/Del and Ctrl-Ins/Del forms have codes of their own.
constexpr uint16_t kbHome = 0x4700, kbUp = 0x4800, kbPgUp = 0x4900, kbLeft = 0x4B00,
                   kbRight = 0x4D00, kbEnd = 0x4F00, kbDown = 0x5000, kbPgDn = 0x5100,
                   kbIns = 0x5200, kbDel = 0x5300;
constexpr uint16_t kbCtrlLeft = 0x7300, kbCtrlRight = 0x7400, kbCtrlEnd = 0x7500,
                   kbCtrlPgDn = 0x7600, kbCtrlHome = 0x7700, kbCtrlPgUp = 0x8400, kbCtrlUp = 0x8D00,
                   kbCtrlDown = 0x9100;
constexpr uint16_t kbShiftIns = 0x0500, kbShiftDel = 0x0700, kbCtrlIns = 0x0400, kbCtrlDel = 0x0600;

// The keypad's grey minus and plus.
constexpr uint16_t kbGrayMinus = 0x4A2D, kbGrayPlus = 0x4E2B;

// F11 and F12 with a shift key, Alt with digits and the cursor block (the
// codes of an extended PC keyboard).
constexpr uint16_t kbShiftF11 = 0x8700, kbShiftF12 = 0x8800, kbCtrlF11 = 0x8900, kbCtrlF12 = 0x8A00,
                   kbAltF11 = 0x8B00, kbAltF12 = 0x8C00;
constexpr uint16_t kbAlt1 = 0x7800, kbAlt2 = 0x7900, kbAlt3 = 0x7A00, kbAlt4 = 0x7B00,
                   kbAlt5 = 0x7C00, kbAlt6 = 0x7D00, kbAlt7 = 0x7E00, kbAlt8 = 0x7F00,
                   kbAlt9 = 0x8000, kbAlt0 = 0x8100;
constexpr uint16_t kbAltHome = 0x9700, kbAltUp = 0x9800, kbAltPgUp = 0x9900, kbAltLeft = 0x9B00,
                   kbAltRight = 0x9D00, kbAltEnd = 0x9F00, kbAltDown = 0xA000, kbAltPgDn = 0xA100,
                   kbAltIns = 0xA200, kbAltDel = 0xA300;

// Scan code of a Latin letter key ('A'..'Z' or 'a'..'z'), 0 for anything else.
uint8_t ScanCodeOfLetter(char c);
// The Alt-key code of a letter or digit, 0 when there is none. A Cyrillic
// letter gives the Alt code of its key in the Russian layout.
uint16_t GetAltCode(char c);
// The letter or digit of an Alt-key code, 0 when it is none.
char GetAltChar(uint16_t keyCode);

// Keys by position: a Cyrillic letter of code page 866 typed in the Russian
// (ЙЦУКЕН) layout stands for the key it is on wherever a key is a command
// and not text. The Latin letter or sign on the key of the letter c, in
// small letters ('q' for Й and й, '[' for Х, ',' for Б), 0 for any other byte.
char LatinKeyOf(uint8_t c);
// A typed character as a command key: a letter of either alphabet as the
// Latin capital on its key (Cyrillic а gives 'F'), any other byte as itself.
uint8_t CommandKeyOf(uint8_t c);
// Whether the typed character c is the hot key hotKey (as HotKey gives it,
// Latin or Cyrillic): the same key in either layout and either case.
bool IsHotKeyChar(uint8_t c, char hotKey);
