#include "tv/term/FrameWriter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// What a cell shows where the terminal made it (a clear, or the blanks an
// insert or delete brings) in colours of its own: equal to no cell of a
// screen, so it is always written over.
constexpr TScreenCell Unknown{0, 0, 0, 1};

// A shift must spare at least this many changed cells to be tried at all.
constexpr int MinSaved = 4;

}  // namespace

TFrameWriter::TFrameWriter(TTerminalCodes codes) : Codes(std::move(codes)) {
  std::string one;
  if (Codes.EraseCells) Codes.EraseCells(one, 1);
  if (!Codes.EraseToEnd.empty() && (one.empty() || Codes.EraseToEnd.size() < one.size()))
    one = Codes.EraseToEnd;
  ShortestErase = one.size();
}

void TFrameWriter::Write(const TScreenBuffer& screen, int width, int height, std::string& out,
                         const uint8_t* rows) {
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  if (Shown.Width != width || Shown.Height != height) {
    Shown.Resize(width, height);
    Redraw = true;
  }
  State.At = {-1, -1};  // others may have written since (a bell, the clipboard)
  if (Redraw) {
    out += Codes.Reset;
    out += Codes.Clear;
    State.Pen = -1;
    std::fill(Shown.Cells.begin(), Shown.Cells.end(), Unknown);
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
    WriteRuns<true>(row.data(), y, 0, width, State, out);
  }
  Redraw = false;
}

void TFrameWriter::WriteRow(const TScreenCell* now, int y, std::string& out) {
  const TScreenCell* shown = &Shown.At(0, y);
  int from = 0, to = Shown.Width;  // the row differs somewhere
  while (now[from] == shown[from]) ++from;
  while (now[to - 1] == shown[to - 1]) --to;
  if (Codes.CanShift() && to - from > MinSaved) {
    if (const TShift shift = FindShift(now, y, from, to); shift.By != 0) {
      // Sent when shorter than the cells written again. The shift changes
      // the shown cells [shift.At, shift.End) only, and leaves those it
      // keeps as they are to be.
      TState plain = State;
      const size_t plainBytes = WriteRuns<false>(now, y, from, to, plain, out);
      TScreenCell* moved = &Shown.At(shift.At, y);
      SavedRow.assign(moved, moved + (shift.End - shift.At));
      const TPoint at = State.At;
      const size_t mark = out.size();
      WriteShift(shift, y, out);
      TState shifted = State;
      size_t bytes = out.size() - mark;
      bytes += WriteRuns<false>(now, y, from, shift.KeptFrom, shifted, out);
      bytes += WriteRuns<false>(now, y, shift.KeptTo, to, shifted, out);
      if (bytes < plainBytes) {
        WriteRuns<true>(now, y, from, shift.KeptFrom, State, out);
        WriteRuns<true>(now, y, shift.KeptTo, to, State, out);
        return;
      }
      out.resize(mark);
      std::copy(SavedRow.begin(), SavedRow.end(), moved);
      State.At = at;
    }
  }
  WriteRuns<true>(now, y, from, to, State, out);
}

