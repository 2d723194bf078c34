// The safety pool: a reserve of memory held from start-up so that a failing
// allocation can be satisfied once more and the program can still report
// the shortage instead of dying.
//
// An allocation through operator new that fails frees the reserve and is
// retried; LowMemory then tells the program that memory ran short (it tries
// to take the reserve back first, so the state clears once memory is freed).
#pragma once
#include <cstddef>

constexpr size_t DefaultSafetyPoolSize = 64 * 1024;

// Allocates the reserve and installs the handler; called at start-up, and by
// the functions below when nobody did.
void InitMemory();
// Replaces the reserve by one of `size` bytes (0 gives the reserve up).
void SetSafetyPoolSize(size_t size);
// True when the reserve is gone and could not be allocated again.
bool LowMemory();
