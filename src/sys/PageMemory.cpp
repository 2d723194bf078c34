#include "sys/PageMemory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace sys {

#if PAGE_MEMORY_EXACT
// Under AddressSanitizer a block is an ordinary allocation of exactly its
// size, so that a read or write past its end is caught, not lost in the
// rest of a page.
void* MapPages(std::size_t size) { return std::calloc(size == 0 ? 1 : size, 1); }

void* RemapPages(void* block, std::size_t oldSize, std::size_t newSize) {
  void* moved = std::realloc(block, newSize == 0 ? 1 : newSize);
  if (moved && newSize > oldSize)
    std::memset(static_cast<char*>(moved) + oldSize, 0, newSize - oldSize);
  return moved;
}

void* GrowPagesAround(void* block, std::size_t oldSize, std::size_t newSize, std::size_t,
                      std::size_t tail) {
  auto* grown = static_cast<char*>(RemapPages(block, oldSize, newSize));
  if (grown) std::memmove(grown + newSize - tail, grown + oldSize - tail, tail);
  return grown;
}

void UnmapPages(void* block, std::size_t) { std::free(block); }
#else

namespace {
constexpr std::size_t HugePage = HugePageSize;

std::size_t PageSize() {
  static const std::size_t size = [] {
    long n = ::sysconf(_SC_PAGESIZE);
    return n > 0 ? static_cast<std::size_t>(n) : std::size_t{4096};
  }();
  return size;
}

std::size_t Pages(std::size_t size) {
  const std::size_t page = PageSize();
  return (size + page - 1) / page * page;
}

// A mapping of `length` bytes at a 2 MiB boundary: a larger one is made and
// what lies outside the boundary is given back. It is offered huge pages
// unless `huge` is false.
void* MapAligned(std::size_t length, bool huge = true) {
  const std::size_t padded = length + HugePage;
  void* raw = ::mmap(nullptr, padded, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = (start + HugePage - 1) & ~(HugePage - 1);
  if (aligned > start) ::munmap(raw, aligned - start);
  const std::uintptr_t end = aligned + length;
  if (start + padded > end) ::munmap(reinterpret_cast<void*>(end), start + padded - end);
  void* block = reinterpret_cast<void*>(aligned);
  // Refused where the kernel has no huge pages: the mapping stays a plain one.
  ::madvise(block, length, huge ? MADV_HUGEPAGE : MADV_NOHUGEPAGE);
  return block;
}
// Blocks shorter than this come from the allocator: a thousand small files
// cost no mapping each, and the memory of one closed serves the next.
constexpr std::size_t SmallLength = std::size_t{64} << 10;

bool IsSmall(std::size_t length) { return length < SmallLength; }
}  // namespace

void* MapPages(std::size_t size) {
  const std::size_t length = Pages(size == 0 ? 1 : size);
  if (IsSmall(length)) return std::calloc(length, 1);
  if (length >= HugePage) return MapAligned(length);
  void* block = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return block == MAP_FAILED ? nullptr : block;
}

void* RemapPages(void* block, std::size_t oldSize, std::size_t newSize) {
  const std::size_t oldLength = Pages(oldSize == 0 ? 1 : oldSize);
  const std::size_t newLength = Pages(newSize == 0 ? 1 : newSize);
  if (newLength == oldLength) return block;
  if (IsSmall(oldLength) && IsSmall(newLength)) {
    void* moved = std::realloc(block, newLength);
    if (moved && newLength > oldLength)
      std::memset(static_cast<char*>(moved) + oldLength, 0, newLength - oldLength);
    return moved;
  }
  if (IsSmall(oldLength) || IsSmall(newLength)) {
    // From one kind of block to the other the bytes kept are copied: fewer
    // than SmallLength of them.
    void* moved = MapPages(newSize);
    if (!moved) return nullptr;
    std::memcpy(moved, block, std::min(oldLength, newLength));
    UnmapPages(block, oldSize);
    return moved;
  }
  // Shrinking, and growing where the address space behind is free, keep the
  // block where it is; a block that becomes large does so only at a 2 MiB
  // boundary.
  const bool aligned = (reinterpret_cast<std::uintptr_t>(block) & (HugePage - 1)) == 0;
  if (newLength < oldLength || newLength < HugePage || aligned) {
    void* same = ::mremap(block, oldLength, newLength, 0);
    if (same != MAP_FAILED) {
      if (newLength > oldLength && newLength >= HugePage)
        ::madvise(block, newLength, MADV_HUGEPAGE);
      return same;
    }
  }
  if (newLength < HugePage) {
    void* moved = ::mremap(block, oldLength, newLength, MREMAP_MAYMOVE);
    return moved == MAP_FAILED ? nullptr : moved;
  }
  // A large block moves to a new 2 MiB boundary: its pages are moved there
  // into a place reserved for them.
  void* target = MapAligned(newLength);
  if (!target) return nullptr;
  void* moved = ::mremap(block, oldLength, newLength, MREMAP_MAYMOVE | MREMAP_FIXED, target);
  if (moved == MAP_FAILED) {
    ::munmap(target, newLength);
    return nullptr;
  }
  ::madvise(moved, newLength, MADV_HUGEPAGE);
  return moved;
}

namespace {
bool MovePages(char* from, std::size_t length, char* to) {
  return ::mremap(from, length, length, MREMAP_MAYMOVE | MREMAP_FIXED, to) != MAP_FAILED;
}

// A large block grown by moving its pages into a new range `newLength`
// long: those holding the first `head` bytes to its start, those from
// `tailStart` on to its end. A page holding bytes of both goes with the tail
// and the head's bytes of it are copied. The new space between gets small
// pages: the first byte written there (a typed key) faults in 4 KiB, not a
// 2 MiB page to be cleared. Null when the tail's pages could not be moved,
// the block then as it was.
char* MovePagesApart(char* block, std::size_t oldLength, std::size_t newLength, std::size_t head,
                     std::size_t tailStart) {
  const std::size_t page = PageSize();
  const std::size_t delta = newLength - oldLength;
  const std::size_t tailPage = tailStart / page * page;
  const std::size_t headPages = std::min(Pages(head), tailPage);
  auto* range =
      static_cast<char*>(newLength >= HugePage ? MapAligned(newLength, false)
                                               : ::mmap(nullptr, newLength, PROT_READ | PROT_WRITE,
                                                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  if (range == nullptr || range == MAP_FAILED) return nullptr;
  if (tailPage < oldLength &&
      !MovePages(block + tailPage, oldLength - tailPage, range + tailPage + delta)) {
    ::munmap(range, newLength);
    return nullptr;
  }
  // The kernel may refuse to move pages that lie in more than one mapping:
  // then the head is copied.
  if (headPages > 0 && !MovePages(block, headPages, range)) {
    std::memcpy(range, block, std::min(head, headPages));
    ::munmap(block, headPages);
  }
  if (head > tailPage) std::memcpy(range + tailPage, range + tailPage + delta, head - tailPage);
  // The old gap's pages are left over.
  if (tailPage > headPages) ::munmap(block + headPages, tailPage - headPages);
  return range;
}

// New small pages `length` long at `at`, where nothing else may lie; false
// when something does.
bool MapFreshAt(std::uintptr_t at, std::size_t length) {
  void* fresh = ::mmap(reinterpret_cast<void*>(at), length, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
  if (fresh == MAP_FAILED) return false;
  // A kernel without the flag takes the address as a hint only.
  if (reinterpret_cast<std::uintptr_t>(fresh) != at) {
    ::munmap(fresh, length);
    return false;
  }
  ::madvise(fresh, length, MADV_NOHUGEPAGE);
  return true;
}
}  // namespace

void* GrowPagesAround(void* block, std::size_t oldSize, std::size_t newSize, std::size_t head,
                      std::size_t tail) {
  const std::size_t oldLength = Pages(oldSize == 0 ? 1 : oldSize);
  const std::size_t newLength = Pages(newSize == 0 ? 1 : newSize);
  const std::size_t delta = newLength - oldLength;
  const auto start = reinterpret_cast<std::uintptr_t>(block);
  // Moving pages keeps the tail's place only where both sizes fill their
  // last page alike.
  if (!IsSmall(oldLength) && delta == newSize - oldSize) {
    // With nothing to keep at one end, the new space goes there where the
    // address space is free, and nothing moves: below the block when it
    // stays at a 2 MiB boundary, or above it.
    if (head == 0 && start > delta && ((start - delta) & (HugePage - 1)) == 0 &&
        MapFreshAt(start - delta, delta))
      return reinterpret_cast<void*>(start - delta);
    if (tail == 0 && MapFreshAt(start + oldLength, delta)) return block;
    if (char* range =
            MovePagesApart(static_cast<char*>(block), oldLength, newLength, head, oldSize - tail))
      return range;
  }
  auto* grown = static_cast<char*>(RemapPages(block, oldSize, newSize));
  if (grown) {
    std::memmove(grown + newSize - tail, grown + oldSize - tail, tail);
    return grown;
  }
  if (IsSmall(oldLength)) return nullptr;
  // A block whose pages were moved before lies in more than one mapping,
  // which the kernel may not grow or move as one: its text is copied to
  // a new block, which is one mapping again.
  auto* fresh = static_cast<char*>(MapPages(newSize));
  if (!fresh) return nullptr;
  std::memcpy(fresh, block, head);
  std::memcpy(fresh + newSize - tail, static_cast<char*>(block) + oldSize - tail, tail);
  UnmapPages(block, oldSize);
  return fresh;
}

void UnmapPages(void* block, std::size_t size) {
  if (!block) return;
  const std::size_t length = Pages(size == 0 ? 1 : size);
  if (IsSmall(length))
    std::free(block);
  else
    ::munmap(block, length);
}

#endif

}  // namespace sys
