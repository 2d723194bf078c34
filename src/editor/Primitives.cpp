// The gap buffer's positional primitives. Scans for line breaks run with
// memchr/memrchr over the runs of the buffer (between the gap and the hole),
// never byte by byte through BufferIndex; a long scan is remembered
// (RememberedScans.cpp).
#include <algorithm>
#include <cstring>

#include "editor/GapBuffer.h"

namespace {
// Only a CR breaks a line. A LF matters just behind one, where the two are stepped over as one
// character; a LF on its own is ordinary text.
constexpr char CR = '\r';
constexpr char LF = '\n';
}  // namespace

TLineCount TGapBuffer::CountLineBreaks(const char* block, TOffset n) {
  int32_t count = 0;
  if (n <= 0 || !block) return 0;
  // A typed key's few characters cost less than a call to memchr.
  if (n <= 16) return static_cast<int32_t>(std::count(block, block + n.Value, CR));
  const char* end = block + n;
  // The count in the loop header grows only after a hit, since a null result returns first. A CR
  // as the last byte leaves p at end and is still counted.
  for (const char* p = block; p < end; ++count) {
    p = static_cast<const char*>(std::memchr(p, CR, static_cast<size_t>(end - p)));
    if (!p) return count;
    ++p;
  }
  return count;
}

TLineCount TGapBuffer::CountLineBreaksIn(TOffset from, TOffset to) const {
  int32_t count = 0;
  // The run's first byte is the text's offset a, so an offset within the run plus a is an offset
  // in the text. A negative from counts as 0.
  ForEachRun(std::max<int32_t>(from, 0), to, [&count](const char* run, int32_t a, int32_t b) {
    count += CountLineBreaks(run, b - a);
    return false;
  });
  return count;
}

// The offset of the first CR at or after p, or Length when none follows. Inside the remembered
// stretch, which holds no CR, the scan resumes at its end, or is skipped when that end is known to
// be a CR or the end of the text.
int32_t TGapBuffer::FindCR(int32_t p) const {
  TCrFree& known = CrFree;
  const bool inKnown = known.From >= 0 && known.From <= p && p <= known.To;
  if (inKnown && known.ToLineEnd) return known.To;
  int32_t found = Length;
  ForEachRun(inKnown ? known.To : p, Length, [&found](const char* run, int32_t a, int32_t b) {
    const void* hit = std::memchr(run, CR, static_cast<size_t>(b - a));
    if (hit) found = a + static_cast<int32_t>(static_cast<const char*>(hit) - run);
    return hit != nullptr;
  });
  // A scan that began in the stretch lengthens it and keeps its start; one from elsewhere replaces
  // it only when longer than Far.
  if (inKnown)
    known.To = found, known.ToLineEnd = true;
  else if (found - p > Far)
    known = {p, found, p == 0 || CharAt(p - 1) == CR, true};
  return found;
}

// The mirror of FindCR: the last CR strictly before p, or -1. A stretch starting at 0 gives -1
// too, as From - 1.
int32_t TGapBuffer::FindCRBefore(int32_t p) const {
  TCrFree& known = CrFree;
  const bool inKnown = known.From >= 0 && known.From <= p && p <= known.To;
  if (inKnown && known.FromLineStart) return known.From - 1;
  int32_t found = -1;
  ForEachRunBack(0, inKnown ? known.From : p, [&found](const char* run, int32_t a, int32_t b) {
    const void* hit = memrchr(run, CR, static_cast<size_t>(b - a));
    if (hit) found = a + static_cast<int32_t>(static_cast<const char*>(hit) - run);
    return hit != nullptr;
  });
  if (inKnown)
    known.From = found + 1, known.FromLineStart = true;
  else if (p - found > Far)
    known = {found + 1, p, true, p == Length || CharAt(p) == CR};
  return found;
}

// In "ab\r\ncd" the CR is at 2: from p = 5 the LF at 3 is passed over and the line starts at 4,
// but from p = 3 it starts at 3. A LF at split likewise stays at the head of its line.
TOffset TGapBuffer::LineStartOf(TOffset p, TOffset split) const {
  int32_t r = FindCRBefore(p);
  if (r < 0) return 0;
  int32_t s = r + 1;
  // A line start never lies behind p, even between a CR and its LF.
  if (s >= p || s == split || s == Length) return s;
  return CharAt(s) == LF ? s + 1 : s;
}

TOffset TGapBuffer::LineEndOf(TOffset p) const { return FindCR(p); }

TOffset TGapBuffer::NextCharOf(TOffset p) const {
  if (p >= Length) return Length;
  int32_t q = p + 1;
  if (q < Length && CharAt(p) == CR && CharAt(q) == LF) return q + 1;
  return q;
}

TOffset TGapBuffer::PrevCharOf(TOffset p) const {
  if (p <= 1) return 0;
  int32_t q = p - 1;
  if (CharAt(q - 1) == CR && CharAt(q) == LF) return q - 1;
  return q;
}

