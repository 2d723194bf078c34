/*
 * Compares short strings byte by byte and carries collection items to and from a stream.
 */
#include "tv/objects/StringCollection.h"

#include <algorithm>
#include <cstring>

int CompareShortStrings(std::string_view a, std::string_view b) {
  size_t n = std::min(a.size(), b.size());
  // memcmp compares as unsigned char.
  int c = n ? std::memcmp(a.data(), b.data(), n) : 0;
  if (c != 0) return c < 0 ? -1 : 1;
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

std::unique_ptr<TObject> TStringCollection::Build(TStream& s) {
  auto c = std::make_unique<TStringCollection>();
  c->Load(s);
  return c;
}

std::string* TStringCollection::GetItem(TStream& s) { return new std::string(s.ReadStr()); }

void TStringCollection::PutItem(TStream& s, const std::string* item) const {
  // A null item is written as an empty string, so loading it back gives an empty string object,
  // not null.
  s.WriteStr(item ? std::string_view(*item) : std::string_view());
}
