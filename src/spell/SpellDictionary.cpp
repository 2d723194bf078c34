/*
 * Folds words to key form and keeps them in a sorted list, with loading and adding both keeping
 * duplicates out.
 */
#include "spell/SpellDictionary.h"

#include "tv/objects/StringCollection.h"

std::string DictionaryKey(std::string_view word) {
  std::string key(word);
  for (char& c : key) {
    const auto u = static_cast<uint8_t>(c);
    // The small letters lie in two runs, hence two offsets: 128 becomes 160, but 144 becomes 224.
    if (u >= 128 && u <= 143)
      c = static_cast<char>(u + 32);
    else if (u >= 144 && u <= 159)
      c = static_cast<char>(u + 80);
    else if (u == 240)
      c = static_cast<char>(241);
  }
  return key;
}

int TSpellDictionary::Compare(std::string_view a, std::string_view b) const {
  return CompareShortStrings(a, b);
}

void TSpellDictionary::Load(TStream& s) {
  TSortedCollection::Load(s);
  if (!Duplicates) return;
  Duplicates = false;
  // Equal keys are neighbours in sorted order, so comparing each with the one before finds them.
  // After a removal i stays, since the next item has moved there.
  for (int i = 1; i < Count();) {
    if (Compare(KeyOf(Slot(i - 1)), KeyOf(Slot(i))) == 0)
      AtFree(i);
    else
      ++i;
  }
}

std::unique_ptr<TObject> TSpellDictionary::Build(TStream& s) {
  auto dictionary = std::make_unique<TSpellDictionary>();
  dictionary->Load(s);
  return dictionary;
}

bool TSpellDictionary::Contains(std::string_view key) const {
  int index;
  return Search(key, index);
}

bool TSpellDictionary::Add(std::string_view key, int32_t value) {
  if (key.size() > 255 || Contains(key)) return false;
  return Insert(new TSpellWord(std::string(key), value)) >= 0;
}
