// TCharTableCollection: the character tables, sorted by description as
// short strings, without duplicates; it owns its tables.
#pragma once
#include <memory>
#include <string_view>

#include "convert/CharTable.h"
#include "tv/objects/SortedCollection.h"

constexpr uint32_t idCharTableCollection = 6001;

class TCharTableCollection : public TSortedCollection<TCharTable, std::string_view> {
 public:
  using TSortedCollection::Insert;
  using TSortedCollection::TSortedCollection;

  std::string_view KeyOf(const TCharTable* item) const override { return item->DescriptionText(); }
  int Compare(std::string_view a, std::string_view b) const override;
  uint32_t StreamType() const override { return idCharTableCollection; }

  // A stored collection that claims to allow duplicates is read as one that
  // does not: a description stays the key of exactly one table.
  void Load(TStream& s) override;
  static std::unique_ptr<TObject> Build(TStream& s);

  // The table with this description, or nullptr.
  TCharTable* Find(std::string_view description) const;

 protected:
  TCharTable* GetItem(TStream& s) override;
};
