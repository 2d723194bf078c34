// TCursesDriver's output: colours, glyphs and sending the changed cells.
#include <ncursesw/curses.h>
#include <ncursesw/term.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tv/term/Cp866.h"
#include "tv/term/CursesDriver.h"

namespace {

// PC colour order (blue 1, red 4) to curses order (red 1, blue 4).
constexpr short CursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// What a locale without the glyph shows instead: lines, corners, blocks.
wchar_t AsciiStandIn(uint8_t byte) {
  switch (byte) {
    case 0xB3:
    case 0xBA:
      return L'|';
    case 0xC4:
    case 0xCD:
      return L'-';
    case 0xB0:
    case 0xB1:
    case 0xB2:
    case 0xDB:
    case 0xDC:
    case 0xDD:
    case 0xDE:
    case 0xDF:
    case 0xFE:
      return L'#';
    case 0x10:
    case 0x1A:
      return L'>';
    case 0x11:
    case 0x1B:
      return L'<';
    case 0x18:
    case 0x1E:
      return L'^';
    case 0x19:
    case 0x1F:
      return L'v';
    case 0xF9:
    case 0xFA:
    case 0x07:
      return L'.';
    case 0xFF:
      return L' ';
    default:
      break;
  }
  // The single and double lines and the blocks in this range have returned above, so what is left
  // are corners and junctions: 0xC5 gives '+', while 0xC4 has already given '-'.
  if (byte >= 0xB4 && byte <= 0xDA) return L'+';
  return L'?';
}

}  // namespace

void TCursesDriver::InitCursorShapes() {
  const char* shape = tigetstr(const_cast<char*>("Ss"));
  // tigetstr answers null for a missing capability and -1 for a name that is no string capability;
  // both count as no support.
  const bool decscusr = shape && shape != reinterpret_cast<char*>(-1);
  const char* term = std::getenv("TERM");
  BlockByVisibility = !decscusr && term && std::strncmp(term, "linux", 5) == 0;
}

void TCursesDriver::InitColours() {
  ColourMode = TColourMode::Mono;
  if (!has_colors() || start_color() == ERR) return;
  // 256 combinations are numbered from 1 because pair 0 stays the terminal's default, hence 257
  // pairs. Attribute 0x1E (background 1, foreground 14) gets pair 1 + 16 + 14 = 31.
  if (COLORS >= 16 && COLOR_PAIRS >= 257) {
    ColourMode = TColourMode::Colours16;
    for (int bg = 0; bg < 16; ++bg)
      for (int fg = 0; fg < 16; ++fg)
        init_pair(static_cast<short>(1 + bg * 16 + fg),
                  static_cast<short>(CursesColour[fg & 7] + (fg & 8)),
                  static_cast<short>(CursesColour[bg & 7] + (bg & 8)));
  } else if (COLORS >= 8 && COLOR_PAIRS >= 64) {
    // 64 pairs leave no room beside pair 0, so pair 0 is made white on black
    // and the numbering puts that combination there.
    ColourMode = TColourMode::Colours8;
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    // XOR with 7 turns white on black (foreground 7, background 0) into number 0, which is skipped
    // here because the default colours already cover it.
    for (int bg = 0; bg < 8; ++bg)
      for (int fg = 0; fg < 8; ++fg)
        if (int pair = bg * 8 + (fg ^ 7); pair != 0)
          init_pair(static_cast<short>(pair), CursesColour[fg], CursesColour[bg]);
  }
}

// The numbers must match those InitColours gave to init_pair. With 8 colours, 0x1E becomes pair 8
// + (6 ^ 7) = 9 with bold in place of the bright bit. Without colours only the attributes tell
// cells apart: 0x70 is reversed because 7 > 0, 0x07 is not.
int TCursesDriver::PairOf(uint8_t attr, unsigned& attrs) const {
  const int fg = attr & 0x0F, bg = attr >> 4;
  attrs = A_NORMAL;
  switch (ColourMode) {
    case TColourMode::Colours16:
      return 1 + bg * 16 + fg;
    case TColourMode::Colours8:
      if (fg & 8) attrs |= A_BOLD;  // bright backgrounds turn dark
      return (bg & 7) * 8 + ((fg & 7) ^ 7);
    case TColourMode::Mono:
      if (fg & 8) attrs |= A_BOLD;
      if ((bg & 7) > (fg & 7)) attrs |= A_REVERSE;
      return 0;
  }
  return 0;
}

