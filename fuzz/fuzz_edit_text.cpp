// Drives random edits and movements on a text without a view. After each
// one the text's invariants must hold, a replacement must change the text
// as it changes a plain string, a movement must leave it as it was, and
// every scan must give what the same scan of the plain string gives. A small
// far distance makes gap moves leave holes and scans be remembered.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "editor/EditText.h"

namespace {

// Pulls bytes from the input, giving 0 when it is used up.
struct TInput {
  const uint8_t* Data;
  size_t Size;
  uint8_t Byte() {
    if (Size == 0) return 0;
    --Size;
    return *Data++;
  }
  int32_t Below(int32_t n) {
    return n <= 0 ? 0 : static_cast<int32_t>(Byte() % static_cast<uint32_t>(n));
  }
  // A short run of the characters that matter to lines, words and columns.
  std::string Chars() {
    static const char alphabet[] = {'\r', '\n', '\t', ' ', 'a', 'b', 'Z', '\xE0'};
    std::string s(static_cast<size_t>(Below(9)), ' ');
    for (char& c : s) c = alphabet[Byte() % sizeof alphabet];
    return s;
  }
};

// A rule that keeps a little slack and gives back what grew too large, so
// that the buffer moves under the edits.
int32_t Rule(int32_t need, int32_t current) {
  if (need > 1 << 16) return -1;
  const int32_t want = (need + 63) / 64 * 64;
  return want > current || want * 4 <= current ? want : current;
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "edit text: %s\n", what);
  std::abort();
}

// The column after text[from, p), a tab reaching the next multiple of 8.
int32_t ColumnIn(const std::string& text, int32_t from, int32_t p) {
  int32_t column = 0;
  for (int32_t i = from; i < p; ++i)
    column = text[static_cast<size_t>(i)] == '\t' ? (column | 7) + 1 : column + 1;
  return column;
}

void CheckScans(const TEditText& t, int32_t p, int32_t q) {
  const std::string text = t.String();
  const int32_t n = t.TextLength();
  const int32_t s = t.LineStartOf(p);
  const int32_t e = t.LineEndOf(p);
  const size_t cr = text.find('\r', static_cast<size_t>(p));
  if (e != (cr == std::string::npos ? n : static_cast<int32_t>(cr))) Fail("line end");
  const size_t before = p == 0 ? std::string::npos : text.rfind('\r', static_cast<size_t>(p - 1));
  int32_t start = before == std::string::npos ? 0 : static_cast<int32_t>(before) + 1;
  // Behind a CR the line starts after its LF, unless the cursor splits them.
  if (start > 0 && start < p && start != t.CursorOffset() &&
      text[static_cast<size_t>(start)] == '\n')
    ++start;
  if (s != start) Fail("line start");
  if (t.ColumnOf(s, p) != ColumnIn(text, s, p)) Fail("column");
  const int32_t from = std::min(p, q);
  if (t.ColumnOf(from, p) != ColumnIn(text, from, p)) Fail("column from a place in the line");
  if (t.NextLineOf(p) < e || t.NextLineOf(p) > n) Fail("next line");
  if (t.PrevLineOf(p) > s) Fail("previous line");
  const int32_t nc = t.NextCharOf(p), pc = t.PrevCharOf(p);
  if (nc < std::min(p + 1, n) || nc > std::min(p + 2, n)) Fail("next character");
  if (pc > p || pc < std::max(p - 2, 0)) Fail("previous character");
  if (t.NextWordOf(p) < p || t.PrevWordOf(p) > p) Fail("word movement");
  if (t.OffsetOfColumn(s, t.ColumnOf(s, p)) != p) Fail("column round trip");
  if (t.LineOf(p) != t.CountLineBreaksIn(0, p)) Fail("line of a position");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TInput in{data, size};
  TEditText t;
  const bool growing = in.Byte() & 1;
  if (growing) t.SetGrowthRule(&Rule);
  if (!t.Allocate(growing ? 64 : 16 + in.Below(240))) return 0;
  const uint8_t flags = in.Byte();
  t.UndoEnabled = flags & 1;
  t.SetFarDistance((flags >> 1) % 32);
  t.SetText(in.Chars());
  // The plain string each replacement is also made in; it takes the text
  // anew after the changes that are not plain replacements.
  std::string shadow = t.String();
  std::string why;
  while (in.Size > 0) {
    const int32_t n = t.TextLength();
    const int32_t c = t.CursorOffset();
    // Whole lines are selected by the mouse only; the keys extend.
    const uint8_t mode = in.Byte() & 3;
    bool changed = false;
    switch (in.Byte() % 16) {
      case 0:
      case 1: {
        const std::string s = in.Chars();
        const auto start = static_cast<size_t>(t.BlockStart());
        const auto length = static_cast<size_t>(t.BlockEnd() - t.BlockStart());
        const bool selectNew = in.Byte() & 1;
        if (t.InsertChars(s.data(), static_cast<int32_t>(s.size()), selectNew))
          shadow.replace(start, length, s);
        break;
      }
      case 2:
        t.SetBlock(in.Below(n + 1), in.Below(n + 1), in.Byte() & 1);
        break;
      case 3:
        t.MoveCursor(in.Below(n + 1), mode);
        break;
      case 4:
        t.DeleteSpan(t.PrevCharOf(c), c, true);
        changed = true;
        break;
      case 5:
        t.DeleteSpan(t.LineStartOf(c), t.NextLineOf(c), false);
        changed = true;
        break;
      case 6:
        t.Undo();
        changed = true;
        break;
      case 7:
        t.BreakLine(mode & selExtend, in.Byte() & 1);
        changed = true;
        break;
      case 8:
        t.TrimTrailingBlanks(mode & selExtend);
        changed = true;
        break;
      case 9:
        t.MoveCursor(t.MoveByLines(c, in.Below(7) - 3), mode);
        break;
      case 10:
        t.MoveCursor(in.Byte() & 1 ? t.NextWordOf(c) : t.PrevWordOf(c), mode);
        break;
      case 11:
        if (in.Byte() & 1)
          t.BeginBlock();
        else
          t.HideBlock();
        break;
      case 12: {
        const int32_t line = in.Below(t.LineCount());
        const int32_t start = t.RememberLine(line);
        if (start != t.LineStartNear(line)) Fail("remembered line");
        break;
      }
      case 13: {
        const std::string s = in.Chars().substr(0, 3);
        const int32_t from = in.Below(n + 1);
        const int32_t found = t.Find(s, from, true, false);
        const size_t expected =
            s.empty() ? std::string::npos : t.String().find(s, static_cast<size_t>(from));
        if (found != (expected == std::string::npos ? -1 : static_cast<int32_t>(expected)))
          Fail("exact search");
        break;
      }
      case 14: {
        const int32_t s = t.CursorLineStart();
        const int32_t limit = in.Below(n + 1);
        if (t.NextWordWithin(s, limit) < s) Fail("word within the margin");
        if (t.PrevWordWithin(c, s) < s || t.PrevWordWithin(c, s) > c) Fail("word back");
        t.WordOnlyUpTo(s, c);
        break;
      }
      case 15:
        t.MoveGap(in.Below(n + 1));
        break;
    }
    if (!t.InvariantsHold(&why)) Fail(why.c_str());
    if (changed)
      shadow = t.String();
    else if (t.String() != shadow)
      Fail("text differs from the plain string");
    CheckScans(t, in.Below(t.TextLength() + 1), in.Below(t.TextLength() + 1));
  }
  return 0;
}
