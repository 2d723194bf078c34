// Anonymous blocks: what they hold survives growing and shrinking, and a
// large block starts at a huge-page boundary.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "sys/PageMemory.h"

namespace {

constexpr size_t MiB = size_t{1} << 20;

// Sanitizer builds give exact allocations instead, with no alignment.
bool HugeAligned(const void* p) {
  return PAGE_MEMORY_EXACT || (reinterpret_cast<std::uintptr_t>(p) & (2 * MiB - 1)) == 0;
}

TEST(PageMemory, KeepsItsBytesThroughGrowingAndShrinking) {
  auto* block = static_cast<char*>(sys::MapPages(100));
  ASSERT_NE(block, nullptr);
  std::memset(block, 'a', 100);
  // Small to large, large to larger (where it may have to move), and back;
  // small ones (from the allocator) to mapped ones and back.
  size_t size = 100;
  for (size_t next : {3 * MiB, 40 * MiB + 123, size_t{5000}, size_t{200} << 10, size_t{70} << 10,
                      size_t{1000}, size_t{9000}, size_t{1}}) {
    block = static_cast<char*>(sys::RemapPages(block, size, next));
    ASSERT_NE(block, nullptr) << next;
    if (next >= 2 * MiB) {
      EXPECT_TRUE(HugeAligned(block)) << next;
    }
    const size_t kept = std::min<size_t>(size, next);
    for (size_t i : {size_t{0}, std::min<size_t>(kept, 100) - 1}) EXPECT_EQ(block[i], 'a') << next;
    if (next > size) {
      EXPECT_EQ(block[next - 1], 0) << next;  // what grows is zero
    }
    block[next - 1] = 'z';  // the whole new length is there to write
    size = next;
  }
  sys::UnmapPages(block, size);
  void* large = sys::MapPages(16 * MiB);
  EXPECT_TRUE(HugeAligned(large));
  sys::UnmapPages(large, 16 * MiB);
}

// Growing around a middle keeps both ends, whichever of them moves, and a
// large block still starts at a huge-page boundary.
TEST(PageMemory, GrowsAroundTheMiddleKeepingBothEnds) {
  struct TCase {
    size_t Old, New, Head, Tail;
  };
  for (const TCase& c :
       {TCase{4 * MiB, 6 * MiB, 10, 3 * MiB}, TCase{4 * MiB, 6 * MiB + 4096, 0, 4 * MiB},
        TCase{4 * MiB, 5 * MiB, 3 * MiB, 10}, TCase{100 << 10, 3 * MiB, 4096, 90 << 10},
        TCase{1000, 100 << 10, 10, 900}, TCase{4 * MiB + 7, 6 * MiB, 1, 4 * MiB},
        // Both ends in one page; the head up to a page's end.
        TCase{4 * MiB, 6 * MiB, 2 * MiB + 100, 2 * MiB - 200},
        TCase{4 * MiB, 6 * MiB, 3 * MiB, MiB - 1}, TCase{4 * MiB, 6 * MiB, 4 * MiB, 0},
        TCase{4 * MiB, 8 * MiB, 0, 4 * MiB}}) {
    auto* block = static_cast<char*>(sys::MapPages(c.Old));
    ASSERT_NE(block, nullptr);
    for (size_t i = 0; i < c.Old; ++i) block[i] = static_cast<char>(i % 251);
    block = static_cast<char*>(sys::GrowPagesAround(block, c.Old, c.New, c.Head, c.Tail));
    ASSERT_NE(block, nullptr) << c.Old << " to " << c.New;
    if (c.New >= 2 * MiB) {
      EXPECT_TRUE(HugeAligned(block)) << c.Old << " to " << c.New;
    }
    bool same = true;
    for (size_t i = 0; i < c.Head; ++i) same = same && block[i] == static_cast<char>(i % 251);
    for (size_t i = c.Old - c.Tail; i < c.Old; ++i)
      same = same && block[c.New - c.Old + i] == static_cast<char>(i % 251);
    EXPECT_TRUE(same) << c.Old << " to " << c.New;
    block[c.Head] = 'z';  // between the ends is memory to write
    sys::UnmapPages(block, c.New);
  }
}

}  // namespace
