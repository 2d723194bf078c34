// Writes the table store that ships with the program: code page 866 to and from KOI8-R,
// Windows-1251 and ISO-8859-5, each pair of maps the lossless pairing the editor's text
// forms use, so that a conversion there and back gives every byte again.
// Usage: shipped_tables OUTPUT
#include <cstdio>
#include <memory>

#include "convert/CharTableCollection.h"
#include "convert/TableStore.h"
#include "sys/SafeWriter.h"
#include "tv/objects/MemoryStream.h"
#include "tv/term/CodePages.h"

namespace {

void Add(TCharTableCollection& tables, const std::string& description, const TByteMap& map) {
  tables.Insert(std::make_unique<TCharTable>(description, map.data()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: shipped_tables OUTPUT\n");
    return 2;
  }
  RegisterConvertTypes();
  TCharTableCollection tables(6, 5);
  for (TCodePage page : {TCodePage::Koi8r, TCodePage::Win1251, TCodePage::Iso88595}) {
    const std::string name = CodePageName(page);
    Add(tables, "CP866 -> " + name, FromCp866(page));
    Add(tables, name + " -> CP866", ToCp866(page));
  }
  TMemoryStream s;
  s.Put(&tables);
  if (!s.Ok() || !sys::WriteFileSafely(argv[1], {sys::TByteSpan(s.Bytes())})) {
    std::fprintf(stderr, "shipped_tables: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
