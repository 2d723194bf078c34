// One direction of iconv between two encodings, a whole string at a time.
#pragma once
#include <iconv.h>

#include <optional>
#include <string>
#include <string_view>

class TCharsetConverter {
 public:
  TCharsetConverter(const std::string& to, const std::string& from);
  ~TCharsetConverter();
  TCharsetConverter(const TCharsetConverter&) = delete;
  TCharsetConverter& operator=(const TCharsetConverter&) = delete;

  // False when iconv knows one of the two encodings not.
  bool Ok() const { return Cd != Invalid(); }
  // The text in the target encoding; nothing when a character has no place
  // there or the text is not valid in the source encoding.
  std::optional<std::string> Convert(std::string_view text);

 private:
  static iconv_t Invalid() { return reinterpret_cast<iconv_t>(-1); }
  iconv_t Cd;
};
