#include "spell/UserDictionary.h"

#include "sys/FileAttributes.h"
#include "sys/FileOps.h"
#include "sys/ProgramDir.h"
#include "sys/SafeWriter.h"
#include "tv/dialogs/MessageBox.h"
#include "tv/objects/BufStream.h"
#include "tv/objects/MemoryStream.h"

std::unique_ptr<TSpellDictionary> SpellDictionary;
bool DictionaryLoaded = false;
std::string DictionaryFile;
bool DictionaryDamaged = false;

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
  if (!dictionary) s.Error(stGetError);  // a stored "no object"
  return dictionary;
}

void LoadDictionary() {
  DictionaryFile = sys::ProgramDir() + kDictionaryName;
  DictionaryDamaged = false;
  SpellDictionary = std::make_unique<TSpellDictionary>();
  // A read-only file counts as missing, like one that is not there.
  if (!Writable(DictionaryFile)) return;
  std::unique_ptr<TSpellDictionary> loaded;
  if (sys::IsRegularFile(DictionaryFile)) {
    TBufStream s(DictionaryFile, stOpenRead, 4096);
    loaded = ReadDictionary(s);
  }
  if (loaded) {
    SpellDictionary = std::move(loaded);
    return;
  }
  DictionaryDamaged = true;
  MessageBoxF(mfError | mfOKButton,
              "Dictionary %s is damaged and is not used. Saving new words keeps it as %s.bad.",
              DictionaryFile.c_str(), kDictionaryName);
}

bool SaveDictionary() {
  if (!SpellDictionary || DictionaryFile.empty()) return false;
  if (sys::FileExists(DictionaryFile) && !Writable(DictionaryFile)) return false;
  TMemoryStream bytes;
  bytes.Put(SpellDictionary.get());
  if (!bytes.Ok()) return false;
  if (DictionaryDamaged && sys::IsRegularFile(DictionaryFile)) {
    if (!sys::RenameFile(DictionaryFile, DictionaryFile + ".bad")) return false;
  }
  DictionaryDamaged = false;
  return sys::WriteFileSafely(DictionaryFile, {sys::TByteSpan(bytes.Bytes())}).Ok();
}

void ResetDictionary() {
  SpellDictionary.reset();
  DictionaryLoaded = false;
  DictionaryFile.clear();
  DictionaryDamaged = false;
}
