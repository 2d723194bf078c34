#include "convert/TableStore.h"

#include <functional>
#include <optional>
#include <vector>

#include "sys/FileAttributes.h"
#include "sys/FileOps.h"
#include "sys/ProgramDir.h"
#include "sys/ReadFile.h"
#include "sys/SafeWriter.h"
#include "tv/dialogs/MessageBox.h"
#include "tv/objects/MemoryStream.h"
#include "tv/objects/TypeRegistry.h"

std::unique_ptr<TCharTableCollection> CharTables;
std::string TableStoreName;
bool NoTables = false;

namespace {
// A store is 17 + 286 bytes a table; anything near this size is not one.
constexpr uint64_t MaxStoreSize = 64u << 20;

// The collections reads have replaced, alive until ReleaseRetiredTables.
std::vector<std::unique_ptr<TCharTableCollection>> RetiredTables;
// The store file was found damaged by the last read; the next save keeps it.
bool StoreDamaged = false;
// The damaged file last reported (its name and bytes), so that reading it
// again, as the chart's save question does, says nothing more.
std::optional<size_t> ReportedDamage;

void UseTables(std::unique_ptr<TCharTableCollection> tables) {
  if (CharTables) RetiredTables.push_back(std::move(CharTables));
  CharTables = std::move(tables);
  NoTables = CharTables->Count() < 1;
}
}  // namespace

std::unique_ptr<TCharTableCollection> ReadTableStore(TStream& s) {
  std::unique_ptr<TCharTableCollection> c = s.Get<TCharTableCollection>();
  if (!s.Ok()) return nullptr;
  if (!c) s.Error(stGetError);  // a stored empty object
  return c;
}

void LoadTables() {
  NoTables = false;
  TableStoreName = sys::ProgramDir() + "quarnpad.res";
  StoreDamaged = false;
  std::string bytes;
  sys::TFileResult r = sys::ReadWholeFile(TableStoreName, bytes, MaxStoreSize);
  if (r.Status == sys::TFileStatus::ReadError) {
    ReportedDamage.reset();
    UseTables(std::make_unique<TCharTableCollection>(5, 5));
    return;
  }
  std::unique_ptr<TCharTableCollection> tables;
  if (r.Ok()) {
    TMemoryStream s(bytes);
    tables = ReadTableStore(s);
  }
  if (!tables) {
    StoreDamaged = true;
    UseTables(std::make_unique<TCharTableCollection>(5, 5));
    const size_t damage = std::hash<std::string>()(TableStoreName + '\0' + bytes);
    if (ReportedDamage == damage) return;
    ReportedDamage = damage;
    MessageBoxF(mfError | mfOKButton, "Table file %s is damaged; it was not read.",
                TableStoreName.c_str());
    return;
  }
  ReportedDamage.reset();
  UseTables(std::move(tables));
}

void ReleaseRetiredTables() { RetiredTables.clear(); }

void SaveTables() {
  if (!CharTables) return;
  if (TableStoreName.empty()) TableStoreName = sys::ProgramDir() + "quarnpad.res";
  TMemoryStream s;
  s.Put(CharTables.get());
  if (!s.Ok()) return;
  if (StoreDamaged) {
    // A damaged file is never overwritten: it may still be worth repairing.
    // What is not a plain file (a pipe, a device) is written where it is.
    if (sys::IsRegularFile(TableStoreName) &&
        !sys::RenameFile(TableStoreName, TableStoreName + ".bad"))
      return;
    StoreDamaged = false;
  }
  // Silent on failure; a store marked read-only is refused.
  (void)sys::WriteFileSafely(TableStoreName, {sys::TByteSpan(s.Bytes())});
}

void RegisterConvertTypes() {
  RegisterType(idCharTable, TCharTable::Build);
  RegisterType(idCharTableCollection, TCharTableCollection::Build);
}
