#include "tv/term/FrameWriter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// What a cell shows when the terminal brought it in as a blank of its own
// making: equal to no cell of a screen, so it is always written over.
constexpr TScreenCell Unknown{0, 0, 0, 1};

// A shift must spare at least this many changed cells to be tried at all.
constexpr int MinSaved = 4;

}  // namespace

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
  std::vector<TScreenCell> row;
  for (int y = 0; y < height; ++y) {
    if (sameShape) {
      if (rows && !rows[y]) continue;
      const TScreenCell* now = &screen.At(0, y);
      if (width == 0 || std::memcmp(now, &Shown.At(0, y), rowBytes) == 0) continue;
      WriteRow(now, y, out);
      continue;
    }
    // A screen of another size: what it lacks shows as blanks.
    row.resize(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x)
      row[static_cast<size_t>(x)] = screen.Inside(x, y) ? screen.At(x, y) : TScreenCell{' ', 0x07};
    if (Redraw)
      WriteCells(row.data(), y, 0, width, out);
    else
      WriteRuns(row.data(), y, out);
  }
  Redraw = false;
  if (Pen != -1) {
    out += Codes.Reset;
    Pen = -1;
  }
}

void TFrameWriter::WriteRow(const TScreenCell* now, int y, std::string& out) {
  const int width = Shown.Width;
  TScreenCell* shown = &Shown.At(0, y);
  if (Codes.CanShift()) {
    int from = 0, to = width;  // the row differs somewhere
    while (now[from] == shown[from]) ++from;
    while (now[to - 1] == shown[to - 1]) --to;
    if (const TShift shift = FindShift(now, y, from, to); shift.By != 0) {
      // Both ways leave the row as `now` has it; the shorter is sent.
      SavedRow.assign(shown, shown + width);
      const int pen = Pen;
      const TPoint at = At;
      const size_t mark = out.size();
      WriteShift(shift, y, out);
      WriteRuns(now, y, out);
      const int shiftedPen = Pen;
      const TPoint shiftedAt = At;
      std::copy(SavedRow.begin(), SavedRow.end(), shown);
      Pen = pen;
      At = at;
      Trial.clear();
      WriteRuns(now, y, Trial);
      if (Trial.size() < out.size() - mark) {
        out.resize(mark);
        out += Trial;
      } else {
        Pen = shiftedPen;
        At = shiftedAt;
      }
      return;
    }
  }
  WriteRuns(now, y, out);
}

TFrameWriter::TShift TFrameWriter::FindShift(const TScreenCell* now, int y, int from,
                                             int to) const {
  const int width = Shown.Width;
  const TScreenCell* shown = &Shown.At(0, y);
  // The cells from `end` on must stay: those after the change, and the
  // last cell where it cannot be written again.
  const int limit = Codes.LastCellScrolls && y == Shown.Height - 1 ? width - 1 : width;
  to = std::min(to, limit);
  const auto changed = [&](int a, int b) {
    int n = 0;
    for (int x = a; x < b; ++x) n += !(now[x] == shown[x]);
    return n;
  };
  TShift best;
  int bestSaved = MinSaved - 1;
  const int widest = std::min(TTerminalCodes::MaxShift, to - from - 1);
  for (int k = 1; k <= widest; ++k) {
    // Right: cells inserted at `x - k`, those after it are the shown ones from there.
    int x = to;
    while (x - k > from && now[x - 1] == shown[x - 1 - k]) --x;
    if (to - x > bestSaved) {
      if (const int saved = changed(x, to); saved > bestSaved) {
        best = {x - k, k, to};
        bestSaved = saved;
      }
    }
    // Left: cells deleted at x, those after it move up; the k before `to` come new.
    x = to - k;
    while (x > from && now[x - 1] == shown[x - 1 + k]) --x;
    if (to - k - x > bestSaved) {
      if (const int saved = changed(x, to - k); saved > bestSaved) {
        best = {x, -k, to};
        bestSaved = saved;
      }
    }
  }
  return best;
}

void TFrameWriter::WriteShift(const TShift& shift, int y, std::string& out) {
  const int k = std::abs(shift.By);
  const bool keepTail = shift.End < Shown.Width;
  const auto ks = static_cast<size_t>(k);
  TScreenCell* row = &Shown.At(0, y);
  const auto moved = static_cast<size_t>(shift.End - k - shift.At) * sizeof(TScreenCell);
  // The terminal moves the rest of the row: a tail that stays is taken out
  // first and brought back after (or the other way round).
  if (shift.By > 0) {
    if (keepTail) {
      Move(y, shift.End - k, out);
      out += Codes.Delete[ks];
    }
    Move(y, shift.At, out);
    out += Codes.Insert[ks];
    std::memmove(row + shift.At + k, row + shift.At, moved);
    std::fill(row + shift.At, row + shift.At + k, Unknown);
  } else {
    Move(y, shift.At, out);
    out += Codes.Delete[ks];
    if (keepTail) {
      Move(y, shift.End - k, out);
      out += Codes.Insert[ks];
    }
    std::memmove(row + shift.At, row + shift.At + k, moved);
    std::fill(row + shift.End - k, row + shift.End, Unknown);
  }
}

void TFrameWriter::WriteRuns(const TScreenCell* now, int y, std::string& out) {
  const TScreenCell* shown = &Shown.At(0, y);
  const int width = Shown.Width;
  for (int x = 0; x < width;) {
    if (now[x] == shown[x]) {
      ++x;
      continue;
    }
    const int start = x;
    while (x < width && !(now[x] == shown[x])) ++x;
    WriteCells(now, y, start, x, out);
  }
}

void TFrameWriter::WriteCells(const TScreenCell* now, int y, int from, int to, std::string& out) {
  if (Codes.LastCellScrolls && y == Shown.Height - 1 && to == Shown.Width) --to;
  if (from >= to) return;
  Move(y, from, out);
  TScreenCell* shown = &Shown.At(0, y);
  for (int x = from; x < to; ++x) {
    const TScreenCell cell = now[x];
    shown[x] = cell;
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

void TFrameWriter::Move(int y, int x, std::string& out) {
  if (At.Y == y && At.X == x) return;
  if (At.Y == y && At.X >= 0 && Codes.MoveToColumn)
    Codes.MoveToColumn(out, x);
  else
    Codes.MoveTo(out, y, x);
  At = {x, y};
}
