// The search's scan: a forward search from a text position, exactly or with
// the Latin letters folded, through the runs of the buffer.
#include <algorithm>
#include <string>

#include "editor/EditText.h"
#include "editor/Scan.h"

namespace {
// The first occurrence of text at or after p, or -1. The text may lie in
// one run of the buffer or across the gap or the hole between two.
int32_t FindFrom(const TGapBuffer& b, int32_t p, std::string_view text, bool exact) {
  auto scan = [&](const char* block, int64_t size) {
    return exact ? ScanExact(block, size, text) : ScanFolded(block, size, text);
  };
  const auto n = static_cast<int32_t>(text.size());
  int32_t found = -1;
  b.ForEachRun(p, b.TextLength(), [&](const char* run, int32_t start, int32_t end) {
    if (int64_t k = scan(run, end - start); k >= 0) {
      found = start + static_cast<int32_t>(k);
      return true;
    }
    if (end == b.TextLength()) return true;
    // An occurrence across the piece's end starts in its last n - 1
    // characters.
    const int32_t from = std::max(start, end - n + 1);
    const std::string across = b.Text(from, end + n - 1);
    const int64_t k = scan(across.data(), static_cast<int64_t>(across.size()));
    if (k >= 0) found = from + static_cast<int32_t>(k);
    return k >= 0;
  });
  return found;
}
}  // namespace

TOffset TEditText::Find(std::string_view text, TOffset from, bool exact, bool wholeWords) const {
  int32_t p = from;
  if (text.empty() || !Allocated()) return -1;
  const auto length = static_cast<int32_t>(text.size());
  for (;;) {
    const int32_t i = FindFrom(Buffer, p, text, exact);
    if (i < 0 || !wholeWords) return i;
    const bool touchesBefore = i > 0 && IsWordChar(CharAt(i - 1));
    const bool touchesAfter = i + length < TextLength() && IsWordChar(CharAt(i + length));
    if (!touchesBefore && !touchesAfter) return i;
    p = i + 1;
  }
}
