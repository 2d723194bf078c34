// TCursesDriver's output: the terminal's sequences from terminfo, colours,
// glyphs, and a frame in one write.
#include <ncursesw/term.h>

#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "tv/term/CodePages.h"
#include "tv/term/Cp866.h"
#include "tv/term/CursesDriver.h"

namespace {

// PC colour order (blue 1, red 4) to terminfo's ANSI order (red 1, blue 4).
constexpr int AnsiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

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

// A terminfo string, or nullptr when the terminal has none.
const char* Capability(const char* name) {
  const char* s = tigetstr(const_cast<char*>(name));
  return s && s != reinterpret_cast<char*>(-1) ? s : nullptr;
}

// tputs writes a byte at a time through a plain function: into this string.
std::string* PutTarget = nullptr;
int PutByte(int c) {
  PutTarget->push_back(static_cast<char>(c));
  return c;
}

// A terminfo string with its padding as the terminal wants it.
void Put(std::string& out, const char* s) {
  if (!s) return;
  PutTarget = &out;
  tputs(s, 1, PutByte);
  PutTarget = nullptr;
}

std::string Put(const char* s) {
  std::string out;
  Put(out, s);
  return out;
}

}  // namespace

void TCursesDriver::InitCodes() {
  TTerminalCodes codes;
  const char* cup = Capability("cup");
  if (std::strcmp(cup, "\x1b[%i%p1%d;%p2%dH") == 0) {
    // The common form, made here: terminfo would parse its string at every move.
    codes.MoveTo = [](std::string& out, int row, int col) {
      char buffer[32] = "\x1b[";
      char* end = std::to_chars(buffer + 2, buffer + 16, row + 1).ptr;
      *end++ = ';';
      end = std::to_chars(end, buffer + 30, col + 1).ptr;
      *end++ = 'H';
      out.append(buffer, static_cast<size_t>(end - buffer));
    };
  } else {
    codes.MoveTo = [cup](std::string& out, int row, int col) { Put(out, tiparm(cup, row, col)); };
  }
  if (const char* hpa = Capability("hpa")) {
    if (std::strcmp(hpa, "\x1b[%i%p1%dG") == 0) {
      codes.MoveToColumn = [](std::string& out, int col) {
        char buffer[16] = "\x1b[";
        char* end = std::to_chars(buffer + 2, buffer + 14, col + 1).ptr;
        *end++ = 'G';
        out.append(buffer, static_cast<size_t>(end - buffer));
      };
    } else {
      codes.MoveToColumn = [hpa](std::string& out, int col) { Put(out, tiparm(hpa, col)); };
    }
  }
  InitShifts(codes);
  codes.Clear = Put(Capability("clear"));
  codes.Reset = Put(Capability("sgr0"));
  const bool autoMargins = tigetflag(const_cast<char*>("am")) > 0;
  codes.LastCellScrolls = autoMargins && tigetflag(const_cast<char*>("xenl")) <= 0;
  InitColours(codes);
  InitErase(codes);
  InitGlyphs(codes);
  Frame = TFrameWriter(std::move(codes));

  // Known modes on entry: no insert mode or scrolling region left behind by
  // another program, the ASCII set in use.
  Enter = Put(Capability("smcup"));
  Put(Enter, Capability("enacs"));
  if (const char* region = Capability("csr")) Put(Enter, tiparm(region, 0, TermSize.Y - 1));
  Put(Enter, Capability("rmir"));
  Put(Enter, Capability("sgr0"));
  CursorHide = Put(Capability("civis"));
  CursorNormal = Put(Capability("cnorm"));
  CursorBlock = Put(Capability("cvvis"));
  InitCursorShapes();
}

std::string TCursesDriver::LeaveScreen() const {
  // Normal colours, the cursor shown on the last row cleared, then the
  // screen the program found.
  std::string out = Frame.Terminal().Reset;
  Put(out, Capability("op"));
  Frame.Terminal().MoveTo(out, TermSize.Y - 1, 0);
  Put(out, Capability("el"));
  out += CursorNormal;
  Put(out, Capability("rmcup"));
  return out;
}

