// The frame writer's bytes, read back by a small terminal of its own codes,
// give the screen; an unchanged screen costs nothing.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tv/term/FrameWriter.h"

namespace {

// Codes a test can read back: "M<row>,<col>;" moves, "P<attr>;" sets the
// pen, "R;" resets it, "C;" clears, "G<hex>" is a glyph.
TTerminalCodes TestCodes() {
  TTerminalCodes codes;
  codes.MoveTo = [](std::string& out, int row, int col) {
    out += "M" + std::to_string(row) + "," + std::to_string(col) + ";";
  };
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
// outside the screen or where nothing placed the cursor is a fault.
struct TTestTerminal {
  TScreenBuffer Cells;
  int X = -1, Y = -1, Pen = -1;
  std::string Fault;

  TTestTerminal(int w, int h) : Cells(w, h) {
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
      } else if (code == 'R') {
        Pen = -1;
        ++i;
      } else if (code == 'C') {
        for (TScreenCell& c : Cells.Cells) c = {' ', 0x07};
        X = Y = 0;
        ++i;
      } else if (code == 'G') {
        const int ch = std::stoi(bytes.substr(i, 2), nullptr, 16);
        i += 2;
        if (Pen < 0 || !Cells.Inside(X, Y)) {
          Fault = "glyph at " + std::to_string(X) + "," + std::to_string(Y) + " pen " +
                  std::to_string(Pen);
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

TEST(FrameWriter, EveryFrameReadsBackAsTheScreenAndAnUnchangedOneCostsNothing) {
  constexpr int W = 20, H = 6;
  TFrameWriter writer(TestCodes());
  TTestTerminal terminal(W, H);
  TScreenBuffer screen(W, H);
  std::mt19937 random(7);
  for (int frame = 0; frame < 200; ++frame) {
    // A few cells change, now and then a whole row, the character or only
    // the attribute; every 50 frames the terminal is forgotten.
    // Odd frames name the rows that changed, and a row or two that did not.
    const int changes = static_cast<int>(random() % 6);
    std::vector<uint8_t> rows(H, 0);
    rows[random() % H] = 1;
    for (int k = 0; k < changes; ++k) {
      const int y = static_cast<int>(random() % H);
      rows[static_cast<size_t>(y)] = 1;
      const int x = static_cast<int>(random() % W);
      const int len = random() % 4 == 0 ? W - x : 1 + static_cast<int>(random() % 3);
      for (int i = x; i < std::min(W, x + len); ++i) {
        TScreenCell& c = screen.At(i, y);
        if (random() % 2)
          c.Char = static_cast<uint8_t>(random());
        else
          c.Attr = static_cast<uint8_t>(random());
      }
    }
    if (frame % 50 == 49) writer.Invalidate();
    std::string out;
    writer.Write(screen, W, H, out, frame % 2 ? rows.data() : nullptr);
    terminal.Feed(out);
    ASSERT_EQ(terminal.Fault, "") << "frame " << frame << ": " << out;
    ASSERT_TRUE(terminal.Cells.Cells == screen.Cells) << "frame " << frame << ": " << out;
    EXPECT_EQ(terminal.Pen, -1) << "the pen is left reset";
    std::string again;
    writer.Write(screen, W, H, again);
    EXPECT_EQ(again, "") << "frame " << frame;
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

}  // namespace
