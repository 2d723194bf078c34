#include "tv/objects/SafetyPool.h"

#include <cstdlib>
#include <new>

namespace {
// malloc, not new, so that refilling the pool never calls our own handler.
void* Pool = nullptr;
size_t PoolSize = DefaultSafetyPoolSize;
bool Installed = false;

void ReleasePool() {
  if (Pool == nullptr) {
    // Nothing left to give: operator new fails as usual.
    throw std::bad_alloc();
  }
  std::free(Pool);
  Pool = nullptr;
}

bool FillPool() {
  if (Pool == nullptr && PoolSize > 0) Pool = std::malloc(PoolSize);
  if (Pool != nullptr || PoolSize == 0) {
    std::set_new_handler(ReleasePool);
    return true;
  }
  return false;
}
}  // namespace

void InitMemory() {
  if (Installed) return;
  Installed = true;
  FillPool();
}

void SetSafetyPoolSize(size_t size) {
  InitMemory();
  std::free(Pool);
  Pool = nullptr;
  PoolSize = size;
  FillPool();
}

bool LowMemory() {
  InitMemory();
  return !FillPool();
}