// On the last line this gives Length, as both steps stop there.
TOffset TGapBuffer::NextLineOf(TOffset p) const { return NextCharOf(LineEndOf(p)); }

// From a line start the step back lands on the CR of the line above, whose start is then found.
// From further inside a line it gives the start of that same line, which MoveCursor uses to take
// whole lines.
TOffset TGapBuffer::PrevLineOf(TOffset p, TOffset split) const {
  return LineStartOf(PrevCharOf(p), split);
}

TOffset TGapBuffer::NextWordOf(TOffset at) const {
  int32_t p = at;
  while (p < Length && IsWordChar(CharAt(p))) p = NextCharOf(p);
  while (p < Length && !IsWordChar(CharAt(p))) p = NextCharOf(p);
  return p;
}

TOffset TGapBuffer::PrevWordOf(TOffset at) const {
  int32_t p = at;
  while (p > 0 && !IsWordChar(CharAt(PrevCharOf(p)))) p = PrevCharOf(p);
  while (p > 0 && IsWordChar(CharAt(PrevCharOf(p)))) p = PrevCharOf(p);
  return p;
}

// The column is measured once and sought again in the target line. When the last step could not
// move, line equals i and the result is that line's start: moving up from the first line ends at
// 0, whatever the column.
TOffset TGapBuffer::MoveByLines(TOffset p, TLineCount lines, TOffset split) const {
  int32_t count = lines;
  int32_t i = p;
  int32_t line = LineStartOf(p, split);
  int32_t column = ColumnOf(line, p);
  while (count != 0) {
    i = line;
    if (count < 0) {
      line = PrevLineOf(line, split);
      ++count;
    } else {
      line = NextLineOf(line);
      --count;
    }
  }
  return line != i ? OffsetOfColumn(line, column) : TOffset(line);
}

TColumn TGapBuffer::ColumnOf(TOffset lineStart, TOffset at) const {
  const int32_t from = lineStart, p = at;
  if (p <= from) return 0;
  TColumns& known = Columns;
  // Walked from q at `column`: from the line start, or on from what is
  // known of the text up to p.
  int32_t q = from;
  int32_t column = 0;
  if (known.From >= 0 && known.From <= from && from <= known.To &&
      (from == known.From || known.LastTab < from)) {
    // Without a tab from `from` on, a character is a column.
    const int32_t atTo = from == known.From ? known.Column : known.To - from;
    if (p < known.To) {
      // Behind the last tab columns can be counted backwards. With a tab at 0 and column 1007
      // known at offset 1000, offset 900 is at 1007 - 100 = 907. With a tab at or after p this
      // fails, and the walk starts at the line start.
      if (known.LastTab < p) return atTo - (known.To - p);
    } else {
      q = known.To;
      column = atTo;
    }
  }
  int32_t lastTab = -1;
  // Between tabs the column grows by one a character; memchr finds the tabs.
  ForEachRun(q, p, [&column, &lastTab](const char* run, int32_t a, int32_t b) {
    const char* s = run;
    const char* end = run + (b - a);
    while (s < end) {
      const auto* tab =
          static_cast<const char*>(std::memchr(s, '\t', static_cast<size_t>(end - s)));
      if (!tab) {
        column += static_cast<int32_t>(end - s);
        break;
      }
      // A tab leads to the next multiple of 8: two characters from column 3 and then a tab give 5
      // | 7 = 7, plus one is 8.
      column = (column + static_cast<int32_t>(tab - s)) | 7;
      ++column;
      lastTab = a + static_cast<int32_t>(tab - run);
      s = tab + 1;
    }
    return false;
  });
  // Without a new tab the old one stays valid only if the record began at the same place;
  // otherwise it lies before from, hence -1.
  if (q != from)
    known = {from, p, column, lastTab >= 0 ? lastTab : from == known.From ? known.LastTab : -1};
  else if (p - from > Far)
    known = {from, p, column, lastTab};
  return column;
}

TColumn TGapBuffer::ColumnAfter(TColumn from, const char* text, TOffset n) {
  int32_t column = from;
  for (int32_t k = 0; k < n; ++k) {
    if (text[k] == '\t') column |= 7;
    ++column;
  }
  return column;
}

// A line shorter than the column gives its end, the CR or Length. A column inside a tab gives the
// tab itself: for column 5 a leading tab takes c to 8, and p steps back.
TOffset TGapBuffer::OffsetOfColumn(TOffset lineStart, TColumn column) const {
  int32_t c = 0;
  int32_t p = lineStart;
  while (c < column && p < Length) {
    uint8_t ch = CharAt(p);
    if (ch == CR) break;
    if (ch == '\t') c |= 7;
    ++c;
    ++p;
  }
  if (c > column) --p;
  return p;
}
