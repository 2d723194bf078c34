// What the spelling checker keeps for the whole run: the user dictionary in
// memory and where it came from, and the basic dictionaries. Reset() brings
// it back, and the editors' state below, to how a new program finds them.
#pragma once
#include <memory>
#include <string>

#include "spell/BasicDictionaries.h"
#include "spell/SpellDictionary.h"

struct TSpellState {
  // Read by the first check of a run, then kept until the program ends.
  std::unique_ptr<TSpellDictionary> Dictionary;
  bool DictionaryLoaded = false;
  std::string DictionaryFile;
  // The file on disk could not be read as a dictionary; the first save moves
  // it aside to DictionaryFile + ".bad" rather than overwrite its words.
  bool DictionaryDamaged = false;
  // Loaded by the first check of a run (BasicDictionaries.h).
  TBasicDictionaries BasicDictionaries;

  void Reset();
};

extern TSpellState SpellState;
