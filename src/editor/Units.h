// The units of a text: a place in it as a line and a column, apart from the
// screen's TPoint.
#pragma once
#include <cstdint>

struct TTextPoint {
  int32_t Line = 0;
  int32_t Column = 0;
  friend bool operator==(const TTextPoint&, const TTextPoint&) = default;
};
