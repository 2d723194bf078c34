/*
 * Checks the keyboard helpers in two layers. The first test converts between characters, Alt key
 * codes and scan codes, where 0 means there is no such key. The others turn a written key name
 * into a key-down event and then turn the event's key code back into a name. Each case stands
 * alone, so the tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "tv/term/KeyNames.h"
#include "tv/term/Keys.h"

TEST(Keys, AltCodesOfLettersAndDigits) {
  EXPECT_EQ(GetAltCode('x'), kbAltX);
  EXPECT_EQ(GetAltCode('X'), kbAltX);
  EXPECT_EQ(GetAltCode('q'), kbAltQ);
  EXPECT_EQ(GetAltCode('1'), kbAlt1);
  EXPECT_EQ(GetAltCode('0'), kbAlt0);
  EXPECT_EQ(GetAltCode('-'), 0);
  // Only capitals are looped over because the way back yields a capital: 'x' and 'X' share kbAltX,
  // which reads back as 'X'.
  for (char c = 'A'; c <= 'Z'; ++c) EXPECT_EQ(GetAltChar(GetAltCode(c)), c);
  for (char c = '0'; c <= '9'; ++c) EXPECT_EQ(GetAltChar(GetAltCode(c)), c);
  EXPECT_EQ(GetAltChar(kbF1), 0);
  EXPECT_EQ(GetAltChar(kbCtrlA), 0);  // a character code: no Alt key
  // The scan code is the high byte of a key code, hence the shift by 8.
  EXPECT_EQ(ScanCodeOfLetter('k'), kbCtrlK >> 8);
  EXPECT_EQ(ScanCodeOfLetter('5'), 0);
}

TEST(KeyNames, ParsesTheNamesScriptsUse) {
  struct {
    const char* Name;
    // Shift is the whole expected ControlKeyState, not a mask. It matters most where the code
    // alone is ambiguous: Shift-Left keeps the code kbLeft and differs from Left only by kbShift,
    // while Shift-F7 has a code of its own.
    uint16_t Code, Shift;
  } cases[] = {
      {"F1", kbF1, 0},
      {"F10", kbF10, 0},
      {"F12", kbF12, 0},
      {"Shift-F7", kbShiftF7, kbShift},
      {"Ctrl-F5", kbCtrlF5, kbCtrlShift},
      {"Alt-F3", kbAltF3, kbAltShift},
      {"Shift-F11", kbShiftF11, kbShift},
      {"Esc", kbEsc, 0},
      {"Enter", kbEnter, 0},
      {"Tab", kbTab, 0},
      {"Shift-Tab", kbShiftTab, kbShift},
      {"Backspace", kbBack, 0},
      {"Alt-Backspace", kbAltBack, kbAltShift},
      {"Space", kbSpace, 0},
      {"Ins", kbIns, 0},
      {"Del", kbDel, 0},
      {"Shift-Ins", kbShiftIns, kbShift},
      {"Shift-Del", kbShiftDel, kbShift},
      {"Ctrl-Ins", kbCtrlIns, kbCtrlShift},
      {"Ctrl-Del", kbCtrlDel, kbCtrlShift},
      {"Home", kbHome, 0},
      {"End", kbEnd, 0},
      {"PgUp", kbPgUp, 0},
      {"PgDn", kbPgDn, 0},
      {"Ctrl-PgUp", kbCtrlPgUp, kbCtrlShift},
      {"Ctrl-PgDn", kbCtrlPgDn, kbCtrlShift},
      {"Ctrl-Home", kbCtrlHome, kbCtrlShift},
      {"Ctrl-End", kbCtrlEnd, kbCtrlShift},
      {"Up", kbUp, 0},
      {"Shift-Left", kbLeft, kbShift},
      {"Shift-Down", kbDown, kbShift},
      {"Ctrl-Left", kbCtrlLeft, kbCtrlShift},
      {"Ctrl-Shift-Right", kbCtrlRight, kbCtrlShift | kbShift},
      {"Ctrl-K", kbCtrlK, kbCtrlShift},
      {"ctrl+k", kbCtrlK, kbCtrlShift},
      {"Ctrl-H", kbCtrlH, kbCtrlShift},
      {"Ctrl-Z", kbCtrlZ, kbCtrlShift},
      {"Alt-X", kbAltX, kbAltShift},
      {"Alt-A", kbAltA, kbAltShift},
      {"Alt-7", kbAlt7, kbAltShift},
      {"B", 'B', 0},
      {"b", 'b', 0},
      {"-", '-', 0},
      {"Ж", 0x86, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TEvent e;
    // Stops the test on failure, since the event's fields mean nothing after a failed parse; the
    // trace above names the row.
    ASSERT_TRUE(ParseKeyName(c.Name, e));
    EXPECT_EQ(e.What, evKeyDown);
    EXPECT_EQ(e.KeyDown.KeyCode, c.Code);
    EXPECT_EQ(e.KeyDown.ControlKeyState, c.Shift);
  }
  // Function keys run from 1 to 12, a modifier needs a key after it, and a lone character must
  // exist in code page 866, which has Ж (0x86) but no €.
  for (const char* bad : {"", "F0", "F13", "Ctrl-", "Ctrl-1", "Alt-Ж", "Hyper-X", "ab", "€"}) {
    TEvent e;
    EXPECT_FALSE(ParseKeyName(bad, e)) << bad;
  }
}

TEST(KeyNames, NamesReadBackAsTheSameKey) {
  for (const char* name :
       {"F1",        "Shift-F7",  "Ctrl-F5",       "Alt-F3",    "F12",       "Alt-X", "Alt-1",
        "Ctrl-K",    "Ctrl-Y",    "Left",          "Ctrl-Left", "Ctrl-PgUp", "Home",  "Shift-Ins",
        "Ctrl-Ins",  "Shift-Del", "Ctrl-Del",      "Del",       "Esc",       "Enter", "Tab",
        "Shift-Tab", "Backspace", "Alt-Backspace", "Alt-Space", "a"}) {
    TEvent e;
    ASSERT_TRUE(ParseKeyName(name, e)) << name;
    // KeyName sees only the code, so a name whose Shift lives in ControlKeyState cannot be listed:
    // Shift-Left would come back as Left.
    EXPECT_EQ(KeyName(e.KeyDown.KeyCode), name);
  }
  // Key maps hold a Ctrl-letter as its character alone.
  EXPECT_EQ(KeyName(0x000B), "Ctrl-K");
  // The empty name is one-way, as ParseKeyName rejects "".
  EXPECT_EQ(KeyName(kbNoKey), "");
}
