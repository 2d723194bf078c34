/*
 * Adds the kernel's figure for available memory to the free bytes inside the allocator. When the
 * first cannot be read or parsed it counts as 0 and the second still stands.
 */
#include "sys/FreeMemory.h"

#include <malloc.h>

#include <string>

#include "sys/ReadFile.h"

namespace sys {

std::uint64_t MemAvailableOf(std::string_view meminfo) {
  constexpr std::string_view Key = "MemAvailable:";
  std::size_t at = meminfo.find(Key);
  if (at == std::string_view::npos) return 0;
  std::size_t i = at + Key.size();
  while (i < meminfo.size() && meminfo[i] == ' ') ++i;
  std::uint64_t kib = 0;
  for (; i < meminfo.size() && meminfo[i] >= '0' && meminfo[i] <= '9'; ++i) {
    // Tested before multiplying, so that kib * 10 + 9 still fits.
    if (kib > (UINT64_MAX - 9) / 10) return 0;
    kib = kib * 10 + static_cast<std::uint64_t>(meminfo[i] - '0');
  }
  // The line counts in KiB: 2048 gives 2097152 bytes.
  return kib > UINT64_MAX / 1024 ? 0 : kib * 1024;
}

std::uint64_t FreeMemory() {
  std::string meminfo;
  std::uint64_t available = 0;
  if (ReadWholeFile("/proc/meminfo", meminfo, 1 << 20)) available = MemAvailableOf(meminfo);
  struct mallinfo2 info = ::mallinfo2();
  return available + static_cast<std::uint64_t>(info.fordblks);
}

}  // namespace sys
