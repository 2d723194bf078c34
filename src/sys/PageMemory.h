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

// A new block of at least `size` bytes, zero-filled as it is touched; null
// when memory is short.
void* MapPages(std::size_t size);
// Gives the block `newSize` bytes, keeping the first min(oldSize, newSize);
// it may move (the pages of a large block move with it, nothing is copied).
// Null when memory is short; the old block then stays as it was.
void* RemapPages(void* block, std::size_t oldSize, std::size_t newSize);
// Grows the block to `newSize` bytes, keeping its first `head` bytes at the
// start and its last `tail` bytes at the end (what lies between has no
// meaning then). Only the smaller of the two is copied: a large block's
// pages move to the end of a larger range when the tail is the larger.
// Null when memory is short; the old block then stays as it was.
void* GrowPagesAround(void* block, std::size_t oldSize, std::size_t newSize, std::size_t head,
                      std::size_t tail);
void UnmapPages(void* block, std::size_t size);

}  // namespace sys
