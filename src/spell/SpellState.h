// What the spelling checker keeps for the whole run: the user dictionary in
// memory and where it came from. Reset() brings it back to how a new
// program finds it.
#pragma once
#include <memory>
#include <string>

#include "spell/SpellDictionary.h"

struct TSpellState {
  // Read by the first check of a run, then kept until the program ends.
  std::unique_ptr<TSpellDictionary> Dictionary;
  bool DictionaryLoaded = false;
  std::string DictionaryFile;
  // The file on disk could not be read as a dictionary; the first save moves
  // it aside to DictionaryFile + ".bad" rather than overwrite its words.
  bool DictionaryDamaged = false;

  void Reset() { *this = TSpellState(); }
};

extern TSpellState SpellState;
