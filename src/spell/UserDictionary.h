// The user dictionary: read from quarnpad.dic in the settings directory by
// the first check of a run, rewritten whole at the end of a check run that
// added words, and kept in memory until the program ends.
#pragma once
#include <memory>
#include <string>

#include "spell/SpellDictionary.h"
#include "spell/SpellState.h"

class TStream;

// One dictionary object from the stream, or nullptr (with the stream in
// error) when the bytes hold none: another type, truncated, impossible.
std::unique_ptr<TSpellDictionary> ReadDictionary(TStream& s);

// Sets DictionaryFile and reads SpellDictionary from it. A file that cannot
// be opened for reading and writing gives an empty dictionary silently; a
// file that is not a dictionary gives an empty one and an error box, and so
// does one with bytes after its dictionary (whose words are used).
void LoadDictionary();
// Writes SpellDictionary to DictionaryFile whole or not at all, with the words
// the file holds now added first (another run may have added some). A damaged
// file is kept as ".bad" before. Failure is silent for the user (false here);
// a read-only file is never replaced.
bool SaveDictionary();

// Forgets the dictionary in memory, so that the next check loads it again.
void ResetDictionary();
