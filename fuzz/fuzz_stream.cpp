// Feeds arbitrary bytes to the object stream: Get of every type the program
// registers, strings and collection loading. Nothing may crash, read out of
// bounds or allocate what the bytes merely announce.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/Registration.h"
#include "editor/TextEditor.h"
#include "tv/objects/MemoryStream.h"
#include "tv/objects/ObjectCollection.h"
#include "tv/objects/StringCollection.h"
#include "tv/objects/TypeRegistry.h"

namespace {

constexpr uint32_t idTextFileEditor = 72;

// The file editor's record names a file that its loader opens (for reading
// and writing). Fuzzed names must not reach the file system (a device or a
// fifo could block, any file would be opened), so before the real loader
// runs, the name's first character becomes 0: the path then ends before it
// and names nothing, and the loader takes its "cannot open" path. Where the
// name lies is found by loading the editor part from a copy of the bytes.
void BlankFileName(TMemoryStream& s) {
  const int64_t start = s.GetPos();
  TMemoryStream probe(std::string_view(s.Bytes()).substr(static_cast<size_t>(start)));
  int64_t namePos = -1;
  probe.BeginLoadContext();  // its peer references resolve to nothing below
  {
    TTextEditor editor(probe);
    if (probe.Ok()) namePos = probe.GetPos();
    probe.EndLoadContext({});
  }
  if (namePos < 0 || namePos + 1 >= probe.GetSize()) return;
  const auto at = static_cast<size_t>(start + namePos);
  if (static_cast<uint8_t>(s.Bytes()[at]) == 0) return;  // no name, nothing opened
  s.Seek(start + namePos + 1);
  s.Write8(0);
  s.Seek(start);
}

void RegisterAll() {
  RegisterCollectionTypes();
  RegisterQuarnTypes();
  const TStreamLoader* loader = FindLoader(idTextFileEditor);
  if (!loader) return;
  TStreamLoader real = *loader;
  RegisterType(idTextFileEditor, [real](TStream& s) -> std::unique_ptr<TObject> {
    // Every stream of this target is a memory stream; anything else would
    // not be safe to load here.
    auto* memory = dynamic_cast<TMemoryStream*>(&s);
    if (!memory) std::abort();
    if (s.Ok()) BlankFileName(*memory);
    return real(s);
  });
}

// Stores an object that loaded and loads it again: the stored form of a
// loaded object must load without error. For the collections, storing
// again gives the same bytes.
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
    for (size_t i = 0; i < 4; ++i) record[i] = static_cast<char>(id >> (8 * i));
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
