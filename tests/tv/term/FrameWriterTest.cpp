// The frame writer's bytes, read back by a small terminal of its own codes,
// give the screen; an unchanged screen costs nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "tv/term/FrameWriter.h"

namespace {

// Codes a test can read back: "M<row>,<col>;" moves, "P<attr>;" sets the
// pen, "R;" resets it, "C;" clears, "G<hex>" is a glyph. `features` adds
// more: 's' "H<col>;" moves in the row, "I<n>;" inserts and "D<n>;" deletes n
// cells; 'c' "F<colour>;" and "B<colour>;" set the foreground or background
// alone, and with 'b' a bright foreground comes with bold; 'e' "E;" erases to
// the row's end and "X<n>;" n cells. `padding` makes inserting and deleting
// that many bytes ("N") longer.
TTerminalCodes TestCodes(std::string_view features = "", int padding = 0) {
  const auto has = [&](char f) { return features.find(f) != std::string_view::npos; };
  TTerminalCodes codes;
  codes.MoveTo = [](std::string& out, int row, int col) {
    out += "M" + std::to_string(row) + "," + std::to_string(col) + ";";
  };
  if (has('s')) {
    codes.MoveToColumn = [](std::string& out, int col) { out += "H" + std::to_string(col) + ";"; };
    codes.Insert.resize(TTerminalCodes::MaxShift + 1);
    codes.Delete.resize(TTerminalCodes::MaxShift + 1);
    for (size_t n = 1; n < codes.Insert.size(); ++n) {
      const std::string pad(static_cast<size_t>(padding), 'N');
      codes.Insert[n] = "I" + std::to_string(n) + ";" + pad;
      codes.Delete[n] = "D" + std::to_string(n) + ";" + pad;
    }
  }
  if (has('c')) {
    for (size_t c = 0; c < 16; ++c) {
      codes.Fore[c] = "F" + std::to_string(c) + ";";
      codes.Back[c] = "B" + std::to_string(c) + ";";
    }
    codes.BrightByBold = has('b');
  }
  if (has('e')) {
    codes.EraseToEnd = "E;";
    codes.EraseCells = [](std::string& out, int n) { out += "X" + std::to_string(n) + ";"; };
  }
  codes.Clear = "C;";
  codes.Reset = "R;";
  for (int i = 0; i < 256; ++i) {
    codes.Pen[static_cast<size_t>(i)] = "P" + std::to_string(i) + ";";
    char hex[4];
    std::snprintf(hex, sizeof hex, "%02x", i);
    codes.Glyph[static_cast<size_t>(i)] = std::string("G") + hex;
  }
  return codes;
}

// A terminal that understands TestCodes; a glyph written with the pen reset,
// outside the screen or where nothing placed the cursor is a fault, and so
// is a colour alone that would leave bold wrong. The blanks that inserting
// and deleting bring are of no colour a screen has, so a writer that counts
// on them shows; erased cells are blanks of the pen.
struct TTestTerminal {
  static constexpr TScreenCell Brought{' ', 0xEE};
  TScreenBuffer Cells;
  int X = -1, Y = -1, Pen = -1;
  bool BrightByBold = false;
  std::string Fault;

