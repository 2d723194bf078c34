#include "spell/HunspellLibrary.h"

#include <dlfcn.h>

#include <map>
#include <string>

#ifndef QUARNPAD_HUNSPELL_LIBRARY
#define QUARNPAD_HUNSPELL_LIBRARY "libhunspell-1.7.so.0"
#endif

const char* const HunspellLibraryName = QUARNPAD_HUNSPELL_LIBRARY;

namespace {

template <class TFunction>
bool Find(void* library, const char* name, TFunction& function) {
  function = reinterpret_cast<TFunction>(dlsym(library, name));
  return function != nullptr;
}

}  // namespace

const THunspellLibrary* OpenHunspell(const char* file) {
  // A library once opened stays for the run; one that failed is not tried again.
  // Never destroyed: the run-wide state frees its dictionaries at exit through
  // these functions, after statics of this function would be gone.
  static auto& opened = *new std::map<std::string, THunspellLibrary>;
  static auto& usable = *new std::map<std::string, bool>;
  if (auto known = usable.find(file); known != usable.end())
    return known->second ? &opened[file] : nullptr;
  bool ok = false;
  THunspellLibrary functions;
  if (void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
    ok = Find(library, "Hunspell_create", functions.Create) &&
         Find(library, "Hunspell_destroy", functions.Destroy) &&
         Find(library, "Hunspell_spell", functions.Spell) &&
         Find(library, "Hunspell_get_dic_encoding", functions.DictionaryEncoding) &&
         Find(library, "Hunspell_suggest", functions.Suggest) &&
         Find(library, "Hunspell_free_list", functions.FreeList);
    if (!ok) dlclose(library);
  }
  usable[file] = ok;
  if (!ok) return nullptr;
  return &(opened[file] = functions);
}

const THunspellLibrary* Hunspell() { return OpenHunspell(HunspellLibraryName); }
