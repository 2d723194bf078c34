/*
 * Keeps a single map from type id to loader for the whole program, which registration changes and
 * lookups search.
 */
#include "tv/objects/TypeRegistry.h"

#include <algorithm>
#include <unordered_map>

namespace {
// Built on the first call, so a type may register even while other globals are still being
// constructed.
std::unordered_map<uint32_t, TStreamLoader>& Loaders() {
  static std::unordered_map<uint32_t, TStreamLoader> loaders;
  return loaders;
}
}  // namespace

void RegisterType(uint32_t id, TStreamLoader loader) {
  if (id == 0 || !loader) return;
  Loaders()[id] = std::move(loader);
}

void UnregisterType(uint32_t id) { Loaders().erase(id); }

bool IsRegistered(uint32_t id) { return FindLoader(id) != nullptr; }

const TStreamLoader* FindLoader(uint32_t id) {
  auto it = Loaders().find(id);
  return it == Loaders().end() ? nullptr : &it->second;
}

std::vector<uint32_t> RegisteredTypes() {
  std::vector<uint32_t> ids;
  for (const auto& entry : Loaders()) ids.push_back(entry.first);
  std::sort(ids.begin(), ids.end());
  return ids;
}
