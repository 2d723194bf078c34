#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tv/term/Cp866.h"
#include "tv/term/InputParser.h"
#include "tv/term/Keys.h"

namespace {

// The parts of a key event that the tests compare: its key code, and its ControlKeyState as Shift.
struct TKey {
  uint16_t Code;
  uint16_t Shift;
  friend bool operator==(const TKey&, const TKey&) = default;
};

// Lets a failed comparison print the codes in hexadecimal.
std::ostream& operator<<(std::ostream& os, const TKey& k) {
  char buf[32];
  snprintf(buf, sizeof buf, "{%04X, %04X}", k.Code, k.Shift);
  return os << buf;
}

// Feeds bytes and flushes (as after the escape delay), collecting the keys.
std::vector<TKey> KeysOf(std::string_view bytes, bool flush = true) {
  TInputParser parser;
  parser.Feed(bytes);
  // Without this, an ESC or ESC O at the end would stay in the parser and yield no key.
  if (flush) parser.Flush();
  std::vector<TKey> keys;
  TEvent e;
  while (parser.Next(e)) {
    // Checked before the KeyDown fields are read, as a mouse event would carry other data.
    EXPECT_EQ(e.What, evKeyDown);
    keys.push_back({e.KeyDown.KeyCode, e.KeyDown.ControlKeyState});
  }
  return keys;
}

// Short names for the modifier masks, to keep the table below readable.
constexpr uint16_t S = kbShift, C = kbCtrlShift, A = kbAltShift;

struct TCase {
  // Appears in failure messages only; the parser is not told which terminal it serves.
  const char* Terminal;
  std::string Bytes;
  TKey Key;
};

// Each entry must decode to exactly one key. In the xterm form the number after the semicolon is 1
// plus the modifier bits, with Shift 1, Alt 2 and Ctrl 4: 6 means Shift and Ctrl. With both held,
// Ctrl picks the key code and Shift shows in the state alone, as in ESC [18;6~. Keypad codes have
// the scan code in the high byte and the character in the low one: 4737h is scan code 47h with
// '7'. Literals such as "\x1b" "1" are split because a hex escape would swallow the digit.
const TCase KeyCases[] = {
    // xterm-256color
    {"xterm", "\x1bOP", {kbF1, 0}},
    {"xterm", "\x1bOS", {kbF4, 0}},
    {"xterm", "\x1b[15~", {kbF5, 0}},
    {"xterm", "\x1b[21~", {kbF10, 0}},
    {"xterm", "\x1b[23~", {kbF11, 0}},
    {"xterm", "\x1b[24~", {kbF12, 0}},
    {"xterm", "\x1b[1;2P", {kbShiftF1, S}},
    {"xterm", "\x1b[1;2S", {kbShiftF4, S}},
    {"xterm", "\x1b[15;2~", {kbShiftF5, S}},
    {"xterm", "\x1b[18;2~", {kbShiftF7, S}},
    {"xterm", "\x1b[18;5~", {kbCtrlF7, C}},
    {"xterm", "\x1b[15;5~", {kbCtrlF5, C}},
    {"xterm", "\x1b[1;3R", {kbAltF3, A}},
    {"xterm", "\x1b[21;3~", {kbAltF10, A}},
    {"xterm", "\x1b[24;5~", {kbCtrlF12, C}},
    {"xterm", "\x1b[18;6~", {kbCtrlF7, S | C}},
    {"xterm", "\x1b[A", {kbUp, 0}},
    {"xterm", "\x1bOA", {kbUp, 0}},
    {"xterm", "\x1b[B", {kbDown, 0}},
    {"xterm", "\x1b[C", {kbRight, 0}},
    {"xterm", "\x1b[D", {kbLeft, 0}},
    {"xterm", "\x1b[H", {kbHome, 0}},
    {"xterm", "\x1bOF", {kbEnd, 0}},
    {"xterm", "\x1b[2~", {kbIns, 0}},
    {"xterm", "\x1b[3~", {kbDel, 0}},
    {"xterm", "\x1b[5~", {kbPgUp, 0}},
    {"xterm", "\x1b[6~", {kbPgDn, 0}},
    {"xterm", "\x1b[1;2D", {kbLeft, S}},
    {"xterm", "\x1b[1;2A", {kbUp, S}},
    {"xterm", "\x1b[1;2H", {kbHome, S}},
    {"xterm", "\x1b[6;2~", {kbPgDn, S}},
    {"xterm", "\x1b[1;5D", {kbCtrlLeft, C}},
    {"xterm", "\x1b[1;5C", {kbCtrlRight, C}},
    {"xterm", "\x1b[1;6C", {kbCtrlRight, S | C}},
    {"xterm", "\x1b[1;5H", {kbCtrlHome, C}},
    {"xterm", "\x1b[1;5F", {kbCtrlEnd, C}},
    {"xterm", "\x1b[5;5~", {kbCtrlPgUp, C}},
    {"xterm", "\x1b[6;5~", {kbCtrlPgDn, C}},
    {"xterm", "\x1b[1;5A", {kbCtrlUp, C}},
    {"xterm", "\x1b[1;3D", {kbAltLeft, A}},
    {"xterm", "\x1b[2;2~", {kbShiftIns, S}},
    {"xterm", "\x1b[3;2~", {kbShiftDel, S}},
    {"xterm", "\x1b[2;5~", {kbCtrlIns, C}},
    {"xterm", "\x1b[3;5~", {kbCtrlDel, C}},
    {"xterm", "\x1b[Z", {kbShiftTab, S}},
    // tmux and screen
    {"tmux", "\x1b[1~", {kbHome, 0}},
    {"tmux", "\x1b[4~", {kbEnd, 0}},
    {"tmux", "\x1bOD", {kbLeft, 0}},
    {"tmux", "\x1b[11~", {kbF1, 0}},
    {"tmux", "\x1b[14~", {kbF4, 0}},
    {"tmux", "\x1b[1;5D", {kbCtrlLeft, C}},
    {"tmux", "\x1b[5;5~", {kbCtrlPgUp, C}},
    // Linux console
    {"linux", "\x1b[[A", {kbF1, 0}},
    {"linux", "\x1b[[E", {kbF5, 0}},
    {"linux", "\x1b[17~", {kbF6, 0}},
    {"linux", "\x1b[25~", {kbShiftF3, S}},
    {"linux", "\x1b[34~", {kbShiftF10, S}},
    {"linux", "\x1b[31~", {kbShiftF7, S}},
    // rxvt
    {"rxvt", "\x1b[2$", {kbShiftIns, S}},
    {"rxvt", "\x1b[3^", {kbCtrlDel, C}},
    {"rxvt", "\x1b[d", {kbLeft, S}},
    {"rxvt", "\x1bOd", {kbCtrlLeft, C}},
    {"rxvt", "\x1b[7~", {kbHome, 0}},
    // The keypad in application mode, with the keys' scan codes
    {"tmux", "\x1bOm", {kbGrayMinus, 0}},
    {"tmux", "\x1bOk", {kbGrayPlus, 0}},
    {"xterm", "\x1bO2m", {kbGrayMinus, S}},
    {"xterm", "\x1bO2k", {kbGrayPlus, S}},
    {"tmux", "\x1b\x1bOk", {kbGrayPlus, A}},
    {"tmux", "\x1bOj", {0x372A, 0}},  // *
    {"tmux", "\x1bOw", {0x4737, 0}},  // 7, on Home
    {"xterm", "\x1bO2w", {0x4737, S}},
    {"tmux", "\x1bOp", {0x5230, 0}},  // 0, on Ins
    {"tmux", "\x1bOn", {0x532E, 0}},  // ., on Del
    {"tmux", "\x1bOM", {kbEnter, 0}},
    // Alt with a key sent after ESC, and control codes
    {"any", "\x1bx", {kbAltX, A}},
    {"any", "\x1bX", {kbAltX, A | S}},
    {"any",
     "\x1b"
     "1",
     {kbAlt1, A}},
    {"any",
     "\x1b"
     "0",
     {kbAlt0, A}},
    {"any", "\x1b\x7f", {kbAltBack, A}},
    {"any", "\x1b\x08", {kbAltBack, A}},
    {"any", "\x1b\xd1\x87", {kbAltX, A}},  // Alt with Cyrillic che, the X key
    {"any", "\x1b\x1b[D", {kbAltLeft, A}},
    {"any",
     "\x1b"
     "O",
     {kbAltO, A | S}},  // ESC O alone after the delay
    {"any", "\x7f", {kbBack, 0}},
    {"any", "\x08", {kbBack, 0}},
    {"any", "\t", {kbTab, 0}},
    {"any", "\r", {kbEnter, 0}},
    {"any", "\x01", {kbCtrlA, C}},
    {"any", "\x0b", {kbCtrlK, C}},
    {"any", "\x11", {kbCtrlQ, C}},
    {"any", "\x13", {kbCtrlS, C}},
    {"any", "\x1a", {kbCtrlZ, C}},
    {"any", "\x0a", {kbCtrlJ, C}},
    {"any", " ", {kbSpace, 0}},
    {"any", "a", {'a', 0}},
    {"any", "\xd0\x96", {0x86, 0}},      // Zhe
    {"any", "\xd1\x8f", {0xEF, 0}},      // small ya
    {"any", "\xe2\x95\x94", {0xC9, 0}},  // a box corner
};

TEST(InputParser, DecodesKeysOfEachTerminal) {
  for (const TCase& c : KeyCases) {
    SCOPED_TRACE(std::string(c.Terminal) + " " + testing::PrintToString(c.Bytes));
    // Comparing whole lists also catches surplus events, not just a wrong key.
    EXPECT_EQ(KeysOf(c.Bytes), std::vector<TKey>{c.Key});
  }
}

// Each letter of the Russian layout with Alt or Ctrl is the key it is on,
// in both cases; typed without them it is text and stays itself.
TEST(InputParser, RussianLettersWithAltOrCtrlAreTheKeysTheyAreOn) {
  const std::u32string russian = U"йцукенгшщзхъфывапролджэячсмитьбю";
  const std::string latin = "qwertyuiop[]asdfghjkl;'zxcvbnm,.";
  ASSERT_EQ(russian.size(), latin.size());
  auto utf8 = [](char32_t cp) {
    std::string s;
    AppendUtf8(s, cp);
    return s;
  };
  auto number = [](char32_t cp) { return std::to_string(static_cast<uint32_t>(cp)); };
  for (size_t i = 0; i < russian.size(); ++i) {
    const char key = latin[i];
    const bool letter = key >= 'a' && key <= 'z';
    // Alt-[ and the like are no keys: nor are Alt-х and the others on them.
    const std::vector<TKey> alt = letter ? KeysOf(std::string("\x1b") + key) : std::vector<TKey>{};
    const std::vector<TKey> ctrl =
        letter ? KeysOf("\x1b[" + std::to_string(key) + ";5u") : std::vector<TKey>{};
    for (const char32_t cp : {russian[i], static_cast<char32_t>(russian[i] - 0x20)}) {
      SCOPED_TRACE(utf8(cp) + " on " + key);
      EXPECT_EQ(KeysOf("\x1b" + utf8(cp)), alt);
      EXPECT_EQ(KeysOf("\x1b[" + number(cp) + ";3u"), alt);
      EXPECT_EQ(KeysOf("\x1b[" + number(cp) + ";5u"), ctrl);
      EXPECT_EQ(KeysOf("\x1b[27;5;" + number(cp) + "~"), ctrl);
      const uint16_t byte = static_cast<uint8_t>(UnicodeToCp866(cp));
      EXPECT_EQ(KeysOf(utf8(cp)), (std::vector<TKey>{{byte, 0}}));
      EXPECT_EQ(KeysOf("\x1b[" + number(cp) + ";2u"), (std::vector<TKey>{{byte, 0}}));
    }
  }
  EXPECT_EQ(KeysOf("\x1b[1080;5u"), (std::vector<TKey>{{kbCtrlB, C}}));  // и, the B key
  EXPECT_EQ(KeysOf("\x1b[27;7;1083~"), (std::vector<TKey>{{kbCtrlK, C | A}}));
  EXPECT_EQ(KeysOf("\x1b[1083;3u"), (std::vector<TKey>{{kbAltK, A}}));
}

TEST(InputParser, SequencesSplitAcrossReadsDecodeTheSame) {
  for (const TCase& c : KeyCases) {
    SCOPED_TRACE(testing::PrintToString(c.Bytes));
    TInputParser parser;
    // The worst case of a slow line: each byte arrives in a read of its own.
    for (char b : c.Bytes) parser.Feed(std::string_view(&b, 1));
    // ESC O could still grow into a sequence such as ESC O P, so it has to wait. The other entries
    // are complete with their last byte and must not need the timeout.
    if (c.Bytes != "\x1bO") {
      EXPECT_FALSE(parser.Pending());
    }
    parser.Flush();
    TEvent e;
    ASSERT_TRUE(parser.Next(e));
    EXPECT_EQ((TKey{e.KeyDown.KeyCode, e.KeyDown.ControlKeyState}), c.Key);
    // The pieces must add up to one key, with nothing typed from the middle of a sequence.
    EXPECT_FALSE(parser.Next(e));
  }
}

TEST(InputParser, LoneEscWaitsForTheTimeout) {
  TInputParser parser;
  parser.Feed("\x1b");
  TEvent e;
  // Esc cannot be reported yet, because the same byte also starts the sequences of other keys.
  EXPECT_FALSE(parser.Next(e));
  EXPECT_TRUE(parser.EscPending());
  parser.Flush();
  ASSERT_TRUE(parser.Next(e));
  EXPECT_EQ(e.KeyDown.KeyCode, kbEsc);
  EXPECT_FALSE(parser.Pending());

  // ESC that more bytes follow in time is part of them, not Esc.
  parser.Feed("\x1b");
  // Completes the ESC fed just before, with no Flush between them, so the result is the Up key.
  parser.Feed("[A");
  ASSERT_TRUE(parser.Next(e));
  EXPECT_EQ(e.KeyDown.KeyCode, kbUp);
  EXPECT_FALSE(parser.Pending());

  // When nothing follows, two ESC bytes are two Esc keys and not one with Alt.
  EXPECT_EQ(KeysOf("\x1b\x1b"), (std::vector<TKey>{{kbEsc, 0}, {kbEsc, 0}}));
}

TEST(InputParser, UnknownSequencesAreSwallowedWhole) {
  // Each is followed by 'z', which must come through alone.
  const char* unknown[] = {
      "\x1b[99~",      // no such key
      "\x1b[?1;2c",    // a device attribute reply
      "\x1b[27;5;9~",  // modifyOtherKeys
      "\x1b[1;5E",     // keypad centre
      "\x1b[I",        // focus in
      "\x1b[201~",     // paste end outside a paste
      "\x1b[2 q",      // with an intermediate byte
      "\x1b[<0;1M",    // a mouse report with too few numbers
      "\x1b[1;2;3;4;5;6;7;8;9;10;11;12A",
      "\x1b\x1c",  // Alt with a control code that has no key
      "\x1b,",     // Alt with a sign that has no Alt key
      "\x1b[[Z",
  };
  for (const char* seq : unknown) {
    SCOPED_TRACE(testing::PrintToString(std::string(seq)));
    EXPECT_EQ(KeysOf(std::string(seq) + "z"), (std::vector<TKey>{{'z', 0}}));
  }
  // A sequence broken off by another ESC: the rest still decodes.
  EXPECT_EQ(KeysOf("\x1b[1;\x1b[B"), (std::vector<TKey>{{kbDown, 0}}));
  // A cut-off sequence at the timeout is dropped, not typed.
  EXPECT_EQ(KeysOf("\x1b[1;5"), std::vector<TKey>{});
  // An endless parameter run does not hold the parser: it holds no bytes, and the
  // escape delay ends it, so that the next key comes through.
  TInputParser parser;
  parser.Feed("\x1b[" + std::string(300, '1'));
  parser.Flush();
  EXPECT_FALSE(parser.Pending());
  parser.Feed("z");
  TEvent e;
  ASSERT_TRUE(parser.Next(e));
  EXPECT_EQ(e.KeyDown.KeyCode, 'z');
}

namespace {
// Every event with what tells it apart.
std::vector<std::string> EventsOf(TInputParser& parser) {
  std::vector<std::string> out;
  TEvent e;
  while (parser.Next(e)) {
    char text[64];
    if (e.What == evKeyDown)
      snprintf(text, sizeof text, "key %04X %04X", e.KeyDown.KeyCode, e.KeyDown.ControlKeyState);
    else
      snprintf(text, sizeof text, "mouse %X %X %d,%d", e.What, e.Mouse.Buttons, e.Mouse.Where.X,
               e.Mouse.Where.Y);
    out.push_back(text);
  }
  return out;
}

// The bytes fed in the pieces cut at Cuts, then flushed.
std::vector<std::string> Decoded(std::string_view bytes, std::vector<size_t> cuts) {
  TInputParser parser;
  std::vector<std::string> events;
  size_t from = 0;
  cuts.push_back(bytes.size());
  for (size_t cut : cuts) {
    parser.Feed(bytes.substr(from, cut - from));
    for (std::string& e : EventsOf(parser)) events.push_back(std::move(e));
    from = cut;
  }
  parser.Flush();
  for (std::string& e : EventsOf(parser)) events.push_back(std::move(e));
  return events;
}
}  // namespace

// However the reads cut the bytes, the events are the same: whole, split in two at
// every offset, and one byte at a time.
TEST(InputParser, EventsDoNotDependOnHowReadsSplit) {
  const std::string hashes(255, '#');
  const std::string inputs[] = {
      "\x1b[" + hashes + "j",                                 // intermediates past the limit
      "\x1b[" + std::string(254, '#') + "jx",                 // just within it
      "\x1b[" + std::string(300, '1') + "Az",                 // parameters past the limit
      "\x1b[" + std::string(260, '1') + "#" + hashes + "~q",  // both
      "\x1b[" + std::string(270, '1') + "\x1b[Bz",            // broken off by a key
      "\x1bO" + std::string(270, ';') + "Pz",                 // SS3 past the limit
      "\x1b\x1b[" + std::string(280, '2') + "~z",             // Alt prefix
      "a\x1b[1;5C\x1bOP\xd0\x96\x1b[<0;10;5M\x1b[<0;10;5mb",  // keys, UTF-8, mouse
      "\x1b[200~pasted\r\ntext \x1b[" + std::string(300, '1') + "\x1b[201~\x1b[A",
  };
  for (const std::string& bytes : inputs) {
    SCOPED_TRACE(testing::PrintToString(bytes.substr(0, 40)));
    const std::vector<std::string> whole = Decoded(bytes, {});
    for (size_t cut = 1; cut < bytes.size(); ++cut) {
      ASSERT_EQ(Decoded(bytes, {cut}), whole) << "cut at " << cut;
    }
    std::vector<size_t> everyByte;
    for (size_t cut = 1; cut < bytes.size(); ++cut) everyByte.push_back(cut);
    EXPECT_EQ(Decoded(bytes, everyByte), whole);
  }
  // What the limit drops is the whole overlong sequence, and nothing after it.
  EXPECT_EQ(Decoded("\x1b[" + hashes + "jx", {}), Decoded("x", {}));
}

TEST(InputParser, CharactersCP866LacksComeAsTheirCodePointsAndBadBytesAreDropped) {
  TInputParser parser;
  parser.Feed(
      "a\xe2\x82\xac"
      "b\xff"
      "c\xe2\x98\xba"  // euro sign, bad byte, smiley glyph
      "\xc2\x85");     // a C1 control code
  EXPECT_EQ(parser.TakeDropped(), 3u);
  EXPECT_EQ(parser.TakeDropped(), 0u);
  TEvent e;
  std::string typed;
  std::u32string lacking;
  while (parser.Next(e)) {
    if (e.KeyDown.Unicode != 0) {
      EXPECT_EQ(e.KeyDown.KeyCode, 0);
      lacking += e.KeyDown.Unicode;
    } else {
      typed += static_cast<char>(e.KeyDown.CharCode());
    }
  }
  EXPECT_EQ(typed, "abc");
  EXPECT_EQ(lacking, U"€");

  // A character cut between reads waits for its rest.
  parser.Feed("\xd0");
  EXPECT_TRUE(parser.Pending());
  EXPECT_FALSE(parser.EscPending());
  parser.Feed("\x90");
  ASSERT_TRUE(parser.Next(e));
  EXPECT_EQ(e.KeyDown.KeyCode, 0x80);
}

// The fields of a mouse event that the tests compare, with the position counted from 0 and
// ControlKeyState as Shift.
struct TMouse {
  uint16_t What;
  int X, Y;
  uint8_t Buttons;
  uint8_t Wheel;
  uint16_t Shift;
  friend bool operator==(const TMouse&, const TMouse&) = default;
};

// Buttons and Wheel are cast to int because a uint8_t would be printed as a character.
std::ostream& operator<<(std::ostream& os, const TMouse& m) {
  return os << "{" << m.What << " " << m.X << "," << m.Y << " b" << int(m.Buttons) << " w"
            << int(m.Wheel) << " s" << m.Shift << "}";
}

std::vector<TMouse> MouseOf(std::string_view bytes) {
  TInputParser parser;
  // No Flush is needed, as a mouse report is complete with its last byte.
  parser.Feed(bytes);
  std::vector<TMouse> out;
  TEvent e;
  while (parser.Next(e))
    out.push_back({e.What, e.Mouse.Where.X, e.Mouse.Where.Y, e.Mouse.Buttons, e.Mouse.Wheel,
                   e.Mouse.ControlKeyState});
  return out;
}

TEST(InputParser, SgrMouse) {
  // A report gives button, column and row, with coordinates counted from 1: 5;3 becomes 4, 2.
  // Adding 32 to the button marks a move, and a final 'm' instead of 'M' marks a release.
  EXPECT_EQ(MouseOf("\x1b[<0;5;3M\x1b[<32;6;3M\x1b[<32;7;4M\x1b[<0;7;4m"),
            (std::vector<TMouse>{{evMouseDown, 4, 2, mbLeftButton, 0, 0},
                                 {evMouseMove, 5, 2, mbLeftButton, 0, 0},
                                 {evMouseMove, 6, 3, mbLeftButton, 0, 0},
                                 {evMouseUp, 6, 3, 0, 0, 0}}));
  // Right held while left goes down and up; columns past 223 survive.
  EXPECT_EQ(MouseOf("\x1b[<2;300;1M\x1b[<0;300;1M\x1b[<0;300;1m\x1b[<2;300;1m"),
            (std::vector<TMouse>{{evMouseDown, 299, 0, mbRightButton, 0, 0},
                                 {evMouseDown, 299, 0, mbRightButton | mbLeftButton, 0, 0},
                                 {evMouseUp, 299, 0, mbRightButton, 0, 0},
                                 {evMouseUp, 299, 0, 0, 0, 0}}));
  // 64 and 65 are the wheel. 20 is the left button, 0, plus 4 for Shift and 16 for Ctrl.
  EXPECT_EQ(MouseOf("\x1b[<64;10;10M\x1b[<65;10;10M\x1b[<20;1;1M"),
            (std::vector<TMouse>{{evMouseWheel, 9, 9, 0, mwUp, 0},
                                 {evMouseWheel, 9, 9, 0, mwDown, 0},
                                 {evMouseDown, 0, 0, mbLeftButton, 0, kbShift | kbCtrlShift}}));
}

TEST(InputParser, X10Mouse) {
  auto report = [](int b, int x, int y) {
    // The old protocol sends three raw bytes: the button plus 32, and each coordinate plus 32,
    // counted from 1. The helper takes positions counted from 0 and so adds 33.
    return std::string("\x1b[M") + char(32 + b) + char(33 + x) + char(33 + y);
  };
  // Button 3 means a release and does not say of which button. Column 150 is sent as byte 183,
  // which is above 127 and must not be taken for the start of a UTF-8 character.
  EXPECT_EQ(MouseOf(report(0, 10, 5) + report(32, 11, 5) + report(3, 11, 5) + report(65, 0, 0) +
                    report(0, 150, 2)),
            (std::vector<TMouse>{{evMouseDown, 10, 5, mbLeftButton, 0, 0},
                                 {evMouseMove, 11, 5, mbLeftButton, 0, 0},
                                 {evMouseUp, 11, 5, 0, 0, 0},
                                 {evMouseWheel, 0, 0, 0, mwDown, 0},
                                 {evMouseDown, 150, 2, mbLeftButton, 0, 0}}));
}

TEST(InputParser, BracketedPasteArrivesAsTextWithInsState) {
  // Between the two markers CR LF, a lone CR and a lone LF each count as one Enter, the tab is
  // kept, and the control codes 01 and ESC are dropped. No Flush is needed, since the input ends
  // with a complete sequence.
  const std::vector<TKey> keys = KeysOf(
      "x\x1b[200~a\tb\r\nc\rd\ne\x01\x1b"
      "\xd0\x96\x1b[201~\x1b[A",
      false);
  // Marks pasted keys, so that a receiver can tell them from typed ones; the 'x' before the paste
  // and the Up key after it lack it.
  const uint16_t P = kbInsState;
  EXPECT_EQ(keys, (std::vector<TKey>{{'x', 0},
                                     {'a', P},
                                     {kbTab, P},
                                     {'b', P},
                                     {kbEnter, P},
                                     {'c', P},
                                     {kbEnter, P},
                                     {'d', P},
                                     {kbEnter, P},
                                     {'e', P},
                                     {0x86, P},
                                     {kbUp, 0}}));
}

TEST(InputParser, PasteSurvivesReadsSplitAnywhere) {
  const std::string bytes = "\x1b[200~l1\r\nl2\x1b[201~q";
  // The 19 bytes are cut at 1 to 18. This splits both markers at each of their bytes, and the cut
  // at 9 separates CR from LF, which must still give a single Enter.
  for (size_t cut = 1; cut < bytes.size(); ++cut) {
    SCOPED_TRACE(cut);
    TInputParser parser;
    parser.Feed(std::string_view(bytes).substr(0, cut));
    parser.Feed(std::string_view(bytes).substr(cut));
    std::vector<TKey> keys;
    TEvent e;
    while (parser.Next(e)) keys.push_back({e.KeyDown.KeyCode, e.KeyDown.ControlKeyState});
    EXPECT_EQ(keys, (std::vector<TKey>{{'l', kbInsState},
                                       {'1', kbInsState},
                                       {kbEnter, kbInsState},
                                       {'l', kbInsState},
                                       {'2', kbInsState},
                                       {'q', 0}}));
    // The end marker was recognised even when it came in two pieces.
    EXPECT_FALSE(parser.InPaste());
  }
}

}  // namespace
