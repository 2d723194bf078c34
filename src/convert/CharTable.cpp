/*
 * Holds a byte map under a length-prefixed description and moves both through a stream as
 * fixed-size blocks, 26 and 256 bytes.
 */
#include "convert/CharTable.h"

#include <algorithm>
#include <cstring>

#include "tv/objects/Stream.h"

TCharTable::TCharTable(std::string_view description, const uint8_t* map) {
  size_t n = std::min(description.size(), static_cast<size_t>(MaxDescription));
  Description[0] = static_cast<char>(n);
  std::memcpy(Description + 1, description.data(), n);
  std::memcpy(Map, map, sizeof Map);
}

void TCharTable::Store(TStream& s) const {
  s.Write(Description, sizeof Description);
  s.Write(Map, sizeof Map);
}

std::unique_ptr<TCharTable> TCharTable::Load(TStream& s) {
  std::unique_ptr<TCharTable> t(new TCharTable);
  s.Read(t->Description, sizeof t->Description);
  s.Read(t->Map, sizeof t->Map);
  // DescriptionText relies on the length byte, so a larger one would reach past the array.
  if (static_cast<uint8_t>(t->Description[0]) > MaxDescription) s.Error(stReadError);
  return t;
}
