/*
 * Finds the locale's codeset when constructed, then answers through wcrtomb what can be shown and
 * turns input into UTF-8 through iconv. In a UTF-8 locale both steps are skipped. Tail carries an
 * unfinished character from one ToUtf8 call to the next.
 */
#include "tv/term/LocaleCharset.h"

#include <langinfo.h>
#include <strings.h>

#include <cerrno>
#include <climits>
#include <cwchar>

TLocaleCharset::TLocaleCharset() {
  const char* codeset = nl_langinfo(CODESET);
  Utf8 = codeset && (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "UTF8") == 0);
  if (!Utf8 && codeset) Input = iconv_open("UTF-8", codeset);
}

TLocaleCharset::~TLocaleCharset() {
  if (Input != reinterpret_cast<iconv_t>(-1)) iconv_close(Input);
}

bool TLocaleCharset::CanShow(wchar_t ch) const {
  if (Utf8 || (ch >= 0x20 && ch < 0x7F)) return true;
  char buffer[MB_LEN_MAX];
  std::mbstate_t state{};
  return std::wcrtomb(buffer, ch, &state) != static_cast<size_t>(-1);
}

std::string TLocaleCharset::ToUtf8(std::string_view bytes) {
  // Without a converter the bytes pass unchanged.
  if (Utf8 || Input == reinterpret_cast<iconv_t>(-1)) return std::string(bytes);
  std::string in = Tail;
  in.append(bytes);
  Tail.clear();
  std::string out;
  char* src = in.data();
  size_t left = in.size();
  char buffer[1024];
  while (left > 0) {
    char* dst = buffer;
    size_t room = sizeof buffer;
    size_t r = iconv(Input, &src, &left, &dst, &room);
    out.append(buffer, static_cast<size_t>(dst - buffer));
    if (r != static_cast<size_t>(-1)) break;
    // The 1024-byte buffer is full; src and left already stand at the unread input, so the next
    // pass goes on there.
    if (errno == E2BIG) continue;
    if (errno == EINVAL) {  // cut off: keep for the next read
      Tail.assign(src, left);
      break;
    }
    ++src;  // EILSEQ: a byte the charset does not know
    --left;
  }
  return out;
}
