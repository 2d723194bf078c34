/*
 * Finds, loads and queries the spelling dictionaries, which SpellState owns. The queries go
 * through DictionariesInUse, which fixes both the choice and the order, and they load nothing
 * themselves. A caller therefore runs EnsureBasicDictionaries first; until something is loaded, no
 * word is known and no suggestion is made.
 */
#include "spell/BasicDictionaries.h"

#include <algorithm>
#include <cstdlib>

#include "spell/SpellOptions.h"
#include "spell/SpellState.h"
#include "spell/SpellWords.h"

namespace {

std::unique_ptr<THunspellDictionary> LoadFirst(const std::vector<std::string>& folders,
                                               const std::string& name) {
  for (const std::string& folder : folders)
    if (auto d = THunspellDictionary::Load(folder, name)) return d;
  return nullptr;
}

}  // namespace

std::vector<std::string> DictionaryFolders(const char* variable) {
  // Null means the variable is unset; a set but empty one falls through the loop and yields no
  // folders.
  if (variable == nullptr) return {SystemDictionaryFolder};
  std::vector<std::string> folders;
  std::string_view rest(variable);
  while (!rest.empty()) {
    // Without a further colon the clamp takes the rest as the last folder. Empty parts are
    // skipped: "a::b" gives "a" and "b".
    const size_t colon = std::min(rest.find(':'), rest.size());
    if (colon > 0) folders.emplace_back(rest.substr(0, colon));
    rest.remove_prefix(std::min(colon + 1, rest.size()));
  }
  return folders;
}

// Loading again destroys the previous dictionaries, so pointers obtained earlier from
// DictionariesInUse become invalid.
void LoadBasicDictionaries(const std::vector<std::string>& folders) {
  SpellState.BasicDictionaries.Russian = LoadFirst(folders, "ru_RU");
  SpellState.BasicDictionaries.English = LoadFirst(folders, "en_US");
  // Set even when neither was found, so a failed load is not repeated at every check.
  SpellState.BasicDictionaries.Loaded = true;
}

void EnsureBasicDictionaries() {
  if (!SpellState.BasicDictionaries.Loaded)
    LoadBasicDictionaries(DictionaryFolders(std::getenv("QUARNPAD_DICTIONARIES")));
}

std::vector<THunspellDictionary*> DictionariesInUse(uint32_t options) {
  std::vector<THunspellDictionary*> used;
  if (SpellState.BasicDictionaries.Russian)
    used.push_back(SpellState.BasicDictionaries.Russian.get());
  // An empty list here means Russian is missing, and English is then used even under spoBasicOnly.
  if (SpellState.BasicDictionaries.English && (used.empty() || !(options & spoBasicOnly)))
    used.push_back(SpellState.BasicDictionaries.English.get());
  return used;
}

std::string LanguageText(uint32_t options) {
  std::string text;
  for (THunspellDictionary* d : DictionariesInUse(options)) {
    if (!text.empty()) text += ", ";
    text += d == SpellState.BasicDictionaries.Russian.get() ? "Russian" : "English";
  }
  return text.empty() ? "user dictionary only" : text;
}

bool BasicDictionariesKnow(uint32_t options, std::string_view word) {
  if (!HasLetter(word)) return false;
  for (THunspellDictionary* d : DictionariesInUse(options))
    if (d->Knows(word)) return true;
  return false;
}

std::vector<std::string> SuggestionsFor(uint32_t options, std::string_view word) {
  std::vector<std::string> out;
  if (!HasLetter(word)) return out;
  std::vector<THunspellDictionary*> used = DictionariesInUse(options);
  // A word of Latin letters alone is more likely English: its dictionary
  // comes first.
  const bool latin = HasLatinLetter(word) && std::none_of(word.begin(), word.end(), [](char c) {
                       return static_cast<uint8_t>(c) >= 128;
                     });
  if (latin) std::reverse(used.begin(), used.end());
  for (THunspellDictionary* d : used) {
    for (std::string& s : d->Suggest(word, MaxSuggestions)) {
      // Only distinct suggestions count towards the limit. Ten from the first dictionary leave no
      // room for the second, which is why the order matters.
      if (out.size() >= MaxSuggestions) return out;
      if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(std::move(s));
    }
  }
  return out;
}
