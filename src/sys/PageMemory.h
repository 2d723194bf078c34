// Blocks of anonymous memory straight from the kernel, for large buffers
// that grow and shrink without being copied; a block under 64 KiB comes from
// the allocator instead.
//
// A block of 2 MiB or more starts at a 2 MiB boundary and is offered huge
// pages where the kernel has them, so that filling it faults in one page per
// 2 MiB instead of one per 4 KiB. Lengths are rounded up to whole pages.
#pragma once
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define PAGE_MEMORY_EXACT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PAGE_MEMORY_EXACT 1
#endif
#endif
#ifndef PAGE_MEMORY_EXACT
#define PAGE_MEMORY_EXACT 0
#endif

namespace sys {

// A large block that grows by a whole number of these keeps its huge pages
// whole as they move.
constexpr std::size_t HugePageSize = std::size_t{2} << 20;

// A new block of at least `size` bytes, zero-filled as it is touched; null
// when memory is short.
void* MapPages(std::size_t size);
// Gives the block `newSize` bytes, keeping the first min(oldSize, newSize);
// it may move (the pages of a large block move with it, nothing is copied).
// Null when memory is short; the old block then stays as it was.
void* RemapPages(void* block, std::size_t oldSize, std::size_t newSize);
// Grows the block to `newSize` bytes, keeping its first `head` bytes at the
// start and its last `tail` bytes at the end (what lies between has no
// meaning then). A large block's pages are moved, not copied, when the new
// size fills its last page as the old one did (all but a page holding
// bytes of both ends); what lies between gets small pages, so that the
// first byte written there costs no huge page. Null when memory is short;
// the old block then stays as it was.
void* GrowPagesAround(void* block, std::size_t oldSize, std::size_t newSize, std::size_t head,
                      std::size_t tail);
void UnmapPages(void* block, std::size_t size);

}  // namespace sys
