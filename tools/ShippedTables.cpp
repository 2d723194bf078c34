// Writes the table store that ships with the program: code page 866 to and from KOI8-R,
// Windows-1251 and ISO-8859-5, each map taken from iconv.
// Usage: shipped_tables OUTPUT
#include <iconv.h>

#include <cstdio>
#include <memory>

#include "convert/CharTableCollection.h"
#include "convert/TableStore.h"
#include "sys/SafeWriter.h"
#include "tv/objects/MemoryStream.h"

namespace {

struct TCodePage {
  const char* Name;   // as the table descriptions show it
  const char* Iconv;  // as iconv knows it
};

constexpr TCodePage Cp866 = {"CP866", "CP866"};
constexpr TCodePage Others[] = {
    {"KOI8-R", "KOI8-R"}, {"Windows-1251", "CP1251"}, {"ISO-8859-5", "ISO-8859-5"}};

// Map[c] is the byte of `to` for the character that byte c is in `from`; a character
// that `to` lacks stays the byte it was, so a conversion never loses a byte.
bool BuildMap(const TCodePage& from, const TCodePage& to, uint8_t* map) {
  iconv_t cd = ::iconv_open(to.Iconv, from.Iconv);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    std::fprintf(stderr, "shipped_tables: iconv cannot convert %s to %s\n", from.Iconv, to.Iconv);
    return false;
  }
  for (int c = 0; c < 256; ++c) {
    char in = static_cast<char>(c);
    char out[8];
    char* inPtr = &in;
    char* outPtr = out;
    std::size_t inLeft = 1, outLeft = sizeof out;
    ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::size_t r = ::iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    bool one = r != static_cast<std::size_t>(-1) && inLeft == 0 && sizeof out - outLeft == 1;
    map[c] = one ? static_cast<uint8_t>(out[0]) : static_cast<uint8_t>(c);
  }
  ::iconv_close(cd);
  return true;
}

bool Add(TCharTableCollection& tables, const TCodePage& from, const TCodePage& to) {
  uint8_t map[256];
  if (!BuildMap(from, to, map)) return false;
  std::string description = std::string(from.Name) + " -> " + to.Name;
  tables.Insert(std::make_unique<TCharTable>(description, map));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: shipped_tables OUTPUT\n");
    return 2;
  }
  RegisterConvertTypes();
  TCharTableCollection tables(6, 5);
  for (const TCodePage& other : Others) {
    if (!Add(tables, Cp866, other) || !Add(tables, other, Cp866)) return 1;
  }
  TMemoryStream s;
  s.Put(&tables);
  if (!s.Ok() || !sys::WriteFileSafely(argv[1], {sys::TByteSpan(s.Bytes())})) {
    std::fprintf(stderr, "shipped_tables: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
