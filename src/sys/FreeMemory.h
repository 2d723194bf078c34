// The memory still available for allocation, for the free-memory gadget.
#pragma once

#include <cstdint>
#include <string_view>

namespace sys {

// Bytes: what the system can still hand out (MemAvailable of /proc/meminfo) plus what
// the allocator holds free for this process. 0 parts count as 0 when unknown.
std::uint64_t FreeMemory();

// The MemAvailable line of a /proc/meminfo text, in bytes; 0 when it is missing.
std::uint64_t MemAvailableOf(std::string_view meminfo);

}  // namespace sys