  TTestTerminal(int w, int h, bool brightByBold = false) : Cells(w, h), BrightByBold(brightByBold) {
    for (TScreenCell& c : Cells.Cells) c = {'?', 0xEE};  // unknown until written
  }
  void Feed(const std::string& bytes) {
    size_t i = 0;
    auto number = [&] {
      size_t end = i;
      while (end < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[end]))) ++end;
      const int n = std::stoi(bytes.substr(i, end - i));
      i = end;
      return n;
    };
    auto at = [&](char code) {
      if (Cells.Inside(X, Y)) return true;
      Fault = std::string(1, code) + " at " + std::to_string(X) + "," + std::to_string(Y);
      return false;
    };
    while (i < bytes.size() && Fault.empty()) {
      const char code = bytes[i++];
      if (code == 'M') {
        Y = number();
        ++i;  // ','
        X = number();
        ++i;  // ';'
      } else if (code == 'P') {
        Pen = number();
        ++i;
      } else if (code == 'F' || code == 'B') {
        const int c = number();
        ++i;
        if (Pen < 0 || (code == 'F' && BrightByBold && ((Pen ^ c) & 8))) {
          Fault = std::string(1, code) + std::to_string(c) + " on pen " + std::to_string(Pen);
          return;
        }
        Pen = code == 'F' ? (Pen & 0xF0) | c : (Pen & 0x0F) | c << 4;
      } else if (code == 'R') {
        Pen = -1;
        ++i;
      } else if (code == 'C') {
        for (TScreenCell& c : Cells.Cells) c = {' ', 0x07};
        X = Y = 0;
        ++i;
      } else if (code == 'N') {
      } else if (code == 'H') {
        if (Y < 0) {
          Fault = "column move on no row";
          return;
        }
        X = number();
        ++i;
      } else if (code == 'I' || code == 'D' || code == 'X' || code == 'E') {
        const int n = code == 'E' ? Cells.Width : number();
        ++i;
        if (!at(code)) return;
        TScreenCell* row = &Cells.At(0, Y);
        const int width = Cells.Width;
        const int k = std::min(n, width - X);
        if (code == 'I') {
          std::copy_backward(row + X, row + width - k, row + width);
          std::fill(row + X, row + X + k, Brought);
        } else if (code == 'D') {
          std::copy(row + X + k, row + width, row + X);
          std::fill(row + width - k, row + width, Brought);
        } else {
          if (Pen < 0) {
            Fault = "erased with the pen reset";
            return;
          }
          std::fill(row + X, row + X + k, TScreenCell{' ', static_cast<uint8_t>(Pen)});
        }
      } else if (code == 'G') {
        const int ch = std::stoi(bytes.substr(i, 2), nullptr, 16);
        i += 2;
        if (Pen < 0 || !at(code)) {
          Fault += " glyph, pen " + std::to_string(Pen);
          return;
        }
        Cells.At(X, Y) = {static_cast<uint8_t>(ch), static_cast<uint8_t>(Pen)};
        if (++X == Cells.Width) X = -1;  // where a terminal's cursor goes now differs
      } else {
        Fault = std::string("unknown code ") + code;
      }
    }
  }
};

// Whether the terminal shows the screen; where writing the last cell would
// scroll, that cell stays the blank the clear left.
bool Shows(const TTestTerminal& terminal, const TScreenBuffer& screen, bool lastCellScrolls) {
  std::vector<TScreenCell> expected = screen.Cells;
  if (lastCellScrolls) expected.back() = {' ', 0x07};
  return terminal.Cells.Cells == expected;
}

