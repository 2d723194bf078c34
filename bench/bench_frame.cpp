// The frame writer's cost and bytes for what a typed key changes: a
// character typed at the start of a line in a framed window (the rest of the
// row moves one column) with the status line's column number, with and
// without the terminal's insert and delete codes; and a whole first frame.
// The codes are those of an xterm with background colour erase.
#include <benchmark/benchmark.h>

#include <charconv>
#include <string>

#include "tv/term/Cp866.h"
#include "tv/term/FrameWriter.h"

namespace {

constexpr int W = 80, H = 25;

// Codes as an xterm-like terminal's terminfo gives them, moves made as the driver makes them.
TTerminalCodes XtermCodes(bool shifts) {
  TTerminalCodes codes;
  codes.MoveTo = [](std::string& out, int row, int col) {
    char buffer[32] = "\x1b[";
    char* end = std::to_chars(buffer + 2, buffer + 16, row + 1).ptr;
    *end++ = ';';
    end = std::to_chars(end, buffer + 30, col + 1).ptr;
    *end++ = 'H';
    out.append(buffer, static_cast<size_t>(end - buffer));
  };
  codes.Clear = "\x1b[H\x1b[2J";
  codes.Reset = "\x1b(B\x1b[m";
  constexpr int Ansi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  const auto colour = [&](int base, int pc) {
    return "\x1b[" + std::to_string(base + (pc & 8 ? 60 : 0) + Ansi[pc & 7]) + "m";
  };
  for (int c = 0; c < 16; ++c) {
    codes.Fore[static_cast<size_t>(c)] = colour(30, c);
    codes.Back[static_cast<size_t>(c)] = colour(40, c);
  }
  codes.EraseToEnd = "\x1b[K";
  codes.EraseCells = [](std::string& out, int n) { out += "\x1b[" + std::to_string(n) + "X"; };
  for (int attr = 0; attr < 256; ++attr) {
    codes.Pen[static_cast<size_t>(attr)] = colour(30, attr & 15) + colour(40, attr >> 4);
    AppendUtf8(codes.Glyph[static_cast<size_t>(attr)], Cp866ToUnicode(static_cast<uint8_t>(attr)));
  }
  if (shifts) {
    codes.MoveToColumn = [](std::string& out, int col) {
      char buffer[16] = "\x1b[";
      char* end = std::to_chars(buffer + 2, buffer + 14, col + 1).ptr;
      *end++ = 'G';
      out.append(buffer, static_cast<size_t>(end - buffer));
    };
    codes.Insert.resize(TTerminalCodes::MaxShift + 1);
    codes.Delete.resize(TTerminalCodes::MaxShift + 1);
    for (int n = 1; n <= TTerminalCodes::MaxShift; ++n) {
      codes.Insert[static_cast<size_t>(n)] = "\x1b[" + std::to_string(n) + "@";
      codes.Delete[static_cast<size_t>(n)] = n == 1 ? "\x1b[P" : "\x1b[" + std::to_string(n) + "P";
    }
  }
  return codes;
}

void Put(TScreenBuffer& screen, int x, int y, const std::string& text, uint8_t attr) {
  for (char c : text) screen.At(x++, y) = {static_cast<uint8_t>(c), attr};
}

// An editor's screen: a menu bar, a blue framed window of text with its
// scroll bar, a status line.
TScreenBuffer EditorScreen() {
  TScreenBuffer screen(W, H);
  for (int x = 0; x < W; ++x) {
    screen.At(x, 0) = {' ', 0x70};
    screen.At(x, H - 1) = {' ', 0x70};
  }
  Put(screen, 2, 0, "File  Edit  Search  Windows  Options", 0x70);
  for (int y = 1; y < H - 1; ++y) {
    for (int x = 0; x < W; ++x) screen.At(x, y) = {' ', 0x1E};
    screen.At(0, y) = {0xBA, 0x1F};
    screen.At(W - 1, y) = {0xB1, 0x31};
  }
  for (int x = 1; x < W - 1; ++x) {
    screen.At(x, 1) = {0xCD, 0x1F};
    screen.At(x, H - 2) = {0xCD, 0x1F};
  }
  Put(screen, 1, 2, "FIRST LINE OF THE BENCHMARK TEXT", 0x1E);
  for (int y = 3; y < H - 2; ++y) Put(screen, 1, y, "rdpykskyt  zszgrqz  lxqcesjjiaw fmchf", 0x1E);
  Put(screen, 6, H - 2, " 1:1 ", 0x1F);
  return screen;
}

// Keys typed at the start of the first line, one frame each; bytes per key.
void BM_TypedKeyFrame(benchmark::State& state) {
  TFrameWriter writer(XtermCodes(state.range(0) != 0));
  TScreenBuffer screen = EditorScreen();
  std::string out;
  writer.Write(screen, W, H, out);
  const std::string line = "FIRST LINE OF THE BENCHMARK TEXT";
  size_t bytes = 0, keys = 0;
  int typed = 0;
  for (auto _ : state) {
    // Up to 40 keys into the line, then back to the line as it was.
    typed = typed == 40 ? 0 : typed + 1;
    Put(screen, 1, 2, std::string(static_cast<size_t>(typed), 'x') + line, 0x1E);
    for (int x = 1 + typed + static_cast<int>(line.size()); x < W - 1; ++x)
      screen.At(x, 2) = {' ', 0x1E};
    Put(screen, 7, H - 2, std::to_string(typed + 1) + " ", 0x1F);
    out.clear();
    writer.Write(screen, W, H, out);
    benchmark::DoNotOptimize(out.data());
    bytes += out.size();
    ++keys;
  }
  state.counters["bytes/key"] = static_cast<double>(bytes) / static_cast<double>(keys);
}
BENCHMARK(BM_TypedKeyFrame)->ArgName("shifts")->Arg(0)->Arg(1);

void BM_FirstFrame(benchmark::State& state) {
  TFrameWriter writer(XtermCodes(true));
  const TScreenBuffer screen = EditorScreen();
  std::string out;
  for (auto _ : state) {
    writer.Invalidate();
    out.clear();
    writer.Write(screen, W, H, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(out.size());
}
BENCHMARK(BM_FirstFrame);

}  // namespace

BENCHMARK_MAIN();
