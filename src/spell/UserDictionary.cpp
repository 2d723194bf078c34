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

// What the dictionary file holds: its dictionary (nullptr when it holds none, or
// cannot be read), and whether more bytes follow it, which a rewrite would lose.
struct TDictionaryFile {
  std::unique_ptr<TSpellDictionary> Dictionary;
  bool Trailing = false;
  bool Damaged() const { return !Dictionary || Trailing; }
};

TDictionaryFile ReadDictionaryFile(const std::string& name) {
  TDictionaryFile file;
  if (!sys::IsRegularFile(name)) return file;
  TBufStream s(name, stOpenRead, 4096);
  file.Dictionary = ReadDictionary(s);
  file.Trailing = file.Dictionary && s.GetPos() != s.GetSize();
  return file;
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
  SpellState.Dictionary = std::make_unique<TSpellDictionary>();
  // A read-only file counts as missing, like one that is not there.
  if (!Writable(SpellState.DictionaryFile)) return;
  TDictionaryFile file = ReadDictionaryFile(SpellState.DictionaryFile);
  SpellState.DictionaryDamaged = file.Damaged();
  if (file.Trailing) {
    // The words are good; what follows them is kept aside before a rewrite drops it.
    MessageBoxF(mfError | mfOKButton,
                "Dictionary %s is damaged after its words. Saving new words keeps it as %s.bad.",
                SpellState.DictionaryFile.c_str(), kDictionaryName);
  } else if (!file.Dictionary) {
    MessageBoxF(mfError | mfOKButton,
                "Dictionary %s is damaged and is not used. Saving new words keeps it as %s.bad.",
                SpellState.DictionaryFile.c_str(), kDictionaryName);
  }
  if (file.Dictionary) SpellState.Dictionary = std::move(file.Dictionary);
}

bool SaveDictionary() {
  if (!SpellState.Dictionary || SpellState.DictionaryFile.empty()) return false;
  if (sys::FileExists(SpellState.DictionaryFile) && !Writable(SpellState.DictionaryFile))
    return false;
  // Another run on the same settings may have added words since this one read the
  // file: the file is read again and its words kept beside this run's.
  TDictionaryFile now = ReadDictionaryFile(SpellState.DictionaryFile);
  if (now.Dictionary)
    for (const TSpellWord* w : *now.Dictionary) SpellState.Dictionary->Add(w->Word, w->Value);
  TMemoryStream bytes;
  bytes.Put(SpellState.Dictionary.get());
  if (!bytes.Ok()) return false;
  if (sys::IsRegularFile(SpellState.DictionaryFile) &&
      (SpellState.DictionaryDamaged || now.Damaged())) {
    if (!sys::RenameFile(SpellState.DictionaryFile, SpellState.DictionaryFile + ".bad"))
      return false;
    // Damage done since the file was read has not been told yet.
    if (!SpellState.DictionaryDamaged)
      MessageBoxF(mfError | mfOKButton, "Dictionary %s was damaged; it is kept as %s.bad.",
                  SpellState.DictionaryFile.c_str(), kDictionaryName);
  }
  SpellState.DictionaryDamaged = false;
  return sys::WriteFileSafely(SpellState.DictionaryFile, {sys::TByteSpan(bytes.Bytes())}).Ok();
}

void ResetDictionary() {
  SpellState.Dictionary.reset();
  SpellState.DictionaryLoaded = false;
  SpellState.DictionaryFile.clear();
  SpellState.DictionaryDamaged = false;
}