TEST(FrameWriter, EveryFrameReadsBackAsTheScreenAndAnUnchangedOneCostsNothing) {
  constexpr int W = 20, H = 6;
  // Each writer with more of the terminal's codes against one with the
  // fewest: the first sends no more than the second.
  struct TVariant {
    const char* Features;
    bool LastCellScrolls;
    const char* Uses;  // codes that must come up in the run
  };
  for (const TVariant& v :
       {TVariant{"", false, ""}, TVariant{"s", false, "ID"}, TVariant{"s", true, "ID"},
        TVariant{"ce", false, "FBEX"}, TVariant{"sceb", true, "IDFBEX"}}) {
    SCOPED_TRACE(std::string(v.Features) + (v.LastCellScrolls ? ", last cell scrolls" : ""));
    TTerminalCodes plainCodes = TestCodes(), codes = TestCodes(v.Features);
    plainCodes.LastCellScrolls = codes.LastCellScrolls = v.LastCellScrolls;
    TFrameWriter plain(plainCodes), writer(codes);
    TTestTerminal plainTerminal(W, H), terminal(W, H, codes.BrightByBold);
    TScreenBuffer screen(W, H);
    std::mt19937 random(7);
    std::string used;
    size_t bytes = 0, plainBytes = 0;
    for (int frame = 0; frame < 400; ++frame) {
      // A few cells change, now and then a whole row, the character or only
      // the attribute, or a row's cells move along it, or turn blank; every
      // 50 frames the terminal is forgotten. Odd frames name the rows that
      // changed, and a row or two that did not.
      const int changes = static_cast<int>(random() % 6);
      std::vector<uint8_t> rows(H, 0);
      rows[random() % H] = 1;
      for (int k = 0; k < changes; ++k) {
        const int y = static_cast<int>(random() % H);
        rows[static_cast<size_t>(y)] = 1;
        const int x = static_cast<int>(random() % W);
        const int end = x + static_cast<int>(random() % static_cast<unsigned>(W - x + 1));
        const int kind = static_cast<int>(random() % 6);
        if (kind == 0) {
          // Cells [x, end) move by up to 4 either way; what comes in is
          // new, or what was there before.
          const int by = static_cast<int>(random() % 9) - 4;
          const bool same = random() % 2;
          std::vector<TScreenCell> old(&screen.At(0, y), &screen.At(0, y) + W);
          for (int i = x; i < end; ++i) {
            const int from = i - by;
            if (from >= x && from < end)
              screen.At(i, y) = old[static_cast<size_t>(from)];
            else if (!same)
              screen.At(i, y) = {static_cast<uint8_t>(random()), 0x1E};
          }
          continue;
        }
        if (kind == 1) {
          // Blanks of one colour, or of that colour's background only.
          const auto attr = static_cast<uint8_t>(random());
          for (int i = x; i < end; ++i)
            screen.At(i, y) = {' ', random() % 4 ? attr : static_cast<uint8_t>(attr ^ 0x0F)};
          continue;
        }
        const int len = random() % 4 == 0 ? W - x : 1 + static_cast<int>(random() % 3);
        for (int i = x; i < std::min(W, x + len); ++i) {
          TScreenCell& c = screen.At(i, y);
          if (random() % 2)
            c.Char = static_cast<uint8_t>(random());
          else
            c.Attr = static_cast<uint8_t>(random());
        }
      }
      if (frame % 50 == 49) {
        plain.Invalidate();
        writer.Invalidate();
      }
      const uint8_t* named = frame % 2 ? rows.data() : nullptr;
      std::string plainOut, out;
      plain.Write(screen, W, H, plainOut, named);
      writer.Write(screen, W, H, out, named);
      plainTerminal.Feed(plainOut);
      terminal.Feed(out);
      const std::string where = "frame " + std::to_string(frame) + ": " + out;
      ASSERT_EQ(plainTerminal.Fault, "") << where;
      ASSERT_EQ(terminal.Fault, "") << where;
      ASSERT_TRUE(Shows(plainTerminal, screen, v.LastCellScrolls)) << where;
      ASSERT_TRUE(Shows(terminal, screen, v.LastCellScrolls)) << where;
      // Each writer starts a frame from the pen its last one left.
      EXPECT_LE(out.size(), plainOut.size() + std::string("P255;").size()) << where;
      bytes += out.size();
      plainBytes += plainOut.size();
      for (const char code : std::string_view(v.Uses))
        if (out.find(code) != std::string::npos && used.find(code) == std::string::npos)
          used += code;
      std::string again;
      writer.Write(screen, W, H, again);
      EXPECT_EQ(again, "") << "frame " << frame;
    }
    EXPECT_LE(bytes, plainBytes);
    std::sort(used.begin(), used.end());
    std::string uses = v.Uses;
    std::sort(uses.begin(), uses.end());
    EXPECT_EQ(used, uses) << "codes that came up";
  }
}

