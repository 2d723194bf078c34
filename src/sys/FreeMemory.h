// The memory still available for allocation, for the free-memory gadget.
#pragma once

#include <cstdint>

namespace sys {

// Bytes: what the system holds free (free and buffer memory, as sysinfo gives them)
// plus what the allocator holds free for this process. A part counts as 0 when unknown.
std::uint64_t FreeMemory();

}  // namespace sys
