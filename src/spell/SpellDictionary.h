// TSpellDictionary: a sorted list of words in key form without duplicates,
// ordered like a string collection. The user dictionary is one; a check run
// keeps its words to skip in another.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "spell/SpellWord.h"
#include "tv/objects/SortedCollection.h"

constexpr uint32_t idSpellDictionary = 7000;

// The word with the Cyrillic capitals of code page 866 made small (А..П to
// а..п, Р..Я to р..я, Ё to ё); everything else, Latin letters included,
// stays.
std::string DictionaryKey(std::string_view word);

class TSpellDictionary : public TSortedCollection<TSpellWord, std::string_view> {
 public:
  TSpellDictionary() : TSortedCollection(5, 5) {}

  std::string_view KeyOf(const TSpellWord* item) const override { return item->Word; }
  int Compare(std::string_view a, std::string_view b) const override;
  uint32_t StreamType() const override { return idSpellDictionary; }
  // A stored list that allows duplicates is taken without them.
  void Load(TStream& s) override;
  static std::unique_ptr<TObject> Build(TStream& s);

  bool Contains(std::string_view key) const;
  // Adds the key with the value; false when it was present (nothing changes)
  // or is longer than a short string.
  bool Add(std::string_view key, int32_t value = 0);
};
