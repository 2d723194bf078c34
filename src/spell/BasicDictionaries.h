// The basic dictionaries: the system's Russian and English hunspell
// dictionaries, which the check consults after the user dictionary. Russian
// is the basic one; English joins it when spoBasicOnly is off, and stands in
// for it where only English is installed. They are loaded by the first
// check of a run, so that start-up does not wait for them.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "spell/HunspellDictionary.h"

constexpr const char* SystemDictionaryFolder = "/usr/share/hunspell";
// Most suggestions offered for one word.
constexpr size_t MaxSuggestions = 10;

struct TBasicDictionaries {
  std::unique_ptr<THunspellDictionary> Russian;  // ru_RU
  std::unique_ptr<THunspellDictionary> English;  // en_US
  bool Loaded = false;
};

// Where to look: the colon-separated folders of `variable` (the value of
// QUARNPAD_DICTIONARIES, empty meaning none) when it is set, else the
// system's folder.
std::vector<std::string> DictionaryFolders(const char* variable);
// Loads each dictionary from the first folder that holds a usable one.
void LoadBasicDictionaries(const std::vector<std::string>& folders);
// The folders of the environment, on the first call only.
void EnsureBasicDictionaries();

// The dictionaries in use under `options`, in the order they are asked.
std::vector<THunspellDictionary*> DictionariesInUse(uint32_t options);
// What the check dialog names after "Language:".
std::string LanguageText(uint32_t options);
// Whether a dictionary in use accepts the word (code page 866, as it stands
// in the text). A word of hyphens alone is no word to them.
bool BasicDictionariesKnow(uint32_t options, std::string_view word);
// Up to MaxSuggestions corrections in code page 866, without repeats.
std::vector<std::string> SuggestionsFor(uint32_t options, std::string_view word);