// Asks Charset which glyphs the locale can show, so the constructor has to create it first.
void TCursesDriver::InitGlyphs() {
  for (int b = 0; b < 256; ++b) {
    const auto glyph = static_cast<wchar_t>(Cp866ToUnicode(static_cast<uint8_t>(b)));
    Glyphs[b] = Charset->CanShow(glyph) ? glyph : AsciiStandIn(static_cast<uint8_t>(b));
  }
}

void TCursesDriver::Present(const TScreenBuffer& screen, TPoint cursor, TCursorShape shape) {
  if (!Active || Suspended) return;
  const TPoint size = Size();
  // After a size change the remembered cells no longer match the terminal, so all of them are sent
  // again.
  if (Shown.Width != size.X || Shown.Height != size.Y) {
    Shown.Resize(size.X, size.Y);
    Redraw = true;
  }
  std::vector<cchar_t> run;
  for (int y = 0; y < size.Y; ++y) {
    int x = 0;
    while (x < size.X) {
      auto cellAt = [&](int cx) {
        // A buffer smaller than the terminal is padded with blanks in attribute 0x07.
        return screen.Inside(cx, y) ? screen.At(cx, y) : TScreenCell{' ', 0x07};
      };
      if (!Redraw && cellAt(x) == Shown.At(x, y)) {
        ++x;
        continue;
      }
      const int start = x;
      run.clear();
      // Gathers neighbouring changed cells into one run. Each cell is compared before Shown takes
      // its new value, and the run holds at least one cell because the check above has just found
      // a difference.
      for (; x < size.X && (Redraw || !(cellAt(x) == Shown.At(x, y))); ++x) {
        const TScreenCell cell = cellAt(x);
        Shown.At(x, y) = cell;
        unsigned attrs = 0;
        const int pair = PairOf(cell.Attr, attrs);
        const wchar_t text[2] = {Glyphs[cell.Char], 0};
        cchar_t cc{};
        setcchar(&cc, text, attrs, static_cast<short>(pair), nullptr);
        run.push_back(cc);
      }
      // This call neither wraps nor advances the cursor, so filling the bottom right cell cannot
      // scroll the screen.
      mvadd_wchnstr(y, start, run.data(), static_cast<int>(run.size()));
    }
  }
  Redraw = false;

  const bool visible = shape != TCursorShape::Hidden && cursor.X >= 0 && cursor.Y >= 0 &&
                       cursor.X < size.X && cursor.Y < size.Y;
  // Shape and modes are queued before BeginCapture, which sends Outgoing at once when it cannot
  // capture; either way they reach the terminal ahead of the cells.
  if (visible && !BlockByVisibility) SetCursorShape(shape);
  if (ModesPending) QueueModes();
  BeginCapture();
  // Placed after the drawing, since each mvadd_wchnstr leaves the curses cursor at the start of
  // its run.
  if (visible) move(cursor.Y, cursor.X);
  if (BlockByVisibility)
    curs_set(!visible ? 0 : shape == TCursorShape::Block ? 2 : 1);
  else
    curs_set(visible ? 1 : 0);
  refresh();  // the first one enters the alternate screen
  EndCapture();
}

void TCursesDriver::SetCursorShape(TCursorShape shape) {
  // DECSCUSR: 1 blinking block (overwrite), 3 blinking underline (insert).
  const int code = shape == TCursorShape::Block ? 1 : 3;
  // Invalidate resets the remembered code to -1, so the next visible cursor sends its shape again.
  if (code == ShownCursorShape) return;
  ShownCursorShape = code;
  const std::string bytes = "\x1b[" + std::to_string(code) + " q";
  Outgoing += bytes;  // with the screen, in its write
}
