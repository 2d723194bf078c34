#include "convert/TableStore.h"

#include <functional>
#include <optional>
#include <vector>

#include "convert/ConvertState.h"
#include "sys/FileAttributes.h"
#include "sys/FileOps.h"
#include "sys/ProgramDir.h"
#include "sys/ReadFile.h"
#include "sys/SafeWriter.h"
#include "tv/dialogs/MessageBox.h"
#include "tv/objects/MemoryStream.h"
#include "tv/objects/TypeRegistry.h"

namespace {
// A store is 17 + 286 bytes a table; anything near this size is not one.
constexpr uint64_t MaxStoreSize = 64u << 20;

void UseTables(std::unique_ptr<TCharTableCollection> tables) {
  ConvertState.Tables = std::move(tables);
  ConvertState.NoTables = ConvertState.Tables->Count() < 1;
}
}  // namespace

std::unique_ptr<TCharTableCollection> ReadTableStore(TStream& s) {
  std::unique_ptr<TCharTableCollection> c = s.Get<TCharTableCollection>();
  if (!s.Ok()) return nullptr;
  if (!c) s.Error(stGetError);  // a stored empty object
  return c;
}

void LoadTables() {
  ConvertState.NoTables = false;
  ConvertState.StoreName = sys::ProgramDir() + "quarnpad.res";
  ConvertState.StoreDamaged = false;
  std::string bytes;
  sys::TFileResult r = sys::ReadWholeFile(ConvertState.StoreName, bytes, MaxStoreSize);
  if (r.Status == sys::TFileStatus::ReadError) {
    ConvertState.ReportedDamage.reset();
    UseTables(std::make_unique<TCharTableCollection>(5, 5));
    return;
  }
  std::unique_ptr<TCharTableCollection> tables;
  if (r.Ok()) {
    TMemoryStream s(bytes);
    tables = ReadTableStore(s);
  }
  if (!tables) {
    ConvertState.StoreDamaged = true;
    UseTables(std::make_unique<TCharTableCollection>(5, 5));
    const size_t damage = std::hash<std::string>()(ConvertState.StoreName + '\0' + bytes);
    if (ConvertState.ReportedDamage == damage) return;
    ConvertState.ReportedDamage = damage;
    MessageBoxF(mfError | mfOKButton, "Table file %s is damaged; it was not read.",
                ConvertState.StoreName.c_str());
    return;
  }
  ConvertState.ReportedDamage.reset();
  UseTables(std::move(tables));
}

void SaveTables() {
  if (!ConvertState.Tables) return;
  if (ConvertState.StoreName.empty()) ConvertState.StoreName = sys::ProgramDir() + "quarnpad.res";
  TMemoryStream s;
  s.Put(ConvertState.Tables.get());
  if (!s.Ok()) return;
  if (ConvertState.StoreDamaged) {
    // A damaged file is never overwritten: it may still be worth repairing.
    // What is not a plain file (a pipe, a device) is written where it is.
    if (sys::IsRegularFile(ConvertState.StoreName) &&
        !sys::RenameFile(ConvertState.StoreName, ConvertState.StoreName + ".bad"))
      return;
    ConvertState.StoreDamaged = false;
  }
  // Silent on failure; a store marked read-only is refused.
  (void)sys::WriteFileSafely(ConvertState.StoreName, {sys::TByteSpan(s.Bytes())});
}

void RegisterConvertTypes() {
  RegisterType(idCharTable, TCharTable::Build);
  RegisterType(idCharTableCollection, TCharTableCollection::Build);
}
