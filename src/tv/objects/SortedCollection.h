// TSortedCollection: a collection kept in the order of its items' keys,
// found by binary search.
//
// K is the key type, a cheap value (a string view, a number) that KeyOf
// takes from an item and Compare orders. Without Duplicates an item whose key
// is already present is refused. The stored form is the collection's,
// followed by the Duplicates flag (one byte).
#pragma once
#include <algorithm>

#include "tv/objects/Collection.h"

template <class T, class K>
class TSortedCollection : public TCollection<T> {
 public:
  using TCollection<T>::TCollection;
  using TCollection<T>::Insert;

  virtual K KeyOf(const T* item) const = 0;
  // Negative, zero or positive as a sorts before, with or after b.
  virtual int Compare(K a, K b) const = 0;

  // True when an item with the key is held; index is then the first such
  // item, otherwise where an item with the key would go.
  virtual bool Search(K key, int& index) const {
    int lo = 0, hi = this->Count();
    while (lo < hi) {
      int mid = lo + (hi - lo) / 2;
      if (Compare(KeyOf(this->Slot(mid)), key) < 0)
        lo = mid + 1;
      else
        hi = mid;
    }
    index = lo;
    return lo < this->Count() && Compare(KeyOf(this->Slot(lo)), key) == 0;
  }

  int IndexOf(const T* item) const override {
    if (item == nullptr) return -1;
    int i;
    if (!Search(KeyOf(item), i)) return -1;
    for (; i < this->Count() && Compare(KeyOf(this->Slot(i)), KeyOf(item)) == 0; ++i)
      if (this->Slot(i) == item) return i;
    return -1;
  }

  // A duplicate (when allowed) goes behind the items with the same key.
  int Insert(T* item) override {
    if (item == nullptr) return -1;
    int i;
    if (Search(KeyOf(item), i)) {
      if (!Duplicates) {
        this->Release(item);
        return -1;
      }
      while (i < this->Count() && Compare(KeyOf(this->Slot(i)), KeyOf(item)) == 0) ++i;
    }
    this->AtInsert(i, item);
    return i;
  }

  // Items are read in their stored order; a damaged file whose items are out
  // of order (or hold duplicates it does not allow) is put in order again so
  // that searching stays correct.
  void Load(TStream& s) override {
    TCollection<T>::Load(s);
    Duplicates = s.Read8() != 0;
    auto less = [this](const T* a, const T* b) { return Compare(KeyOf(a), KeyOf(b)) < 0; };
    auto& items = this->Items;
    if (!std::is_sorted(items.begin(), items.end(), less))
      std::stable_sort(items.begin(), items.end(), less);
    if (!Duplicates) {
      auto equal = [this](const T* a, const T* b) { return Compare(KeyOf(a), KeyOf(b)) == 0; };
      for (size_t i = 1; i < items.size();) {
        if (equal(items[i - 1], items[i])) {
          this->AtFree(static_cast<int>(i));
        } else {
          ++i;
        }
      }
    }
  }
  void Store(TStream& s) const override {
    TCollection<T>::Store(s);
    s.Write8(Duplicates ? 1 : 0);
  }

  bool Duplicates = false;
};
