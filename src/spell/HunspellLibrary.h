// libhunspell, opened at the first check that needs it rather than by the
// loader at every start: most runs never check spelling.
#pragma once

struct Hunhandle;

struct THunspellLibrary {
  Hunhandle* (*Create)(const char* aff, const char* dic) = nullptr;
  void (*Destroy)(Hunhandle*) = nullptr;
  int (*Spell)(Hunhandle*, const char* word) = nullptr;
  char* (*DictionaryEncoding)(Hunhandle*) = nullptr;
  int (*Suggest)(Hunhandle*, char*** list, const char* word) = nullptr;
  void (*FreeList)(Hunhandle*, char*** list, int count) = nullptr;
};

// The packaged library, opened on the first call; nullptr when it is not
// installed or lacks a function, and then the check works without the
// system's dictionaries.
const THunspellLibrary* Hunspell();
// The library of that file name (the packaged one's is HunspellLibraryName).
const THunspellLibrary* OpenHunspell(const char* file);

extern const char* const HunspellLibraryName;
