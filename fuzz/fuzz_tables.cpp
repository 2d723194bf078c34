// Feeds arbitrary bytes to the table store's loader as the contents of
// quarnpad.res. Nothing may crash or read out of bounds; a store that loads
// must be a sorted collection of tables without duplicates whose stored
// form loads again to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "convert/TableStore.h"
#include "tv/objects/MemoryStream.h"
#include "tv/objects/ObjectCollection.h"

namespace {

void CheckTables(const TCharTableCollection& tables) {
  for (int i = 0; i < tables.Count(); ++i) {
    const TCharTable* t = tables.At(i);
    if (t == nullptr || t->DescriptionText().size() > TCharTable::MaxDescription) std::abort();
    if (i > 0 && tables.Compare(tables.KeyOf(tables.At(i - 1)), tables.KeyOf(t)) >= 0) std::abort();
  }
  TMemoryStream out;
  out.Put(&tables);
  if (!out.Ok()) std::abort();
  TMemoryStream in(out.Bytes());
  std::unique_ptr<TCharTableCollection> again = ReadTableStore(in);
  if (!again || again->Count() != tables.Count()) std::abort();
  TMemoryStream out2;
  out2.Put(again.get());
  if (out2.Bytes() != out.Bytes()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = (RegisterCollectionTypes(), RegisterConvertTypes(), true);
  (void)registered;
  TMemoryStream s(std::string_view(reinterpret_cast<const char*>(data), size));
  std::unique_ptr<TCharTableCollection> tables = ReadTableStore(s);
  if (tables) CheckTables(*tables);
  return 0;
}
