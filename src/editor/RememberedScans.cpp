// What the gap buffer remembers of its long scans, a stretch without line
// breaks and a column walked, kept true through every change: a change
// moves them, cuts them down, or makes them forgotten.
#include <algorithm>
#include <cstring>

#include "editor/GapBuffer.h"

namespace {
constexpr char CR = '\r';

int32_t LastIndexOf(const char* text, int32_t n, char c) {
  const void* hit = memrchr(text, c, static_cast<size_t>(n));
  return hit ? static_cast<int32_t>(static_cast<const char*>(hit) - text) : -1;
}
}  // namespace

void TGapBuffer::NoteInsert(int32_t at, const char* text, int32_t n) {
  TCrFree& r = CrFree;
  if (r.From >= 0) {
    if (at < r.From) {
      r.From += n;
      r.To += n;
    } else if (at <= r.To) {
      // What follows the last CR inserted is still without one.
      if (const int32_t cr = LastIndexOf(text, n, CR); cr >= 0) {
        r.From = at + cr + 1;
        r.FromLineStart = true;
      }
      r.To += n;
    }
  }
  TColumns& c = Columns;
  if (c.From >= 0) {
    if (at <= c.From) {
      c.From += n;
      c.To += n;
      if (c.LastTab >= 0) c.LastTab += n;
    } else if (at < c.To) {
      if (c.LastTab < at) {
        // No tab from `at` on: the columns after the new characters follow
        // from the column where they go.
        const int32_t rest = c.To - at;
        c.Column = ColumnAfter(c.Column - rest, text, n) + rest;
        if (const int32_t tab = LastIndexOf(text, n, '\t'); tab >= 0) c.LastTab = at + tab;
        c.To += n;
      } else {
        c.From = -1;
      }
    }
  }
}

void TGapBuffer::NoteDelete(int32_t from, int32_t to) {
  const int32_t n = to - from;
  if (n <= 0) return;
  TCrFree& r = CrFree;
  if (r.From >= 0) {
    if (to < r.From) {
      r.From -= n;
      r.To -= n;
    } else if (from > r.To) {
    } else if (to > r.To) {
      // The CR ending the stretch goes.
      if (from >= r.From)
        r.To = from, r.ToLineEnd = false;
      else
        r.From = -1;
    } else {
      // The character before the stretch may go with what is deleted.
      if (from < r.From) r.From = from, r.FromLineStart = from == 0;
      r.To -= n;
    }
  }
  TColumns& c = Columns;
  if (c.From >= 0) {
    if (to <= c.From) {
      c.From -= n;
      c.To -= n;
      if (c.LastTab >= 0) c.LastTab -= n;
    } else if (from >= c.To) {
    } else if (from >= c.From && c.LastTab < from) {
      const int32_t cut = std::min(to, c.To) - from;
      c.Column -= cut;
      c.To -= cut;
    } else {
      c.From = -1;
    }
  }
}

bool TGapBuffer::ScansRemembered() const {
  const TCrFree& r = CrFree;
  if (r.From >= 0) {
    if (r.From > r.To || r.To > Length || CountLineBreaksIn(r.From, r.To) != 0) return false;
    if (r.FromLineStart && r.From > 0 && CharAt(r.From - 1) != CR) return false;
    if (r.ToLineEnd && r.To < Length && CharAt(r.To) != CR) return false;
  }
  const TColumns& c = Columns;
  if (c.From >= 0) {
    if (c.From > c.To || c.To > Length) return false;
    int32_t column = 0, lastTab = -1;
    for (int32_t p = c.From; p < c.To; ++p) {
      if (CharAt(p) == '\t') column |= 7, lastTab = p;
      ++column;
    }
    if (column != c.Column || lastTab != c.LastTab) return false;
  }
  return true;
}
