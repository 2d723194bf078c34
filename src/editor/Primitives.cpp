// The gap buffer's positional primitives. Scans for line breaks run with
// memchr/memrchr over the two runs of the buffer (before and behind the
// gap), never byte by byte through BufferIndex.
#include <algorithm>
#include <cstring>

#include "editor/GapBuffer.h"

namespace {
constexpr char CR = '\r';
constexpr char LF = '\n';
}  // namespace

TLineCount TGapBuffer::CountLineBreaks(const char* block, TOffset n) {
  int32_t count = 0;
  if (n <= 0 || !block) return 0;
  // A typed key's few characters cost less than a call to memchr.
  if (n <= 16) return static_cast<int32_t>(std::count(block, block + n.Value, CR));
  const char* end = block + n;
  for (const char* p = block; p < end; ++count) {
    p = static_cast<const char*>(std::memchr(p, CR, static_cast<size_t>(end - p)));
    if (!p) return count;
    ++p;
  }
  return count;
}

TLineCount TGapBuffer::CountLineBreaksIn(TOffset from, TOffset to) const {
  if (from >= to) return 0;
  int32_t count = 0;
  if (from < Gap) {
    int32_t stop = std::min<int32_t>(to, Gap);
    count += CountLineBreaks(Data + from, stop - from);
    from = stop;
  }
  if (from < to) count += CountLineBreaks(Data + from + GapLength(), to - from);
  return count;
}

namespace {
// Position of the first CR at or after p, or `length` when there is none.
int32_t FindCR(const char* buf, int32_t cursor, int32_t gap, int32_t length, int32_t p) {
  if (p < cursor) {
    if (const void* hit = std::memchr(buf + p, CR, static_cast<size_t>(cursor - p)))
      return static_cast<int32_t>(static_cast<const char*>(hit) - buf);
    p = cursor;
  }
  if (p < length) {
    const char* base = buf + gap;
    if (const void* hit = std::memchr(base + p, CR, static_cast<size_t>(length - p)))
      return static_cast<int32_t>(static_cast<const char*>(hit) - base);
  }
  return length;
}

// Position of the last CR before p, or -1.
int32_t FindCRBefore(const char* buf, int32_t cursor, int32_t gap, int32_t p) {
  if (p > cursor) {
    const char* base = buf + gap;
    if (const void* hit = memrchr(base + cursor, CR, static_cast<size_t>(p - cursor)))
      return static_cast<int32_t>(static_cast<const char*>(hit) - base);
    p = cursor;
  }
  if (p > 0)
    if (const void* hit = memrchr(buf, CR, static_cast<size_t>(p)))
      return static_cast<int32_t>(static_cast<const char*>(hit) - buf);
  return -1;
}
}  // namespace

TOffset TGapBuffer::LineStartOf(TOffset p, TOffset split) const {
  int32_t r = FindCRBefore(Data, Gap, GapLength(), p);
  if (r < 0) return 0;
  int32_t s = r + 1;
  // A line start never lies behind p, even between a CR and its LF.
  if (s >= p || s == split || s == Length) return s;
  return CharAt(s) == LF ? s + 1 : s;
}

TOffset TGapBuffer::LineEndOf(TOffset p) const { return FindCR(Data, Gap, GapLength(), Length, p); }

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

TOffset TGapBuffer::NextLineOf(TOffset p) const { return NextCharOf(LineEndOf(p)); }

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

TColumn TGapBuffer::ColumnOf(TOffset from, TOffset p) const {
  int32_t lineStart = from;
  int32_t column = 0;
  // Between tabs the column grows by one a character; memchr finds the tabs.
  auto walk = [&column](const char* s, int32_t n) {
    const char* end = s + n;
    while (s < end) {
      const auto* tab =
          static_cast<const char*>(std::memchr(s, '\t', static_cast<size_t>(end - s)));
      if (!tab) {
        column += static_cast<int32_t>(end - s);
        return;
      }
      column = (column + static_cast<int32_t>(tab - s)) | 7;
      ++column;
      s = tab + 1;
    }
  };
  if (lineStart < Gap) {
    int32_t stop = std::min<int32_t>(p, Gap);
    walk(Data + lineStart, stop - lineStart);
    lineStart = stop;
  }
  if (lineStart < p) walk(Data + lineStart + GapLength(), p - lineStart);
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
