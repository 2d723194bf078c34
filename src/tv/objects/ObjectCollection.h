// TObjectCollection: a collection of any streamable objects, each stored
// with its own type id.
#pragma once
#include "tv/objects/Collection.h"

constexpr uint32_t idObjectCollection = 51;

class TObjectCollection : public TCollection<TObject> {
 public:
  using TCollection::TCollection;
  uint32_t StreamType() const override { return idObjectCollection; }
  static std::unique_ptr<TObject> Build(TStream& s);
};

// Registers the collection types of this library (TStringCollection,
// TObjectCollection).
void RegisterCollectionTypes();
