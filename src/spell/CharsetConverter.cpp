#include "spell/CharsetConverter.h"

#include <cerrno>

TCharsetConverter::TCharsetConverter(const std::string& to, const std::string& from)
    : Cd(iconv_open(to.c_str(), from.c_str())) {}

TCharsetConverter::~TCharsetConverter() {
  if (Ok()) iconv_close(Cd);
}

std::optional<std::string> TCharsetConverter::Convert(std::string_view text) {
  if (!Ok()) return std::nullopt;
  iconv(Cd, nullptr, nullptr, nullptr, nullptr);  // a failed call may leave a shift state
  std::string out(text.size() * 4 + 16, '\0');
  char* src = const_cast<char*>(text.data());
  size_t left = text.size();
  size_t used = 0;
  // The text, then (src null) the bytes that end a shift state.
  for (bool flushed = false; !flushed;) {
    char* dst = out.data() + used;
    size_t room = out.size() - used;
    const bool flushing = left == 0;
    const size_t r = iconv(Cd, flushing ? nullptr : &src, flushing ? nullptr : &left, &dst, &room);
    used = out.size() - room;
    if (r == static_cast<size_t>(-1)) {
      if (errno != E2BIG) return std::nullopt;  // EILSEQ or EINVAL: no such character
      out.resize(out.size() * 2);
    } else if (r > 0) {
      return std::nullopt;  // replaced by something else: not the same text
    } else {
      flushed = flushing;
    }
  }
  out.resize(used);
  return out;
}
