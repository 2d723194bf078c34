// The table store: every character table of the user, kept together in
// quarnpad.res in the settings directory as one stored TCharTableCollection.
// The file is read whole when the table list or the chart editor needs it
// and written back whole (through a temporary file, so it is never torn).
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "convert/CharTableCollection.h"
#include "convert/ConvertState.h"

class TStream;

// Reads the store into CharTables and sets NoTables. A missing or
// unreadable file is an empty store; a file that holds no readable table
// collection is reported (once, and again only when it has changed) and
// read as an empty store, and it is kept as "quarnpad.res.bad" at the next
// save instead of being lost.
void LoadTables();
// Writes CharTables to the store. A failure is silent: the tables in memory
// keep their change.
void SaveTables();

// The collection stored in `s`, or nullptr when the bytes are not a whole,
// readable table collection (the stream's status then tells why).
std::unique_ptr<TCharTableCollection> ReadTableStore(TStream& s);

// Registers TCharTable (6000) and TCharTableCollection (6001).
void RegisterConvertTypes();
