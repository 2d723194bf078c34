/*
 * Keeps tables ordered and searchable by description, and removes repeated descriptions when a
 * collection is loaded.
 */
#include "convert/CharTableCollection.h"

#include "tv/objects/StringCollection.h"

int TCharTableCollection::Compare(std::string_view a, std::string_view b) const {
  return CompareShortStrings(a, b);
}

void TCharTableCollection::Load(TStream& s) {
  TSortedCollection::Load(s);
  if (!Duplicates) return;
  Duplicates = false;
  // The items are in order already; drop each that repeats its predecessor.
  for (int i = 1; i < Count();) {
    // Freeing item i moves its successor into place i, so i advances only when nothing was
    // dropped: A, A, B becomes A, B, and the first of equal tables stays.
    if (Compare(KeyOf(At(i - 1)), KeyOf(At(i))) == 0)
      AtFree(i);
    else
      ++i;
  }
}

std::unique_ptr<TObject> TCharTableCollection::Build(TStream& s) {
  auto c = std::make_unique<TCharTableCollection>();
  c->Load(s);
  return c;
}

TCharTable* TCharTableCollection::Find(std::string_view description) const {
  int i;
  return Search(description, i) ? At(i) : nullptr;
}

TCharTable* TCharTableCollection::GetItem(TStream& s) { return s.Get<TCharTable>().release(); }
