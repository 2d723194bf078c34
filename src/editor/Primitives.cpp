// The positional primitives. Scans for line breaks run with memchr/memrchr
// over the two runs of the buffer (before and behind the gap), never byte by
// byte through BufferIndex.
#include <cstring>

#include "editor/TextEditor.h"

namespace {
constexpr char CR = '\r';
constexpr char LF = '\n';
}  // namespace

int32_t TTextEditor::CountLineBreaks(const char* block, int32_t n) {
  int32_t count = 0;
  if (n <= 0 || !block) return 0;
  const char* end = block + n;
  for (const char* p = block; p < end; ++count) {
    p = static_cast<const char*>(std::memchr(p, CR, static_cast<size_t>(end - p)));
    if (!p) return count;
    ++p;
  }
  return count;
}

int32_t TTextEditor::CountLineBreaksIn(int32_t from, int32_t to) const {
  if (from >= to) return 0;
  int32_t count = 0;
  if (from < CursorOffset) {
    int32_t stop = std::min(to, CursorOffset);
    count += CountLineBreaks(Buffer + from, stop - from);
    from = stop;
  }
  if (from < to) count += CountLineBreaks(Buffer + from + GapLength, to - from);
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

int32_t TTextEditor::LineStartOf(int32_t p) const {
  int32_t r = FindCRBefore(Buffer, CursorOffset, GapLength, p);
  if (r < 0) return 0;
  int32_t s = r + 1;
  // A line start never lies behind p, even between a CR and its LF.
  if (s >= p || s == CursorOffset || s == TextLength) return s;
  return CharAt(s) == LF ? s + 1 : s;
}

int32_t TTextEditor::LineEndOf(int32_t p) const {
  return FindCR(Buffer, CursorOffset, GapLength, TextLength, p);
}

int32_t TTextEditor::NextCharOf(int32_t p) const {
  if (p >= TextLength) return TextLength;
  int32_t q = p + 1;
  if (q < TextLength && CharAt(p) == CR && CharAt(q) == LF) return q + 1;
  return q;
}

int32_t TTextEditor::PrevCharOf(int32_t p) const {
  if (p <= 1) return 0;
  int32_t q = p - 1;
  if (CharAt(q - 1) == CR && CharAt(q) == LF) return q - 1;
  return q;
}

int32_t TTextEditor::NextLineOf(int32_t p) const { return NextCharOf(LineEndOf(p)); }

int32_t TTextEditor::PrevLineOf(int32_t p) const { return LineStartOf(PrevCharOf(p)); }

int32_t TTextEditor::NextWordOf(int32_t p) const {
  while (p < TextLength && IsWordChar(CharAt(p))) p = NextCharOf(p);
  while (p < TextLength && !IsWordChar(CharAt(p))) p = NextCharOf(p);
  return p;
}

int32_t TTextEditor::PrevWordOf(int32_t p) const {
  while (p > 0 && !IsWordChar(CharAt(PrevCharOf(p)))) p = PrevCharOf(p);
  while (p > 0 && IsWordChar(CharAt(PrevCharOf(p)))) p = PrevCharOf(p);
  return p;
}

int32_t TTextEditor::MoveByLines(int32_t p, int32_t count) const {
  int32_t i = p;
  int32_t line = LineStartOf(p);
  int32_t column = ColumnOf(line, p);
  while (count != 0) {
    i = line;
    if (count < 0) {
      line = PrevLineOf(line);
      ++count;
    } else {
      line = NextLineOf(line);
      --count;
    }
  }
  return line != i ? OffsetOfColumn(line, column) : line;
}

int32_t TTextEditor::ColumnOf(int32_t lineStart, int32_t p) const {
  int32_t column = 0;
  auto walk = [&column](const char* s, int32_t n) {
    for (int32_t k = 0; k < n; ++k) {
      if (s[k] == '\t') column |= 7;
      ++column;
    }
  };
  if (lineStart < CursorOffset) {
    int32_t stop = std::min(p, CursorOffset);
    walk(Buffer + lineStart, stop - lineStart);
    lineStart = stop;
  }
  if (lineStart < p) walk(Buffer + lineStart + GapLength, p - lineStart);
  return column;
}

int32_t TTextEditor::OffsetOfColumn(int32_t lineStart, int32_t column) const {
  int32_t c = 0;
  int32_t p = lineStart;
  while (c < column && p < TextLength) {
    uint8_t ch = CharAt(p);
    if (ch == CR) break;
    if (ch == '\t') c |= 7;
    ++c;
    ++p;
  }
  if (c > column) --p;
  return p;
}
