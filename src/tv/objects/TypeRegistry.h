// The registry of stream types: which loader builds an object of a type id.
//
// Every type that Get may meet has to be registered before the stream is
// read (the application registers its types at start-up). A loader reads the
// object's record from the stream and returns the object; it may return it
// even after a read error, Get then discards it.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "tv/objects/Object.h"

using TStreamLoader = std::function<std::unique_ptr<TObject>(TStream&)>;

// Registering an id a second time replaces its loader. Id 0 is never
// registered (it stands for "no object" in a stream).
void RegisterType(uint32_t id, TStreamLoader loader);
void UnregisterType(uint32_t id);
bool IsRegistered(uint32_t id);
// The loader of `id`, or nullptr when it is not registered.
const TStreamLoader* FindLoader(uint32_t id);
// Every registered id, in ascending order (the fuzzer tries each).
std::vector<uint32_t> RegisteredTypes();
