#include "tv/term/FrameWriter.h"

#include <cstring>

void TFrameWriter::Write(const TScreenBuffer& screen, int width, int height, std::string& out,
                         const uint8_t* rows) {
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  if (Shown.Width != width || Shown.Height != height) {
    Shown.Resize(width, height);
    Redraw = true;
  }
  At = {-1, -1};  // others may have written since (a bell, the clipboard)
  if (Redraw) {
    out += Codes.Reset;
    out += Codes.Clear;
    Pen = -1;
  }
  // The common case compares whole rows, and only those that may have
  // changed: a key changes a row or two.
  const bool sameShape = !Redraw && screen.Width == width && screen.Height >= height;
  const size_t rowBytes = static_cast<size_t>(width) * sizeof(TScreenCell);
  for (int y = 0; y < height; ++y) {
    if (sameShape) {
      if (rows && !rows[y]) continue;
      const TScreenCell* now = &screen.At(0, y);
      const TScreenCell* shown = &Shown.At(0, y);
      if (width == 0 || std::memcmp(now, shown, rowBytes) == 0) continue;
      for (int x = 0; x < width;) {
        if (now[x] == shown[x]) {
          ++x;
          continue;
        }
        const int start = x;
        while (x < width && !(now[x] == shown[x])) ++x;
        WriteRun(screen, y, start, x, out);
      }
      continue;
    }
    auto differs = [&](int x) {
      const TScreenCell cell = screen.Inside(x, y) ? screen.At(x, y) : TScreenCell{' ', 0x07};
      return Redraw || !(cell == Shown.At(x, y));
    };
    for (int x = 0; x < width;) {
      if (!differs(x)) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < width && differs(x)) ++x;
      WriteRun(screen, y, start, x, out);
    }
  }
  Redraw = false;
  if (Pen != -1) {
    out += Codes.Reset;
    Pen = -1;
  }
}

void TFrameWriter::WriteRun(const TScreenBuffer& screen, int y, int from, int to,
                            std::string& out) {
  if (Codes.LastCellScrolls && y == Shown.Height - 1 && to == Shown.Width) --to;
  if (from >= to) return;
  if (At.X != from || At.Y != y) Codes.MoveTo(out, y, from);
  for (int x = from; x < to; ++x) {
    const TScreenCell cell = screen.Inside(x, y) ? screen.At(x, y) : TScreenCell{' ', 0x07};
    Shown.At(x, y) = cell;
    if (cell.Attr != Pen) {
      out += Codes.Pen[cell.Attr];
      Pen = cell.Attr;
    }
    const std::string* glyph = &Codes.Glyph[cell.Char];
    if (cell.StandIns > 0 && cell.StandIns <= Codes.StandInGlyph.size()) {
      if (const std::string& other = Codes.StandInGlyph[cell.StandIns - 1u][cell.Char];
          !other.empty())
        glyph = &other;
    }
    out += *glyph;
  }
  At = to < Shown.Width ? TPoint{to, y} : TPoint{-1, -1};
}
