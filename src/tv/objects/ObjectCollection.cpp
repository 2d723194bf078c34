/*
 * Rebuilds a stored object collection and registers both collection types, which must happen
 * before either is written with Put or read with Get.
 */
#include "tv/objects/ObjectCollection.h"

#include "tv/objects/StringCollection.h"
#include "tv/objects/TypeRegistry.h"

std::unique_ptr<TObject> TObjectCollection::Build(TStream& s) {
  auto c = std::make_unique<TObjectCollection>();
  c->Load(s);
  return c;
}

void RegisterCollectionTypes() {
  RegisterType(idStringCollection, TStringCollection::Build);
  RegisterType(idObjectCollection, TObjectCollection::Build);
}
