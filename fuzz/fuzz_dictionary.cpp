// Feeds arbitrary bytes to the dictionary loader. Nothing may crash or read
// out of bounds; a dictionary that loads is in strict key order, holds only
// short strings, and stores and loads again to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "spell/SpellDictionary.h"
#include "spell/Spelling.h"
#include "spell/UserDictionary.h"
#include "tv/objects/MemoryStream.h"

namespace {

void CheckDictionary(const TSpellDictionary& d) {
  for (int i = 0; i < d.Count(); ++i) {
    if (d.At(i)->Word.size() > 255) std::abort();
    if (i > 0 && d.Compare(d.At(i - 1)->Word, d.At(i)->Word) >= 0) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = (RegisterSpellTypes(), true);
  (void)registered;
  TMemoryStream in(std::string_view(reinterpret_cast<const char*>(data), size));
  std::unique_ptr<TSpellDictionary> d = ReadDictionary(in);
  if (!d) {
    if (in.Ok()) std::abort();  // a failure always leaves the stream in error
    return 0;
  }
  CheckDictionary(*d);
  TMemoryStream out;
  out.Put(d.get());
  if (!out.Ok()) std::abort();
  TMemoryStream again(out.Bytes());
  std::unique_ptr<TSpellDictionary> d2 = ReadDictionary(again);
  if (!d2 || d2->Count() != d->Count()) std::abort();
  TMemoryStream out2;
  out2.Put(d2.get());
  if (out2.Bytes() != out.Bytes()) std::abort();
  return 0;
}
