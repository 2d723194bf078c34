// TCollection: an indexed list of items that grows by Delta, stored in a
// stream as its count, limit and delta and then its items.
//
// Items are pointers to T. An owning collection (Owns, the default) frees
// its items when they are freed, replaced or when it is destroyed; one that
// does not own them (a list that shows another's items) never frees them.
// A collection itself is never owned by the views that show it.
//
// Limit is the capacity as the program sees and stores it (at least Count);
// the memory behind it follows the items actually held, so a stored Limit is
// never trusted for an allocation.
#pragma once
#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "tv/objects/Object.h"
#include "tv/objects/Stream.h"

// Reads count, limit and delta of a stored collection. False, with the
// stream's error set, when they are negative or more items are announced
// than bytes remain (every item takes at least one byte).
bool LoadCollectionHeader(TStream& s, int& count, int& limit, int& delta);
void StoreCollectionHeader(TStream& s, int count, int limit, int delta);

template <class T>
class TCollection : public TObject {
 public:
  explicit TCollection(int limit = 0, int delta = 0, bool owns = true)
      : Delta(std::max(delta, 0)), Owns(owns), CurLimit(std::max(limit, 0)) {}
  ~TCollection() override { FreeAll(); }
  TCollection(const TCollection&) = delete;
  TCollection& operator=(const TCollection&) = delete;

  int Count() const { return static_cast<int>(Items.size()); }
  int Limit() const { return CurLimit; }
  void SetLimit(int limit) { CurLimit = std::max(limit, Count()); }

  // nullptr when index is out of range.
  T* At(int index) const { return InRange(index) ? Slot(index) : nullptr; }
  // -1 when the item is not held.
  virtual int IndexOf(const T* item) const {
    auto it = std::find(Items.begin(), Items.end(), item);
    return it == Items.end() ? -1 : static_cast<int>(it - Items.begin());
  }

  // index may be Count (append); false and nothing done when out of range.
  bool AtInsert(int index, T* item) {
    if (index < 0 || index > Count()) return false;
    if (Count() >= CurLimit) Grow();
    Items.insert(Items.begin() + index, item);
    return true;
  }
  // Takes the item out without freeing it.
  bool AtDelete(int index) {
    if (!InRange(index)) return false;
    Items.erase(Items.begin() + index);
    return true;
  }
  // Takes the item out and frees it when owned.
  bool AtFree(int index) {
    if (!InRange(index)) return false;
    T* item = Slot(index);
    Items.erase(Items.begin() + index);
    Release(item);
    return true;
  }
  // Replaces the item; an owned old item is freed.
  bool AtPut(int index, T* item) {
    if (!InRange(index)) return false;
    if (Slot(index) != item) Release(Slot(index));
    Slot(index) = item;
    return true;
  }

  // Adds the item (at the end here; in key order in a sorted collection) and
  // returns its index, or -1 when it was refused. An owning collection takes
  // the item over in any case: a refused item is freed.
  virtual int Insert(T* item) {
    AtInsert(Count(), item);
    return Count() - 1;
  }
  int Insert(std::unique_ptr<T> item) { return Insert(item.release()); }

  void Delete(const T* item) { AtDelete(IndexOf(item)); }
  void Free(const T* item) { AtFree(IndexOf(item)); }
  void DeleteAll() { Items.clear(); }
  void FreeAll() {
    std::vector<T*> items;
    items.swap(Items);
    for (T* item : items) Release(item);
  }

  T* FirstThat(const std::function<bool(T*)>& test) const {
    for (T* item : Items)
      if (test(item)) return item;
    return nullptr;
  }
  T* LastThat(const std::function<bool(T*)>& test) const {
    for (auto it = Items.rbegin(); it != Items.rend(); ++it)
      if (test(*it)) return *it;
    return nullptr;
  }
  void ForEach(const std::function<void(T*)>& action) const {
    for (T* item : Items) action(item);
  }
  auto begin() const { return Items.begin(); }
  auto end() const { return Items.end(); }

  // Reads the stored collection into this empty one: count, limit, delta,
  // then the items through GetItem. A stored empty item is left out.
  virtual void Load(TStream& s) {
    int count, limit, delta;
    if (!LoadCollectionHeader(s, count, limit, delta)) return;
    Delta = delta;
    CurLimit = std::max(CurLimit, limit);
    Items.reserve(static_cast<size_t>(std::min(count, 1024)));
    for (int i = 0; i < count && s.Ok(); ++i) {
      T* item = GetItem(s);
      if (item == nullptr) continue;
      if (!s.Ok()) {
        FreeItem(item);
        break;
      }
      AtInsert(Count(), item);
    }
  }
  void Store(TStream& s) const override {
    StoreCollectionHeader(s, Count(), CurLimit, Delta);
    for (const T* item : Items) PutItem(s, item);
  }

  int Delta;
  bool Owns;

 protected:
  // The destructor frees through this class's FreeItem; a subclass that
  // frees its items otherwise calls FreeAll in its own destructor.
  virtual void FreeItem(T* item) { delete item; }
  // Items that are objects are stored with Put and Get; other item types
  // override both.
  virtual T* GetItem(TStream& s) {
    if constexpr (std::is_base_of_v<TObject, T>) {
      return s.template Get<T>().release();
    } else {
      s.Error(stGetError);
      return nullptr;
    }
  }
  virtual void PutItem(TStream& s, const T* item) const {
    if constexpr (std::is_base_of_v<TObject, T>) {
      s.Put(item);
    } else {
      (void)item;
      s.Error(stPutError);
    }
  }

  bool InRange(int index) const { return index >= 0 && index < Count(); }
  // The item at an index already known to be in range.
  T*& Slot(int index) { return Items[static_cast<size_t>(index)]; }
  T* Slot(int index) const { return Items[static_cast<size_t>(index)]; }
  void Release(T* item) {
    if (Owns && item != nullptr) FreeItem(item);
  }

  std::vector<T*> Items;

 private:
  void Grow() {
    int step = std::max(Delta, 1);
    CurLimit = Count() > INT_MAX - step ? INT_MAX : Count() + step;
  }

  int CurLimit;
};
