// The character set of the user's locale, for terminals that are not UTF-8:
// which glyphs it can show and how its input bytes read as UTF-8.
#pragma once
#include <iconv.h>

#include <string>
#include <string_view>

class TLocaleCharset {
 public:
  TLocaleCharset();  // after setlocale
  ~TLocaleCharset();
  TLocaleCharset(const TLocaleCharset&) = delete;
  TLocaleCharset& operator=(const TLocaleCharset&) = delete;

  bool IsUtf8() const { return Utf8; }
  // Whether the locale can write the character (what curses needs to show it).
  bool CanShow(wchar_t ch) const;
  // Input bytes in the locale's charset as UTF-8. A character cut between
  // reads waits for its rest; bytes the charset does not know are dropped.
  std::string ToUtf8(std::string_view bytes);

 private:
  bool Utf8 = true;
  iconv_t Input = reinterpret_cast<iconv_t>(-1);
  std::string Tail;
};
