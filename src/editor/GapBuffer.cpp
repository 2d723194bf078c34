// The gap buffer's memory, its changes and its invariants; the positional
// primitives are in Primitives.cpp.
#include "editor/GapBuffer.h"

#include <algorithm>
#include <cstring>

#include "sys/PageMemory.h"

namespace {
// A block of no bytes still counts as allocated; it owns no memory.
char EmptyBlock[1];
}  // namespace

TGapBuffer::~TGapBuffer() { Free(); }

bool TGapBuffer::Allocate(TOffset bytes) {
  Free();
  const int32_t size = std::max<int32_t>(bytes, 0);
  Data = size == 0 ? EmptyBlock : static_cast<char*>(sys::MapPages(static_cast<size_t>(size)));
  Size = Data ? size : 0;
  SetTextLength(0);
  return Data != nullptr;
}

void TGapBuffer::Free() {
  if (Data != EmptyBlock) sys::UnmapPages(Data, static_cast<size_t>(Size));
  Data = nullptr;
  Size = 0;
  SetTextLength(0);
}

bool TGapBuffer::Resize(TOffset need) {
  if (need < 0) return false;
  if (!Rule) return need <= Size;
  const int32_t target = Rule(need, Size);
  if (target < 0) return false;
  if (target != Size && !SetSize(target)) return need <= Size;
  return need <= Size;
}

bool TGapBuffer::SetSize(TOffset size) {
  if (size == Size) return true;
  if (!Data || size < 0) return false;
  // What lies at the block's end: the undo bytes and the text behind the gap.
  const size_t tail = static_cast<size_t>(Length - Gap) + static_cast<size_t>(KeptBytes);
  if (static_cast<size_t>(size) < static_cast<size_t>(Gap) + tail) return false;
  const size_t oldSize = static_cast<size_t>(Size);
  const size_t newSize = static_cast<size_t>(size);
  char* block = nullptr;
  if (newSize == 0 || Data == EmptyBlock || (Gap == 0 && tail == 0)) {
    // Nothing to keep: a new block, which a large one gets at a huge-page
    // boundary.
    block = newSize == 0 ? EmptyBlock : static_cast<char*>(sys::MapPages(newSize));
    if (!block) return false;
    if (Data != EmptyBlock) sys::UnmapPages(Data, oldSize);
  } else if (newSize > oldSize) {
    block = static_cast<char*>(sys::RemapPages(Data, oldSize, newSize));
    if (!block) return false;
    std::memmove(block + newSize - tail, block + oldSize - tail, tail);
  } else {
    std::memmove(Data + newSize - tail, Data + oldSize - tail, tail);
    block = static_cast<char*>(sys::RemapPages(Data, oldSize, newSize));
    if (!block) {
      std::memmove(Data + oldSize - tail, Data + newSize - tail, tail);
      return false;
    }
  }
  Data = block;
  Size = size;
  return true;
}

void TGapBuffer::SetTextLength(TOffset length) {
  Length = std::clamp<int32_t>(length, 0, Size);
  Gap = 0;
  Changed(0);
  Lines = CountLineBreaks(Data + Size - Length, Length) + 1;
  EndUndoRun();
}

void TGapBuffer::SetText(std::string_view text) {
  const auto n = static_cast<int32_t>(std::min(text.size(), static_cast<size_t>(Size)));
  if (n > 0) std::memcpy(Tail(n), text.data(), static_cast<size_t>(n));
  SetTextLength(n);
}

std::string TGapBuffer::Text(TOffset start, TOffset stop) const {
  std::string s;
  const int32_t from = std::clamp<int32_t>(start, 0, Length);
  const int32_t to = std::clamp<int32_t>(stop, from, Length);
  s.reserve(static_cast<size_t>(to - from));
  if (from < Gap) s.append(Data + from, static_cast<size_t>(std::min(to, Gap) - from));
  if (to > Gap) {
    const int32_t start = std::max(from, Gap);
    s.append(Data + start + GapLength(), static_cast<size_t>(to - start));
  }
  return s;
}

const char* TGapBuffer::Span(TOffset from, TOffset to) {
  if (from < Gap && Gap < to) MoveGap(Gap - from <= to - Gap ? from : to);
  return Data + BufferIndex(from);
}

void TGapBuffer::MoveGap(TOffset p) {
  if (p == Gap) return;
  EndUndoRun();
  const int32_t gap = GapLength();
  if (p > Gap)
    std::memmove(Data + Gap, Data + Gap + gap, static_cast<size_t>(p - Gap));
  else
    std::memmove(Data + p + gap, Data + p, static_cast<size_t>(Gap - p));
  Gap = p;
}

void TGapBuffer::DeleteBefore(TOffset n, TOffset keep, bool undo) {
  Changed(Gap - n);
  Lines -= CountLineBreaks(Data + Gap - n, n);
  if (undo) {
    if (keep > 0)
      std::memmove(Data + Gap + GapLength() - KeptBytes - keep, Data + Gap - n,
                   static_cast<size_t>(keep));
    KeptBytes += keep;
    InsertedBytes -= n - keep;
  }
  Gap -= n;
  Length -= n;
}

void TGapBuffer::DeleteAfter(TOffset n, bool undo) {
  Changed(Gap);
  Lines -= CountLineBreaks(Data + Gap + GapLength(), n);
  Length -= n;
  // The characters now end the gap, right behind the older kept ones.
  if (undo) KeptBytes += n;
}

TLineCount TGapBuffer::Insert(const char* text, TOffset n, bool undo) {
  if (n <= 0) return 0;
  Changed(Gap);
  std::memcpy(Data + Gap, text, static_cast<size_t>(n));
  const int32_t breaks = CountLineBreaks(Data + Gap, n);
  Gap += n;
  Length += n;
  Lines += breaks;
  if (undo) InsertedBytes += n;
  return breaks;
}

void TGapBuffer::Translate(const uint8_t* map) {
  auto run = [map](char* s, int32_t n) {
    auto* b = reinterpret_cast<uint8_t*>(s);
    for (int32_t i = 0; i < n; ++i) b[i] = map[b[i]];
  };
  run(Data, Gap);
  run(Data + Gap + GapLength(), Length - Gap);
  Changed(0);
  // A CR may have been mapped to another byte, or another byte to a CR.
  Lines = CountLineBreaksIn(0, Length) + 1;
}

bool TGapBuffer::InvariantsHold(std::string* why) const {
  auto fail = [why](const char* what) {
    if (why) *why = what;
    return false;
  };
  if (Size < 0 || Length < 0 || Length > Size) return fail("0 <= TextLength <= BufferSize");
  if (Gap < 0 || Gap > Length) return fail("0 <= GapOffset <= TextLength");
  if (KeptBytes < 0 || KeptBytes > GapLength()) return fail("0 <= UndoDeleted <= GapLength");
  if (InsertedBytes < 0 || InsertedBytes > Gap) return fail("0 <= UndoInserted <= GapOffset");
  // Counting costs the whole text; it runs on small texts only, so that a
  // debug build stays usable on large files.
  if (Length <= (1 << 16) && Lines != CountLineBreaksIn(0, Length) + 1)
    return fail("lines = CR count + 1");
  return true;
}
