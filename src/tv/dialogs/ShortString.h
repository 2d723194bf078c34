// TShortString<N>: the record of a TInputLine of maximum length N, a length
// byte and N characters. Dialog records are byte sequences without padding:
// declare records that combine fields inside `#pragma pack(push, 1)`.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

template <size_t N>
struct TShortString {
  static_assert(N <= 255, "a short string holds at most 255 characters");
  uint8_t Len = 0;
  char Data[N] = {};

  TShortString() = default;
  TShortString(std::string_view s) { Assign(s); }  // NOLINT: records read naturally
  void Assign(std::string_view s) {
    Len = static_cast<uint8_t>(std::min(s.size(), N));
    std::memcpy(Data, s.data(), Len);
    std::memset(Data + Len, 0, N - Len);
  }
  std::string Str() const { return std::string(Data, std::min<size_t>(Len, N)); }
};