TEST(FrameWriter, ARepaintClearsAndAForeignSizeShowsBlanks) {
  TFrameWriter writer(TestCodes());
  TScreenBuffer small(2, 1);
  small.At(0, 0) = {'a', 0x1E};
  small.At(1, 0) = {'b', 0x1E};
  std::string out;
  writer.Write(small, 3, 2, out);  // the terminal is larger than the screen
  EXPECT_EQ(out.rfind("R;C;", 0), 0u) << out;
  TTestTerminal terminal(3, 2);
  terminal.Feed(out);
  ASSERT_EQ(terminal.Fault, "");
  EXPECT_EQ(terminal.Cells.At(1, 0), (TScreenCell{'b', 0x1E}));
  EXPECT_EQ(terminal.Cells.At(2, 0), (TScreenCell{' ', 0x07}));
  EXPECT_EQ(terminal.Cells.At(2, 1), (TScreenCell{' ', 0x07}));
}

TEST(FrameWriter, TheLastCellIsLeftWhereWritingItWouldScroll) {
  TTerminalCodes codes = TestCodes();
  codes.LastCellScrolls = true;
  TFrameWriter writer(codes);
  TScreenBuffer screen(3, 2);
  for (TScreenCell& c : screen.Cells) c = {'x', 0x07};
  std::string out;
  writer.Write(screen, 3, 2, out);
  TTestTerminal terminal(3, 2);
  terminal.Feed(out);
  ASSERT_EQ(terminal.Fault, "");
  EXPECT_EQ(terminal.Cells.At(1, 1).Char, 'x');
  EXPECT_EQ(terminal.Cells.At(2, 1).Char, ' ') << "cleared, never written";
}

// One row of cells: its characters, and per cell its colour: 'a' (the
// default) bright yellow on blue, 'b' white on red, 'c' bright white on blue,
// 'd' bright yellow on red, 'e' brown on blue.
std::vector<TScreenCell> Cells(const std::string& text, const std::string& colours = "") {
  constexpr uint8_t Attrs[] = {0x1E, 0x4F, 0x1F, 0x4E, 0x16};
  std::vector<TScreenCell> row;
  for (size_t i = 0; i < text.size(); ++i) {
    const int c = i < colours.size() ? colours[i] - 'a' : 0;
    row.push_back({static_cast<uint8_t>(text[i]), Attrs[c]});
  }
  return row;
}

// The codes of `which` that `out` uses.
std::string Used(const std::string& out, std::string_view which) {
  std::string used;
  for (const char code : which)
    if (out.find(code) != std::string::npos) used += code;
  return used;
}

// A one-row change from `before` to `after`, written by `writer` into
// `terminal` and by `plain` alone: what each sent for the change.
struct TChange {
  std::string Out, PlainOut;
};
TChange WriteChange(TFrameWriter& writer, TFrameWriter& plain, TTestTerminal& terminal,
                    TScreenBuffer& screen, std::vector<TScreenCell> before,
                    std::vector<TScreenCell> after) {
  const int w = screen.Width;
  TChange change;
  screen.Cells = std::move(before);
  writer.Write(screen, w, 1, change.Out);
  plain.Write(screen, w, 1, change.PlainOut);
  terminal.Feed(change.Out);
  screen.Cells = std::move(after);
  change.Out.clear();
  change.PlainOut.clear();
  writer.Write(screen, w, 1, change.Out);
  plain.Write(screen, w, 1, change.PlainOut);
  terminal.Feed(change.Out);
  return change;
}

