// The gap buffer's memory, its changes and its invariants; the positional
// primitives are in Primitives.cpp.
#include "editor/GapBuffer.h"

#include <algorithm>
#include <cstdlib>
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

bool TGapBuffer::Resize(TOffset need, TOffset at) {
  if (need < 0) return false;
  if (!Rule) return need <= Size;
  const int32_t target = Rule(need, Size);
  if (target < 0) return false;
  const int32_t p = at;
  if (Data && Data != EmptyBlock && HoleLength == 0 && p >= 0 && p <= Length &&
      std::abs(p - Gap) > Far) {
    if (target > Size) return GrowAt(target, p) && need <= Size;
    // A long move of a gap with little room left would copy much for the
    // few bytes it has: the block grows at the change now, as it soon would.
    if (target == Size && Size - Length < Far && std::abs(p - Gap) > 32 * int64_t{Far}) {
      const int32_t grown = Rule(Size + 1, Size);
      if (grown > Size && GrowAt(grown, p)) return true;
    }
  }
  if (target != Size && !SetSize(target)) return need <= Size;
  return need <= Size;
}

bool TGapBuffer::GrowAt(int32_t size, int32_t at) {
  // Everything from `at` on moves up as the block grows, the old gap with
  // it when it lies there.
  const int32_t split = BufferIndex(at);
  auto* block = static_cast<char*>(
      sys::GrowPagesAround(Data, static_cast<size_t>(Size), static_cast<size_t>(size),
                           static_cast<size_t>(split), static_cast<size_t>(Size - split)));
  if (!block) return false;
  EndUndoRun();
  const int32_t left = Size - Length;
  if (left > 0) {
    HoleAt = Gap;
    HoleLength = left;
  }
  LeftFar = Gap;
  Gap = at;
  Data = block;
  Size = size;
  return true;
}

