// TStringCollection: a sorted collection of short strings (at most 255
// bytes), in unsigned byte order with the shorter of two strings that share
// their start first. Items are stored as length byte and characters.
#pragma once
#include <string>
#include <string_view>

#include "tv/objects/SortedCollection.h"

constexpr uint32_t idStringCollection = 50;

// The order of short strings: the first differing byte decides, compared as
// unsigned; a string that is the start of the other sorts first.
int CompareShortStrings(std::string_view a, std::string_view b);

class TStringCollection : public TSortedCollection<std::string, std::string_view> {
 public:
  using TSortedCollection::Insert;
  using TSortedCollection::TSortedCollection;
  int Insert(std::string s) { return Insert(new std::string(std::move(s))); }
  int Insert(const char* s) { return Insert(std::string(s)); }

  std::string_view KeyOf(const std::string* item) const override { return *item; }
  int Compare(std::string_view a, std::string_view b) const override {
    return CompareShortStrings(a, b);
  }
  uint32_t StreamType() const override { return idStringCollection; }

  static std::unique_ptr<TObject> Build(TStream& s);

 protected:
  std::string* GetItem(TStream& s) override;
  void PutItem(TStream& s, const std::string* item) const override;
};
