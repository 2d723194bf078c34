#include "sys/FreeMemory.h"

#include <malloc.h>
#include <sys/sysinfo.h>

namespace sys {

// One system call, where reading /proc/meminfo would cost an open, a read of a
// few kilobytes and a parse at every tick of the gadget.
std::uint64_t FreeMemory() {
  std::uint64_t available = 0;
  struct sysinfo info {};
  if (::sysinfo(&info) == 0) {
    const std::uint64_t unit = info.mem_unit ? info.mem_unit : 1;
    const std::uint64_t units = std::uint64_t{info.freeram} + std::uint64_t{info.bufferram};
    available = units > UINT64_MAX / unit ? UINT64_MAX : units * unit;
  }
  const struct mallinfo2 heap = ::mallinfo2();
  const auto spare = static_cast<std::uint64_t>(heap.fordblks);
  return available > UINT64_MAX - spare ? UINT64_MAX : available + spare;
}

}  // namespace sys
