// TStream: a sequence of bytes with little-endian typed reads and writes and
// the object stream: Put and Get of objects of registered types.
//
// Errors: the first error sets Status and ErrorInfo and stays until Reset.
// From then on every read delivers zeros (buffers zero-filled, empty strings,
// no objects) and every write is dropped, so a loader can read a whole
// record and test the status once at the end.
//
// The bytes are never trusted: a loader checks every length it read with
// CheckRemaining before it allocates or reads that much, so an impossible
// length sets the error instead.
//
// Objects are stored as their 32-bit type id and their record; id 0 stands
// for no object. Get of an unknown id sets stGetError, Put of an object whose
// type is not registered sets stPutError and writes nothing.
//
// References between parts of one owner (the peer views of a group) are
// stored as the part's index within its owner, or -1 for none, through a
// stack of owner contexts:
//   storing: the owner calls BeginStoreContext with a function that tells the
//     index of a part, stores its parts, then EndStoreContext; a part's Store
//     writes IndexInOwner(peer).
//   loading: the owner calls BeginLoadContext, loads its parts (whose loaders
//     read an index and call AddFixup with the slot to fill), then
//     EndLoadContext with the parts in stored order, which fills every slot
//     registered since the matching Begin. An index outside the parts (or
//     to a part of the wrong type) fills the slot with nullptr and sets the
//     error. Fixups registered by an object that Get then discards are
//     dropped with it, so no slot of a destroyed object is ever written;
//     an owner in turn keeps every part it got alive until EndLoadContext.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tv/objects/Object.h"

constexpr int stOk = 0;
constexpr int stError = -1;       // a bad request (seek outside the stream)
constexpr int stInitError = -2;   // the stream could not be opened
constexpr int stReadError = -3;   // read past the end, or impossible data
constexpr int stWriteError = -4;  // the write failed or the string was too long
constexpr int stGetError = -5;    // unknown type id, or an object of the wrong type
constexpr int stPutError = -6;    // the object's type is not registered

constexpr int32_t NoIndex = -1;  // "no part" in a stored part index

class TStream {
 public:
  TStream() = default;
  virtual ~TStream();
  TStream(const TStream&) = delete;
  TStream& operator=(const TStream&) = delete;

  void Read(void* buf, size_t count);
  void Write(const void* buf, size_t count);
  uint8_t Read8();
  uint16_t Read16();
  uint32_t Read32();
  int32_t ReadInt32() { return static_cast<int32_t>(Read32()); }
  void Write8(uint8_t v);
  void Write16(uint16_t v);
  void Write32(uint32_t v);
  void WriteInt32(int32_t v) { Write32(static_cast<uint32_t>(v)); }
  // A length byte and the characters (at most 255; a longer string is a
  // write error and nothing is written).
  std::string ReadStr();
  void WriteStr(std::string_view s);

  void Put(const TObject* obj);
  // The next object, or nullptr for a stored 0 and after any error (a
  // loaded object that left the stream in error is discarded).
  std::unique_ptr<TObject> Get();
  // Like Get, but an object that is not a T is discarded with stGetError.
  template <class T>
  std::unique_ptr<T> Get() {
    std::unique_ptr<TObject> obj =
        GetIf([](const TObject* p) { return dynamic_cast<const T*>(p) != nullptr; });
    T* typed = dynamic_cast<T*>(obj.get());
    obj.release();
    return std::unique_ptr<T>(typed);
  }

  virtual int64_t GetPos() = 0;
  virtual int64_t GetSize() = 0;
  virtual void Seek(int64_t pos) = 0;  // outside 0..GetSize(): stError
  virtual void Truncate() = 0;         // cuts the stream at the position
  virtual void Flush() {}
  // Bytes left to read; 0 after an error.
  int64_t Remaining();
  // False, with stReadError, when fewer than `count` bytes remain.
  bool CheckRemaining(uint64_t count);

  bool Ok() const { return Status == stOk; }
  // Sets the error unless one is already set.
  void Error(int code, int32_t info = 0);
  void Reset();

  int Status = stOk;
  int32_t ErrorInfo = 0;

  // Owner contexts (see above).
  void BeginStoreContext(std::function<int32_t(const TObject*)> indexOf);
  void EndStoreContext();
  // The index of `part` in the innermost owner being stored, or NoIndex.
  int32_t IndexInOwner(const TObject* part) const;

  void BeginLoadContext();
  // `assign` receives the part (nullptr for NoIndex or a bad index) and
  // answers false when the part is of the wrong type.
  void AddFixup(int32_t index, std::function<bool(TObject*)> assign);
  template <class T>
  void AddFixup(int32_t index, T** slot) {
    *slot = nullptr;
    AddFixup(index, [slot](TObject* part) {
      *slot = dynamic_cast<T*>(part);
      return part == nullptr || *slot != nullptr;
    });
  }
  void EndLoadContext(const std::vector<TObject*>& parts);

 protected:
  // Delivers up to `count` bytes at the position and moves past them;
  // fewer mean the end or a failure.
  virtual size_t ReadBytes(void* buf, size_t count) = 0;
  virtual bool WriteBytes(const void* buf, size_t count) = 0;

 private:
  struct TFixup {
    int32_t Index;
    std::function<bool(TObject*)> Assign;
  };
  std::unique_ptr<TObject> GetIf(bool (*accept)(const TObject*));

  std::vector<std::function<int32_t(const TObject*)>> StoreContexts;
  std::vector<std::vector<TFixup>> LoadContexts;
  int GetDepth = 0;  // nesting of Get, bounded against hostile input
};
