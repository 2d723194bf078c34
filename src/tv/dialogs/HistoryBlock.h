// The history lists of all input lines, kept together in one block of at
// most HistoryBlockSize bytes, newest record first.
//
// A record is the list id (32 bits, little-endian), the entry as a length
// byte and its characters, and the length byte once more, so the block can
// be walked from either end. When a new entry does not fit, the oldest
// records (at the end) are dropped; an entry already in its list moves to
// the front instead of being added twice.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "tv/FrameworkState.h"

class TStream;

// Adds `entry` (empty entries are ignored; longer than 255 bytes is cut) to list `id`.
void HistoryAdd(uint32_t id, std::string_view entry);
int HistoryCount(uint32_t id);
// Entry `index` of list `id`, 0 the newest; empty when there is none.
std::string HistoryStr(uint32_t id, int index);
void ClearHistory();

// The used bytes of the block, as they are stored.
std::string_view HistoryBytes();
// Replaces the block by `bytes`; false (and the block empty) when they are
// longer than the block or do not form whole, consistent records.
bool SetHistoryBytes(std::string_view bytes);

// The stored form: the used size K (32 bits), then the K bytes.
void StoreHistory(TStream& s);
// Reads the stored form. A size above the block or damaged records leave
// the block empty and set the stream's error.
void LoadHistory(TStream& s);
