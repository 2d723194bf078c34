/*
 * Turns the raw byte transfer of the derived streams into numbers, strings and whole objects. The
 * first error sticks: until Reset, reads give zeros and writes do nothing, so callers can read a
 * whole record and test Ok once. Put writes a type id and the object's record; GetIf reads the id
 * and hands the record to the registered loader. References between parts of an owner travel as
 * indexes: a store context supplies them, and a load context collects fixups until EndLoadContext
 * has the parts.
 */
#include "tv/objects/Stream.h"

#include <cstring>

#include "tv/objects/TypeRegistry.h"

namespace {
// Deeper nesting than any real record has; bounds the recursion of loaders
// on a hostile file.
constexpr int MaxGetDepth = 64;
}  // namespace

TStream::~TStream() = default;

void TStream::Read(void* buf, size_t count) {
  if (count == 0) return;
  if (!Ok()) {
    std::memset(buf, 0, count);
    return;
  }
  if (ReadBytes(buf, count) < count) {
    // A short read is wiped as a whole, so the caller never sees a half-filled value.
    std::memset(buf, 0, count);
    Error(stReadError);
  }
}

void TStream::Write(const void* buf, size_t count) {
  if (count == 0 || !Ok()) return;
  if (!WriteBytes(buf, count)) Error(stWriteError);
}

uint8_t TStream::Read8() {
  uint8_t b = 0;
  Read(&b, 1);
  return b;
}

uint16_t TStream::Read16() {
  uint8_t b[2];
  Read(b, 2);
  return static_cast<uint16_t>(b[0] | b[1] << 8);
}

uint32_t TStream::Read32() {
  uint8_t b[4];
  Read(b, 4);
  // Low byte first: 78 56 34 12 gives 0x12345678. The casts keep the shift by 24 out of a signed
  // int's sign bit.
  return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

void TStream::Write8(uint8_t v) { Write(&v, 1); }

void TStream::Write16(uint16_t v) {
  uint8_t b[2] = {uint8_t(v), uint8_t(v >> 8)};
  Write(b, 2);
}

void TStream::Write32(uint32_t v) {
  uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
  Write(b, 4);
}

std::string TStream::ReadStr() {
  uint8_t len = Read8();
  std::string s(len, '\0');
  Read(s.data(), len);
  if (!Ok()) s.clear();
  return s;
}

void TStream::WriteStr(std::string_view s) {
  // The length is stored in one byte, so a longer string is refused before anything is written.
  if (s.size() > 255) {
    Error(stWriteError, static_cast<int32_t>(s.size()));
    return;
  }
  Write8(static_cast<uint8_t>(s.size()));
  Write(s.data(), s.size());
}

void TStream::Put(const TObject* obj) {
  if (obj == nullptr) {
    Write32(0);
    return;
  }
  uint32_t id = obj->StreamType();
  // Checked before the id is written, so a refused object leaves no bytes in the stream.
  if (id == 0 || !IsRegistered(id)) {
    Error(stPutError, static_cast<int32_t>(id));
    return;
  }
  Write32(id);
  obj->Store(*this);
}

std::unique_ptr<TObject> TStream::Get() {
  return GetIf([](const TObject*) { return true; });
}

// A null result with Ok still true means a stored null (id 0) or a loader that returned nothing
// without an error.
std::unique_ptr<TObject> TStream::GetIf(bool (*accept)(const TObject*)) {
  uint32_t id = Read32();
  if (!Ok() || id == 0) return nullptr;
  const TStreamLoader* loader = FindLoader(id);
  if (loader == nullptr) {
    Error(stGetError, static_cast<int32_t>(id));
    return nullptr;
  }
  // GetDepth counts the loaders now running inside each other; at 64 a further nested object is
  // refused.
  if (GetDepth >= MaxGetDepth) {
    Error(stReadError, static_cast<int32_t>(id));
    return nullptr;
  }
  // Where the fixups of this object start, to drop them if it is discarded.
  const size_t contexts = LoadContexts.size();
  const size_t fixups = contexts ? LoadContexts.back().size() : 0;
  ++GetDepth;
  std::unique_ptr<TObject> obj = (*loader)(*this);
  --GetDepth;
  // A loader that left a context of its own open resolves nothing of it.
  if (LoadContexts.size() > contexts) LoadContexts.resize(contexts);
  // The type is judged only after loading, because accept needs the finished object.
  if (obj && Ok() && !accept(obj.get())) Error(stGetError, static_cast<int32_t>(id));
  if (!obj || !Ok()) {
    // The object is destroyed on return, so fixups added while it loaded must not be left to run.
    if (contexts && LoadContexts.size() == contexts && LoadContexts.back().size() > fixups)
      LoadContexts.back().resize(fixups);
    return nullptr;
  }
  return obj;
}

int64_t TStream::Remaining() {
  if (!Ok()) return 0;
  int64_t left = GetSize() - GetPos();
  return left > 0 ? left : 0;
}

// Lets a loader reject an announced count before looping or allocating for it: 1000 items of at
// least one byte cannot fit in 200 remaining bytes.
bool TStream::CheckRemaining(uint64_t count) {
  if (!Ok()) return false;
  if (count > static_cast<uint64_t>(Remaining())) {
    Error(stReadError);
    return false;
  }
  return true;
}

void TStream::Error(int code, int32_t info) {
  // Later errors are ignored, so Status and ErrorInfo keep describing the first cause.
  if (!Ok() || code == stOk) return;
  Status = code;
  ErrorInfo = info;
}

void TStream::Reset() {
  Status = stOk;
  ErrorInfo = 0;
}

void TStream::BeginStoreContext(std::function<int32_t(const TObject*)> indexOf) {
  StoreContexts.push_back(std::move(indexOf));
}

void TStream::EndStoreContext() {
  if (!StoreContexts.empty()) StoreContexts.pop_back();
}

int32_t TStream::IndexInOwner(const TObject* part) const {
  if (part == nullptr || StoreContexts.empty()) return NoIndex;
  // Only the innermost context is asked, so a part of an outer owner is not found from within a
  // nested one.
  int32_t index = StoreContexts.back()(part);
  return index < 0 ? NoIndex : index;
}

void TStream::BeginLoadContext() { LoadContexts.emplace_back(); }

void TStream::AddFixup(int32_t index, std::function<bool(TObject*)> assign) {
  if (LoadContexts.empty()) {
    // Nothing to resolve against: only "none" is a valid reference here.
    assign(nullptr);
    if (index != NoIndex) Error(stReadError, index);
    return;
  }
  // The part may not be loaded yet, so the assignment waits for EndLoadContext.
  LoadContexts.back().push_back({index, std::move(assign)});
}

void TStream::EndLoadContext(const std::vector<TObject*>& parts) {
  if (LoadContexts.empty()) return;
  // The fixups are taken out and the context closed before any assignment runs.
  std::vector<TFixup> fixups = std::move(LoadContexts.back());
  LoadContexts.pop_back();
  for (TFixup& f : fixups) {
    TObject* part = nullptr;
    // With three parts, index 2 gives the last one; index 3 sets the error and assigns null.
    if (f.Index >= 0 && static_cast<size_t>(f.Index) < parts.size()) {
      part = parts[static_cast<size_t>(f.Index)];
    } else if (f.Index != NoIndex) {
      Error(stReadError, f.Index);
    }
    // Assign returns false when it does not accept the part; the reference is then set to null.
    if (!f.Assign(part)) {
      f.Assign(nullptr);
      Error(stGetError, f.Index);
    }
  }
}