bool TGapBuffer::SetSize(TOffset size) {
  if (size == Size) return true;
  if (!Data || size < 0 || size < int64_t{Length} + KeptBytes) return false;
  // A block too small to keep the hole takes its space back first.
  if (HoleLength > 0 && size < int64_t{Length} + KeptBytes + HoleLength) CloseHole();
  // What lies at the block's end: the undo bytes and everything behind the
  // gap; what lies before the gap stays at its start.
  const auto head = static_cast<size_t>(GapStart());
  const size_t tail = static_cast<size_t>(Size - GapEnd()) + static_cast<size_t>(KeptBytes);
  const size_t oldSize = static_cast<size_t>(Size);
  const size_t newSize = static_cast<size_t>(size);
  char* block = nullptr;
  if (newSize == 0 || Data == EmptyBlock || (head == 0 && tail == 0)) {
    // Nothing to keep: a new block, which a large one gets at a huge-page
    // boundary.
    block = newSize == 0 ? EmptyBlock : static_cast<char*>(sys::MapPages(newSize));
    if (!block) return false;
    if (Data != EmptyBlock) sys::UnmapPages(Data, oldSize);
  } else if (newSize > oldSize) {
    block = static_cast<char*>(sys::GrowPagesAround(Data, oldSize, newSize, head, tail));
    if (!block) return false;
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
  HoleAt = NoHole;
  HoleLength = 0;
  LeftFar = -1;
  Forget();
  Changed(0);
  Lines = CountLineBreaks(Data + Size - Length, Length) + 1;
  EndUndoRun();
}

void TGapBuffer::SetText(std::string_view text) {
  const auto n = static_cast<int32_t>(std::min(text.size(), static_cast<size_t>(Size)));
  if (n > 0) std::memcpy(Tail(n), text.data(), static_cast<size_t>(n));
  SetTextLength(n);
}

std::array<std::string_view, 3> TGapBuffer::Runs() const {
  std::array<std::string_view, 3> runs;
  size_t i = 0;
  ForEachRun(0, Length, [&](const char* run, int32_t from, int32_t to) {
    runs[i++] = {run, static_cast<size_t>(to - from)};
    return false;
  });
  return runs;
}

std::string TGapBuffer::Text(TOffset start, TOffset stop) const {
  std::string s;
  const int32_t from = std::clamp<int32_t>(start, 0, Length);
  const int32_t to = std::clamp<int32_t>(stop, from, Length);
  s.reserve(static_cast<size_t>(to - from));
  ForEachRun(from, to, [&s](const char* run, int32_t a, int32_t b) {
    s.append(run, static_cast<size_t>(b - a));
    return false;
  });
  return s;
}

void TGapBuffer::CopyText(TOffset from, TOffset to, char* out) const {
  if (HoleLength == 0 && (to <= Gap || from >= Gap)) {
    std::memcpy(out, Data + BufferIndex(from), static_cast<size_t>(to - from));
    return;
  }
  ForEachRun(from, to, [&out](const char* run, int32_t a, int32_t b) {
    std::memcpy(out, run, static_cast<size_t>(b - a));
    out += b - a;
    return false;
  });
}

const char* TGapBuffer::Span(TOffset start, TOffset stop) {
  const int32_t from = start, to = stop;
  if (from < Gap && Gap < to) MoveGapTo(Gap - from <= to - Gap ? from : to, false);
  if (HoleLength > 0 && from < HoleAt && HoleAt < to) {
    // To the nearer end, unless the gap stands there.
    int32_t end = HoleAt - from <= to - HoleAt ? from : to;
    if (end == Gap) end = end == from ? to : from;
    Slide(HoleAt + (Gap < HoleAt ? GapLength().Value : 0), HoleLength, HoleAt, end);
    HoleAt = end;
  }
  return At(from);
}

void TGapBuffer::Slide(int32_t start, int32_t length, int32_t from, int32_t to) {
  if (to > from)
    std::memmove(Data + start, Data + start + length, static_cast<size_t>(to - from));
  else
    std::memmove(Data + start - (from - to) + length, Data + start - (from - to),
                 static_cast<size_t>(from - to));
}

void TGapBuffer::MoveGapTo(int32_t p, bool mayLeaveHole) {
  if (p == Gap) return;
  EndUndoRun();
  if (HoleLength == 0 && (!mayLeaveHole || std::abs(p - Gap) <= Far)) {
    Slide(Gap, Size - Length, Gap, p);
    Gap = p;
    return;
  }
  if (HoleLength > 0) {
    // The nearer of the two moves; the other is then never in its way.
    if (std::abs(p - HoleAt) < std::abs(p - Gap)) SwapGapAndHole();
  } else if (mayLeaveHole && std::abs(p - Gap) > Far) {
    // Only a gap going back and forth between two far places leaves a
    // hole, which then costs every change a little: the first far move
    // remembers where it came from, a far move back near there splits.
    const bool back = LeftFar >= 0 && std::abs(p - LeftFar) <= Far;
    LeftFar = Gap;
    if (!back || GapLength() < 2) {
      Slide(Gap, GapLength(), Gap, p);
      Gap = p;
      return;
    }
    // Half the space stays behind as the hole, on the side away from p.
    const int32_t half = GapLength() / 2;
    const int32_t start = Gap;
    HoleAt = Gap;
    HoleLength = half;
    Slide(p > Gap ? start + half : start, GapLength(), Gap, p);
    Gap = p;
    return;
  }
  Slide(GapStart(), GapLength(), Gap, p);
  Gap = p;
}

void TGapBuffer::SwapGapAndHole() {
  // The run has ended: the gap keeps nothing that the hole could not.
  const int32_t gapLength = GapLength();
  std::swap(Gap, HoleAt);
  HoleLength = gapLength;
  // A gap that had no space leaves no hole.
  if (HoleLength == 0) HoleAt = NoHole;
}

void TGapBuffer::CloseHole() {
  if (HoleLength == 0) return;
  if (HoleAt < Gap) {
    // The text between the hole and the gap moves down over the hole.
    std::memmove(Data + HoleAt, Data + HoleAt + HoleLength, static_cast<size_t>(Gap - HoleAt));
  } else {
    // The undo bytes and the text up to the hole move up over it.
    const int32_t from = GapEnd() - KeptBytes;
    std::memmove(Data + from + HoleLength, Data + from,
                 static_cast<size_t>(KeptBytes) + static_cast<size_t>(HoleAt - Gap));
  }
  HoleAt = NoHole;
  HoleLength = 0;
}

int32_t TGapBuffer::BeforeDeleteBefore(int32_t n) {
  if (Remembers()) NoteDelete(Gap - n, Gap);
  if (HoleLength == 0) return Gap;
  // The characters deleted lie together: a hole among them or right before
  // them goes first.
  if (HoleAt < Gap && HoleAt >= Gap - n) CloseHole();
  const int32_t start = GapStart();
  if (HoleLength > 0 && HoleAt > Gap) HoleAt -= n;
  return start;
}

int32_t TGapBuffer::BeforeDeleteAfter(int32_t n) {
  if (Remembers()) NoteDelete(Gap, Gap + n);
  if (HoleLength == 0) return GapEnd();
  if (HoleAt > Gap && HoleAt <= Gap + n) CloseHole();
  const int32_t end = GapEnd();
  if (HoleLength > 0 && HoleAt > Gap) HoleAt -= n;
  return end;
}

int32_t TGapBuffer::BeforeInsert(const char* text, int32_t n) {
  if (Remembers()) NoteInsert(Gap, text, n);
  if (HoleLength == 0) return Gap;
  if (GapLength() - KeptBytes < n) CloseHole();
  const int32_t at = GapStart();
  if (HoleLength > 0 && HoleAt > Gap) HoleAt += n;
  return at;
}

void TGapBuffer::DeleteBefore(TOffset count, TOffset keep, bool undo) {
  const int32_t n = count;
  const int32_t start = Plain() ? Gap : BeforeDeleteBefore(n);
  Changed(Gap - n);
  Lines -= CountLineBreaks(Data + start - n, n);
  if (undo) {
    if (keep > 0)
      std::memmove(Data + start + GapLength() - KeptBytes - keep, Data + start - n,
                   static_cast<size_t>(keep));
    KeptBytes += keep;
    InsertedBytes -= n - keep;
  }
  Gap -= n;
  Length -= n;
}

void TGapBuffer::DeleteAfter(TOffset count, bool undo) {
  const int32_t n = count;
  const int32_t end = Plain() ? Gap + (Size - Length) : BeforeDeleteAfter(n);
  Changed(Gap);
  Lines -= CountLineBreaks(Data + end, n);
  Length -= n;
  // The characters now end the gap, right behind the older kept ones.
  if (undo) KeptBytes += n;
}

TLineCount TGapBuffer::Insert(const char* text, TOffset count, bool undo) {
  const int32_t n = count;
  if (n <= 0) return 0;
  char* at = Data + (Plain() ? Gap : BeforeInsert(text, n));
  Changed(Gap);
  std::memcpy(at, text, static_cast<size_t>(n));
  const int32_t breaks = CountLineBreaks(at, n);
  Gap += n;
  Length += n;
  Lines += breaks;
  if (undo) InsertedBytes += n;
  return breaks;
}

void TGapBuffer::Translate(const uint8_t* map) {
  ForEachRun(0, Length, [this, map](const char* run, int32_t from, int32_t to) {
    auto* b = reinterpret_cast<uint8_t*>(Data + (run - Data));
    for (int32_t i = 0; i < to - from; ++i) b[i] = map[b[i]];
    return false;
  });
  Changed(0);
  Forget();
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
  if (HoleLength < 0 || (HoleLength == 0) != (HoleAt == NoHole) || GapLength() < 0)
    return fail("a hole has space, the gap what is left");
  if (HoleLength > 0 && (HoleAt < 0 || HoleAt > Length || HoleAt == Gap))
    return fail("the hole lies in the text, apart from the gap");
  if (KeptBytes < 0 || KeptBytes > GapLength()) return fail("0 <= UndoDeleted <= GapLength");
  if (InsertedBytes < 0 || InsertedBytes > Gap) return fail("0 <= UndoInserted <= GapOffset");
  if (HoleLength > 0 && HoleAt < Gap && HoleAt > Gap - InsertedBytes)
    return fail("the run's characters lie together before the gap");
  // Counting costs the whole text; it runs on small texts only, so that a
  // debug build stays usable on large files.
  if (Length <= (1 << 16)) {
    if (Lines != CountLineBreaksIn(0, Length) + 1) return fail("lines = CR count + 1");
    if (!ScansRemembered()) return fail("what the scans remember holds");
  }
  return true;
}
