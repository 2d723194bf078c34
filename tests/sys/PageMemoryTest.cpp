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

}  // namespace