TEST(FrameWriter, CellsMovedAlongARowAreInsertedOrDeletedWhereThatIsShorter) {
  struct TCase {
    const char* Name;
    std::string Before, After;
    std::string BeforeColours = "", AfterColours = "";
    const char* Codes = "ID";  // of the insert and delete codes, those the change uses
    bool LastCellScrolls = false;
    int Padding = 0;
  };
  const TCase cases[] = {
      {"typed before a line in a frame", "|abcdefghij    |", "|xabcdefghij   |"},
      {"deleted before a line in a frame", "|abcdefghij    |", "|bcdefghij     |"},
      {"a word deleted before a blank", "|xyabcdefgh Q  |", "|abcdefgh Q    |"},
      {"three typed", "|abcdefghij    |", "|xyzabcdefghij |"},
      {"typed in a line up to the frame", "|abcdefghijklmn|", "|xabcdefghijklm|"},
      {"typed at the row's start", "abcdefghijklmnop", "xabcdefghijklmno", "", "", "I"},
      {"deleted at the row's start", "abcdefghijklmnop", "bcdefghijklmnop ", "", "", "D"},
      {"cells keep their colours", "|abcdefghij    |", "|xabcdefghij   |", "aabbaabbaaaaaaaa",
       "ababbaabbaaaaaaa"},
      {"typed on the last row", "abcdefghijklmnop", "xabcdefghijklmno", "", "", "ID", true},
      {"deleted on the last row", "abcdefghijklmnop", "bcdefghijklmnop ", "", "", "ID", true},
      {"too few cells move", "|ab            |", "|xab           |", "", "", ""},
      {"moving costs more", "|abcdefghij    |", "|xabcdefghij   |", "", "", "", false, 20},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const int w = static_cast<int>(c.Before.size());
    TTerminalCodes codes = TestCodes("s", c.Padding), plainCodes = TestCodes();
    codes.LastCellScrolls = plainCodes.LastCellScrolls = c.LastCellScrolls;
    TFrameWriter writer(codes), plain(plainCodes);
    TTestTerminal terminal(w, 1);
    TScreenBuffer screen(w, 1);
    const auto [out, plainOut] =
        WriteChange(writer, plain, terminal, screen, Cells(c.Before, c.BeforeColours),
                    Cells(c.After, c.AfterColours));
    ASSERT_EQ(terminal.Fault, "") << out;
    EXPECT_TRUE(Shows(terminal, screen, c.LastCellScrolls)) << out;
    EXPECT_EQ(Used(out, "ID"), c.Codes) << out;
    EXPECT_LE(out.size(), plainOut.size()) << out;
  }
}

TEST(FrameWriter, BlanksAreErasedAndAColourIsSetAloneWhereThatIsShorter) {
  struct TCase {
    const char* Name;
    std::string Before, After, AfterColours;
    const char* Codes;  // of erasing and colour codes, those the change uses
    const char* Features = "ce";
  };
  const TCase cases[] = {
      {"blanks to the row's end", "abcdefghijklmnop", "ab              ", "", "E"},
      {"blanks before a frame", "|abcdefghijklmn|", "|ab            |", "", "X"},
      {"one blank", "|abcdefghijklmn|", "|abcdefghijklm |", "", ""},
      {"blanks of another colour", "|abcdefghijklmn|", "|ab            |", "aabbbbbbbbbbbbaa", "X"},
      {"the foreground changes", "|abcdefghijklmn|", "|aXYdefghijklmn|", "aaac", "F"},
      {"the background changes", "|abcdefghijklmn|", "|aXYdefghijklmn|", "aaad", "B"},
      {"from bright to dark where bold gives bright", "|abcdefghijklmn|", "|aXYdefghijklmn|",
       "aaae", "", "ceb"},
      {"from bright to dark", "|abcdefghijklmn|", "|aXYdefghijklmn|", "aaae", "F"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const int w = static_cast<int>(c.Before.size());
    const TTerminalCodes codes = TestCodes(c.Features);
    TFrameWriter writer(codes), plain(TestCodes());
    TTestTerminal terminal(w, 1, codes.BrightByBold);
    TScreenBuffer screen(w, 1);
    const auto [out, plainOut] = WriteChange(writer, plain, terminal, screen, Cells(c.Before),
                                             Cells(c.After, c.AfterColours));
    ASSERT_EQ(terminal.Fault, "") << out;
    EXPECT_TRUE(Shows(terminal, screen, false)) << out;
    EXPECT_EQ(Used(out, "EXFB"), c.Codes) << out;
    EXPECT_LE(out.size(), plainOut.size()) << out;
  }
}

}  // namespace
