// Feeds arbitrary bytes to the object stream: Get of every registered type,
// strings and collection loading. Nothing may crash, read out of bounds or
// allocate what the bytes merely announce.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tv/ViewStream.h"
#include "tv/objects/MemoryStream.h"
#include "tv/objects/ObjectCollection.h"
#include "tv/objects/StringCollection.h"
#include "tv/objects/TypeRegistry.h"

namespace {

void RegisterAll() {
  RegisterCollectionTypes();
  RegisterViewTypes();
  // The application's types are registered here as well once this target
  // links them.
}

// Stores an object that loaded and loads it again: the stored form of a
// loaded object must load without error. For this library's own types,
// storing again gives the same bytes.
void CheckReload(const TObject& obj) {
  TMemoryStream out;
  out.Put(&obj);
  if (!out.Ok()) return;  // holds something unregistered or too long to store
  TMemoryStream in(out.Bytes());
  std::unique_ptr<TObject> again = in.Get();
  if (!in.Ok() || again == nullptr) std::abort();
  uint32_t id = obj.StreamType();
  if (id == idStringCollection || id == idObjectCollection) {
    TMemoryStream out2;
    out2.Put(again.get());
    if (out2.Bytes() != out.Bytes()) std::abort();
  }
}

void GetAll(std::string_view bytes) {
  TMemoryStream s(bytes);
  while (s.Ok() && s.Remaining() > 0) {
    std::unique_ptr<TObject> obj = s.Get();
    if (obj) CheckReload(*obj);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = (RegisterAll(), true);
  (void)registered;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // The bytes as a stream of objects with their own ids.
  GetAll(bytes);

  // The first byte picks a registered type; the rest is its record.
  static const std::vector<uint32_t> ids = RegisteredTypes();
  if (size > 0 && !ids.empty()) {
    uint32_t id = ids[data[0] % ids.size()];
    std::string record(4, '\0');
    for (int i = 0; i < 4; ++i) record[i] = static_cast<char>(id >> (8 * i));
    record.append(bytes.substr(1));
    GetAll(record);
  }

  // Strings, and a collection loaded directly.
  {
    TMemoryStream s(bytes);
    while (s.Ok() && s.Remaining() > 0) s.ReadStr();
  }
  {
    TMemoryStream s(bytes);
    TStringCollection c;
    c.Load(s);
  }
  return 0;
}