void TCursesDriver::InitShifts(TTerminalCodes& codes) {
  // The shortest way to insert or delete n cells: the one-cell form n
  // times, or the counted one.
  const auto sequences = [](const char* one, const char* many) {
    std::vector<std::string> all;
    if (!one && !many) return all;
    const std::string single = Put(one);
    all.resize(TTerminalCodes::MaxShift + 1);
    for (int n = 1; n <= TTerminalCodes::MaxShift; ++n) {
      std::string& s = all[static_cast<size_t>(n)];
      if (many) Put(s, tiparm(many, n));
      if (one && (!many || single.size() * static_cast<size_t>(n) <= s.size())) {
        s.clear();
        for (int i = 0; i < n; ++i) s += single;
      }
    }
    return all;
  };
  codes.Insert = sequences(Capability("ich1"), Capability("ich"));
  codes.Delete = sequences(Capability("dch1"), Capability("dch"));
}

void TCursesDriver::InitErase(TTerminalCodes& codes) const {
  // Erased cells take the pen's background only with bce, and show the
  // pen as drawn cells do only where pens are plain colours.
  if (tigetflag(const_cast<char*>("bce")) <= 0 || ColourMode == TColourMode::Mono) return;
  codes.EraseToEnd = Put(Capability("el"));
  if (const char* ech = Capability("ech")) {
    if (std::strcmp(ech, "\x1b[%p1%dX") == 0) {
      codes.EraseCells = [](std::string& out, int n) {
        char buffer[16] = "\x1b[";
        char* end = std::to_chars(buffer + 2, buffer + 14, n).ptr;
        *end++ = 'X';
        out.append(buffer, static_cast<size_t>(end - buffer));
      };
    } else {
      codes.EraseCells = [ech](std::string& out, int n) { Put(out, tiparm(ech, n)); };
    }
  }
}

void TCursesDriver::InitCursorShapes() {
  const bool decscusr = Capability("Ss") != nullptr;
  const char* term = std::getenv("TERM");
  BlockByVisibility = !decscusr && term && std::strncmp(term, "linux", 5) == 0;
}

void TCursesDriver::InitColours(TTerminalCodes& codes) {
  // Colours as the terminal sets them: ANSI numbers (setaf), or the PC order
  // of the older setf.
  const char* setaf = Capability("setaf");
  const char* setab = Capability("setab");
  const bool ansi = setaf && setab;
  if (!ansi) {
    setaf = Capability("setf");
    setab = Capability("setb");
  }
  const int colours = tigetnum(const_cast<char*>("colors"));
  const int pairs = tigetnum(const_cast<char*>("pairs"));
  const bool hasColours = setaf && setab;
  ColourMode = TColourMode::Mono;
  if (hasColours && colours >= 16 && pairs >= 257)
    ColourMode = TColourMode::Colours16;
  else if (hasColours && colours >= 8 && pairs >= 64)
    ColourMode = TColourMode::Colours8;
  auto colour = [ansi](int pc) { return ansi ? AnsiColour[pc & 7] + (pc & 8) : pc; };
  const char* bold = Capability("bold");
  const char* reverse = Capability("rev");
  const char* sgr = Capability("sgr");
  // Terminfo's parser is asked once for each colour and each of the four
  // monochrome pens, not for each of the 256 attributes.
  std::string fore[16], back[16], mono[4];
  const int shades = ColourMode == TColourMode::Colours16  ? 16
                     : ColourMode == TColourMode::Colours8 ? 8
                                                           : 0;
  for (int c = 0; c < shades; ++c) {
    Put(fore[c], tiparm(setaf, colour(c)));
    Put(back[c], tiparm(setab, colour(c)));
  }
  if (ColourMode == TColourMode::Mono) {
    for (int m = 0; m < 4; ++m) {
      const bool bright = m & 1, inverse = m & 2;
      if (sgr) {
        Put(mono[m], tiparm(sgr, 0, 0, inverse, 0, 0, bright, 0, 0, 0));
      } else {
        mono[m] = codes.Reset;
        if (bright) Put(mono[m], bold);
        if (inverse) Put(mono[m], reverse);
      }
    }
  }
  if (ColourMode != TColourMode::Mono) {
    for (int c = 0; c < 16; ++c) {
      const auto i = static_cast<size_t>(c);
      codes.Fore[i] = fore[c % shades];
      codes.Back[i] = back[c % shades];
    }
    codes.BrightByBold = ColourMode == TColourMode::Colours8;
  }
  for (int attr = 0; attr < 256; ++attr) {
    const int fg = attr & 0x0F, bg = attr >> 4;
    std::string& pen = codes.Pen[static_cast<size_t>(attr)];
    switch (ColourMode) {
      case TColourMode::Colours16:
        pen = fore[fg] + back[bg];
        break;
      case TColourMode::Colours8:
        // Bright foregrounds through bold; bright backgrounds turn dark.
        pen = codes.Reset;
        if (fg & 8) Put(pen, bold);
        pen += fore[fg & 7];
        pen += back[bg & 7];
        break;
      case TColourMode::Mono:
        pen = mono[((bg & 7) > (fg & 7) ? 2 : 0) + ((fg & 8) ? 1 : 0)];
        break;
    }
  }
}

