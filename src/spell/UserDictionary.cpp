/*
 * Loads, saves and forgets the user dictionary held in SpellState. LoadDictionary sets the file
 * name and the damage flag that SaveDictionary acts on, so a save before any load returns false.
 */
#include "spell/UserDictionary.h"

#include "spell/SpellState.h"
#include "sys/FileAttributes.h"
#include "sys/FileOps.h"
#include "sys/ProgramDir.h"
#include "sys/SafeWriter.h"
#include "tv/dialogs/MessageBox.h"
#include "tv/objects/BufStream.h"
#include "tv/objects/MemoryStream.h"

namespace {

constexpr const char* kDictionaryName = "quarnpad.dic";

// Open for reading and writing, and not marked read-only (which the owner's
// missing write bit means even to a user who could write anyway).
bool Writable(const std::string& name) {
  return sys::CanOpenReadWrite(name) && !sys::IsReadOnly(name);
}

}  // namespace

std::unique_ptr<TSpellDictionary> ReadDictionary(TStream& s) {
  std::unique_ptr<TSpellDictionary> dictionary = s.Get<TSpellDictionary>();
  if (!s.Ok()) return nullptr;
  // Puts the stream in error so that a null result and a failed stream go together.
  if (!dictionary) s.Error(stGetError);  // a stored "no object"
  return dictionary;
}

void LoadDictionary() {
  SpellState.DictionaryFile = sys::ProgramDir() + kDictionaryName;
  SpellState.DictionaryDamaged = false;
  // The empty dictionary is set first, so that each early return and the damaged case leave one to
  // add words to.
  SpellState.Dictionary = std::make_unique<TSpellDictionary>();
  // A read-only file counts as missing, like one that is not there.
  if (!Writable(SpellState.DictionaryFile)) return;
  std::unique_ptr<TSpellDictionary> loaded;
  // A name that can be opened but is no regular file is not read; it ends in the damaged case
  // below.
  if (sys::IsRegularFile(SpellState.DictionaryFile)) {
    TBufStream s(SpellState.DictionaryFile, stOpenRead, 4096);
    loaded = ReadDictionary(s);
  }
  if (loaded) {
    SpellState.Dictionary = std::move(loaded);
    return;
  }
  SpellState.DictionaryDamaged = true;
  MessageBoxF(mfError | mfOKButton,
              "Dictionary %s is damaged and is not used. Saving new words keeps it as %s.bad.",
              SpellState.DictionaryFile.c_str(), kDictionaryName);
}

bool SaveDictionary() {
  if (!SpellState.Dictionary || SpellState.DictionaryFile.empty()) return false;
  // A missing file passes this test, and the save creates it.
  if (sys::FileExists(SpellState.DictionaryFile) && !Writable(SpellState.DictionaryFile))
    return false;
  // The whole dictionary is built in memory first, so a stream error leaves the file on disk
  // untouched.
  TMemoryStream bytes;
  bytes.Put(SpellState.Dictionary.get());
  if (!bytes.Ok()) return false;
  // The damaged file must be out of the way before the write. If the rename fails, the flag stays
  // set and the next save tries again.
  if (SpellState.DictionaryDamaged && sys::IsRegularFile(SpellState.DictionaryFile)) {
    if (!sys::RenameFile(SpellState.DictionaryFile, SpellState.DictionaryFile + ".bad"))
      return false;
  }
  // Cleared once the old file is aside; otherwise the next save would move the good new file over
  // the ".bad" one.
  SpellState.DictionaryDamaged = false;
  return sys::WriteFileSafely(SpellState.DictionaryFile, {sys::TByteSpan(bytes.Bytes())}).Ok();
}

void ResetDictionary() {
  SpellState.Dictionary.reset();
  SpellState.DictionaryLoaded = false;
  SpellState.DictionaryFile.clear();
  SpellState.DictionaryDamaged = false;
}