TFrameWriter::TShift TFrameWriter::FindShift(const TScreenCell* now, int y, int from,
                                             int to) const {
  const int width = Shown.Width;
  const TScreenCell* shown = &Shown.At(0, y);
  // The cells from `to` on stay where they are: those after the change, and
  // the last cell where it cannot be written again.
  const int limit = Codes.LastCellScrolls && y == Shown.Height - 1 ? width - 1 : width;
  to = std::min(to, limit);
  TShift best;
  int bestSaved = MinSaved - 1;
  const int widest = std::min(TTerminalCodes::MaxShift, to - from - 1);
  for (int k = 1; k <= widest; ++k) {
    // Right: k cells inserted at x - k; from x on the cells are the shown
    // ones moved. Those already equal would not have been sent anyway.
    int x = to, saved = 0;
    for (; x - k > from && now[x - 1] == shown[x - 1 - k]; --x)
      saved += !(now[x - 1] == shown[x - 1]);
    if (saved > bestSaved) {
      best = {x - k, k, to, x, to};
      bestSaved = saved;
    }
    // Left: k cells deleted at x; the moved ones end k before `to`.
    x = to - k;
    saved = 0;
    for (; x > from && now[x - 1] == shown[x - 1 + k]; --x) saved += !(now[x - 1] == shown[x - 1]);
    if (saved > bestSaved) {
      best = {x, -k, to, x, to - k};
      bestSaved = saved;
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
  // The terminal moves the whole rest of the row: a tail that stays is taken
  // out first and put back after (or the other way round).
  if (shift.By > 0) {
    if (keepTail) {
      Move<true>(State.At, y, shift.End - k, out);
      out += Codes.Delete[ks];
    }
    Move<true>(State.At, y, shift.At, out);
    out += Codes.Insert[ks];
    std::memmove(row + shift.At + k, row + shift.At, moved);
    std::fill(row + shift.At, row + shift.At + k, Unknown);
  } else {
    Move<true>(State.At, y, shift.At, out);
    out += Codes.Delete[ks];
    if (keepTail) {
      Move<true>(State.At, y, shift.End - k, out);
      out += Codes.Insert[ks];
    }
    std::memmove(row + shift.At, row + shift.At + k, moved);
    std::fill(row + shift.End - k, row + shift.End, Unknown);
  }
}

template <bool Send>
size_t TFrameWriter::WriteRuns(const TScreenCell* now, int y, int from, int to, TState& state,
                               std::string& out) {
  TScreenCell* shown = &Shown.At(0, y);
  const int width = Shown.Width;
  const bool lastUnwritten = Codes.LastCellScrolls && y == Shown.Height - 1;
  const int last = lastUnwritten ? std::min(to, width - 1) : to;
  const bool erase = ShortestErase > 0;
  TState at = state;
  size_t bytes = 0;
  for (int x = from; x < last;) {
    if (now[x] == shown[x]) {
      ++x;
      continue;
    }
    bytes += Move<Send>(at.At, y, x, out);
    while (x < last && !(now[x] == shown[x])) {
      const TScreenCell cell = now[x];
      if (cell.Attr != at.Pen) {
        bytes += ChangePen<Send>(at.Pen, cell.Attr, out);
        at.Pen = cell.Attr;
      }
      if (erase && cell.Char == ' ' && cell.StandIns == 0) {
        if (const int after = Erase<Send>(now, y, x, last, at.At, out, bytes); after > x) {
          x = after;
          continue;
        }
      }
      if constexpr (Send) {
        shown[x] = cell;
        out += GlyphOf(cell);
      } else {
        bytes += GlyphOf(cell).size();
      }
      ++x;
      at.At.X = x;
    }
    if (at.At.X == width) at.At = {-1, -1};
  }
  // The cell that is never written counts as shown, so that the row
  // compares equal while the screen keeps it.
  if (Send && lastUnwritten) shown[width - 1] = now[width - 1];
  state = at;
  return bytes;
}

template <bool Send>
int TFrameWriter::Erase(const TScreenCell* now, int y, int x, int last, TPoint& cursor,
                        std::string& out, size_t& bytes) {
  TScreenCell* shown = &Shown.At(0, y);
  const int width = Shown.Width;
  const TScreenCell blank = now[x];
  int end = x + 1;  // the changed blanks [x, end)
  while (end < last && now[end] == blank && !(shown[end] == blank)) ++end;
  const size_t written = static_cast<size_t>(end - x) * Codes.Glyph[' '].size();
  if (written <= ShortestErase) return x;
  int same = end;  // and the blanks of the new row after them
  while (same < width && now[same] == blank) ++same;
  // Not where the last cell must stay as the clear left it.
  const bool lastUnwritten = Codes.LastCellScrolls && y == Shown.Height - 1;
  if (same == width && !lastUnwritten && !Codes.EraseToEnd.empty()) {
    if (Codes.EraseToEnd.size() >= written) return x;
    if constexpr (Send) {
      out += Codes.EraseToEnd;
      std::fill(shown + x, shown + width, blank);
    } else {
      bytes += Codes.EraseToEnd.size();
    }
    return last;
  }
  if (!Codes.EraseCells) return x;
  // The cursor stays: a run that goes on after the blanks moves there.
  TPoint at = cursor;
  const bool goesOn = end < last && !(now[end] == shown[end]);
  size_t cost = goesOn ? Move<false>(at, y, end, out) : 0;
  Counted.clear();
  Codes.EraseCells(Counted, end - x);
  cost += Counted.size();
  if (cost >= written) return x;
  if constexpr (Send) {
    out += Counted;
    std::fill(shown + x, shown + end, blank);
  } else {
    bytes += cost;
  }
  if (goesOn) Move<Send>(cursor, y, end, out);
  return end;
}

template <bool Send>
size_t TFrameWriter::ChangePen(int from, int to, std::string& out) {
  const std::string* first = &Codes.Pen[static_cast<size_t>(to)];
  const std::string* second = nullptr;
  const int fore = to & 15, back = to >> 4;
  if (from >= 0 && !Codes.Fore[0].empty() && !(Codes.BrightByBold && ((from ^ to) & 8))) {
    const bool sameFore = (from & 15) == fore, sameBack = (from >> 4) == back;
    if (sameBack) {
      first = &Codes.Fore[static_cast<size_t>(fore)];
    } else if (sameFore) {
      first = &Codes.Back[static_cast<size_t>(back)];
    } else if (Codes.Fore[static_cast<size_t>(fore)].size() +
                   Codes.Back[static_cast<size_t>(back)].size() <
               first->size()) {
      first = &Codes.Fore[static_cast<size_t>(fore)];
      second = &Codes.Back[static_cast<size_t>(back)];
    }
  }
  if constexpr (Send) {
    out += *first;
    if (second) out += *second;
    return 0;
  }
  return first->size() + (second ? second->size() : 0);
}

template <bool Send>
size_t TFrameWriter::Move(TPoint& at, int y, int x, std::string& out) {
  if (at.Y == y && at.X == x) return 0;
  std::string& into = Send ? out : Counted;
  if constexpr (!Send) Counted.clear();
  if (at.Y == y && at.X >= 0 && Codes.MoveToColumn)
    Codes.MoveToColumn(into, x);
  else
    Codes.MoveTo(into, y, x);
  at = {x, y};
  return Send ? 0 : Counted.size();
}

const std::string& TFrameWriter::GlyphOf(TScreenCell cell) const {
  if (cell.StandIns > 0 && cell.StandIns <= Codes.StandInGlyph.size()) {
    if (const std::string& other = Codes.StandInGlyph[cell.StandIns - 1u][cell.Char];
        !other.empty())
      return other;
  }
  return Codes.Glyph[cell.Char];
}