void TCursesDriver::InitGlyphs(TTerminalCodes& codes) {
  const auto encode = [this](wchar_t glyph) {
    if (Charset->IsUtf8()) {
      std::string bytes;
      AppendUtf8(bytes, static_cast<char32_t>(glyph));
      return bytes;
    }
    char buffer[MB_LEN_MAX];
    std::mbstate_t state{};
    const size_t n = std::wcrtomb(buffer, glyph, &state);
    return n == static_cast<size_t>(-1) ? std::string("?") : std::string(buffer, n);
  };
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<uint8_t>(b);
    const auto unicode = static_cast<wchar_t>(Cp866ToUnicode(byte));
    codes.Glyph[byte] = encode(Charset->CanShow(unicode) ? unicode : AsciiStandIn(byte));
    for (uint8_t page = 1; page < CodePageCount; ++page) {
      const auto standIn = static_cast<wchar_t>(ScreenGlyph(byte, page));
      if (standIn != unicode && Charset->CanShow(standIn))
        codes.StandInGlyph[page - 1u][byte] = encode(standIn);
    }
  }
}

void TCursesDriver::Present(const TScreenBuffer& screen, TPoint cursor, TCursorShape shape) {
  const TPoint size = Size();
  const uint8_t* rows = TakeFrameRows(size.Y);  // a frame not sent is drawn whole on Resume
  if (!Active || Suspended) return;
  if (EnterPending) EnterScreen();
  Outgoing += TakeNextFrameBytes();
  const size_t before = Outgoing.size();
  Frame.Write(screen, size.X, size.Y, Outgoing, rows);
  const bool drawn = Outgoing.size() != before;

  const bool visible = shape != TCursorShape::Hidden && cursor.X >= 0 && cursor.Y >= 0 &&
                       cursor.X < size.X && cursor.Y < size.Y;
  if (visible && !BlockByVisibility) SetCursorShape(shape);
  if (visible && (drawn || !(cursor == ShownCursor))) {
    Frame.Terminal().MoveTo(Outgoing, cursor.Y, cursor.X);
    ShownCursor = cursor;
  }
  if (BlockByVisibility)
    SetCursorVisibility(!visible ? 0 : shape == TCursorShape::Block ? 2 : 1);
  else
    SetCursorVisibility(visible ? 1 : 0);
  WriteOut(Outgoing);
  Outgoing.clear();
}

void TCursesDriver::SetCursorVisibility(int visibility) {
  if (visibility == ShownCursorVisibility) return;
  ShownCursorVisibility = visibility;
  Outgoing += visibility == 0 ? CursorHide : visibility == 2 ? CursorBlock : CursorNormal;
}

void TCursesDriver::SetCursorShape(TCursorShape shape) {
  // DECSCUSR: 1 blinking block (overwrite), 3 blinking underline (insert).
  const int code = shape == TCursorShape::Block ? 1 : 3;
  if (code == ShownCursorShape) return;
  ShownCursorShape = code;
  Outgoing += "\x1b[" + std::to_string(code) + " q";  // with the screen, in its write
}
