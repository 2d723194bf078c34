// What the character tables and the conversion keep for the whole run: the
// table store in memory, the map last chosen, and how windows are opened.
// Reset() brings it back, and the editors' state below, to how a new program
// finds them.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "convert/CharTableCollection.h"

class TTextEditWindow;

// Opens an edit window on a file (hidden unless `visible`), inserted into
// the desktop; nullptr when it was refused.
using TOpenEditorHook = std::function<TTextEditWindow*(const std::string& fileName, bool visible)>;

struct TConvertState {
  // The tables in memory; nullptr until the store is first read. Shared, so
  // that a list showing them outlives their replacement by a new read.
  std::shared_ptr<TCharTableCollection> Tables;
  // Full path of the store: the settings directory (sys::ProgramDir)
  // followed by "quarnpad.res".
  std::string StoreName;
  // True when the last read found no table; drives the table commands.
  bool NoTables = false;
  // The store file was found damaged by the last read; the next save keeps it.
  bool StoreDamaged = false;
  // The damaged file last reported (its name and bytes), so that reading it
  // again, as the chart's save question does, says nothing more.
  std::optional<size_t> ReportedDamage;
  // The map of the table last chosen for a conversion.
  uint8_t Table[256] = {};
  TOpenEditorHook OpenEditor;

  void Reset();
};

extern TConvertState ConvertState;
