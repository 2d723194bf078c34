/*
 * Treats the shared history block as raw bytes, with HistoryUsed marking the end of the valid
 * part. Positions are found by stepping from record to record, so one wrong length byte would
 * derail everything behind it; SetHistoryBytes therefore checks bytes before they enter the block.
 * FindRecord is the common walk for adding, counting and fetching. All lists share the space, so a
 * new entry in one can push out entries of another.
 */
#include "tv/dialogs/HistoryBlock.h"

#include <array>
#include <cstring>

#include "tv/objects/Stream.h"

namespace {

constexpr size_t RecordOverhead = 6;  // id, length byte, length byte again

uint32_t IdAt(size_t pos) {
  uint32_t id = 0;
  // Assembled byte by byte, since a record can start at any offset: the bytes 02 01 00 00 give
  // 258.
  for (int i = 3; i >= 0; --i)
    id = (id << 8) | static_cast<uint8_t>(Framework.HistoryBlock[pos + static_cast<size_t>(i)]);
  return id;
}

// The cast to unsigned matters for lengths above 127, which a signed char would turn negative.
size_t LengthAt(size_t pos) { return static_cast<uint8_t>(Framework.HistoryBlock[pos + 4]); }
size_t RecordSize(size_t pos) { return LengthAt(pos) + RecordOverhead; }
// The view points into the block and goes stale as soon as records move.
std::string_view EntryAt(size_t pos) {
  return {Framework.HistoryBlock.data() + pos + 5, LengthAt(pos)};
}

// Calls f(pos) for each record of list id, newest first, until f returns true.
template <class F>
size_t FindRecord(uint32_t id, F f) {
  // Records of other lists are stepped over without calling f. SIZE_MAX means that no record was
  // accepted.
  for (size_t pos = 0; pos < Framework.HistoryUsed; pos += RecordSize(pos))
    if (IdAt(pos) == id && f(pos)) return pos;
  return SIZE_MAX;
}

void RemoveRecord(size_t pos) {
  size_t size = RecordSize(pos);
  std::memmove(Framework.HistoryBlock.data() + pos, Framework.HistoryBlock.data() + pos + size,
               Framework.HistoryUsed - pos - size);
  Framework.HistoryUsed -= size;
}

// Start of the last (oldest) record, found from the length byte at the end.
size_t LastRecord() {
  // Needs a block that is not empty. With 20 bytes used and a last byte of 3, the record starts at
  // 20 - 3 - 6 = 11.
  size_t len = static_cast<uint8_t>(Framework.HistoryBlock[Framework.HistoryUsed - 1]);
  return Framework.HistoryUsed - len - RecordOverhead;
}

bool Consistent(std::string_view bytes) {
  size_t pos = 0;
  while (pos < bytes.size()) {
    // Each size check comes before the read it protects: first the fixed part, then the characters
    // with the closing length byte.
    if (bytes.size() - pos < RecordOverhead) return false;
    size_t len = static_cast<uint8_t>(bytes[pos + 4]);
    if (bytes.size() - pos < len + RecordOverhead) return false;
    if (static_cast<uint8_t>(bytes[pos + 5 + len]) != len) return false;
    pos += len + RecordOverhead;
  }
  return true;
}

}  // namespace

void HistoryAdd(uint32_t id, std::string_view entry) {
  if (entry.empty()) return;
  if (entry.size() > 255) entry = entry.substr(0, 255);
  std::string copy(entry);  // entry may point into the block itself
  size_t old = FindRecord(id, [&](size_t pos) { return EntryAt(pos) == copy; });
  // Done before making room, so the old copy's bytes count as free and no other record is dropped
  // needlessly.
  if (old != SIZE_MAX) RemoveRecord(old);
  size_t size = copy.size() + RecordOverhead;
  // Lowering HistoryUsed is enough to drop a record. The entry "abc" needs 9 bytes, and records go
  // from the end until that many fit.
  while (Framework.HistoryUsed + size > HistoryBlockSize && Framework.HistoryUsed > 0)
    Framework.HistoryUsed = LastRecord();
  // Source and destination overlap, hence memmove; the gap at the front then takes the new record.
  std::memmove(Framework.HistoryBlock.data() + size, Framework.HistoryBlock.data(),
               Framework.HistoryUsed);
  for (size_t i = 0; i < 4; ++i)
    Framework.HistoryBlock[i] = static_cast<char>((id >> (8 * i)) & 0xFF);
  Framework.HistoryBlock[4] = static_cast<char>(copy.size());
  std::memcpy(Framework.HistoryBlock.data() + 5, copy.data(), copy.size());
  Framework.HistoryBlock[5 + copy.size()] = static_cast<char>(copy.size());
  Framework.HistoryUsed += size;
}

int HistoryCount(uint32_t id) {
  int n = 0;
  FindRecord(id, [&](size_t) {
    ++n;
    // Never accepting a record makes the walk visit the whole list.
    return false;
  });
  return n;
}

std::string HistoryStr(uint32_t id, int index) {
  if (index < 0) return {};
  int n = 0;
  // Counts matches as it goes: for index 2 the first two records are refused and the third
  // accepted.
  size_t pos = FindRecord(id, [&](size_t) { return n++ == index; });
  return pos == SIZE_MAX ? std::string() : std::string(EntryAt(pos));
}

void ClearHistory() { Framework.HistoryUsed = 0; }

std::string_view HistoryBytes() { return {Framework.HistoryBlock.data(), Framework.HistoryUsed}; }

bool SetHistoryBytes(std::string_view bytes) {
  // Emptied first, so a refusal below leaves no old records behind.
  Framework.HistoryUsed = 0;
  if (bytes.size() > HistoryBlockSize || !Consistent(bytes)) return false;
  std::memcpy(Framework.HistoryBlock.data(), bytes.data(), bytes.size());
  Framework.HistoryUsed = bytes.size();
  return true;
}

void StoreHistory(TStream& s) {
  s.Write32(static_cast<uint32_t>(Framework.HistoryUsed));
  s.Write(Framework.HistoryBlock.data(), Framework.HistoryUsed);
}

void LoadHistory(TStream& s) {
  ClearHistory();
  uint32_t size = s.Read32();
  // Checked before the buffer is allocated, so a damaged size cannot demand a huge one.
  if (size > HistoryBlockSize || !s.CheckRemaining(size)) {
    s.Error(stReadError);
    return;
  }
  std::string bytes(size, '\0');
  s.Read(bytes.data(), size);
  // After a failed read the block stays empty, as cleared above.
  if (!s.Ok()) return;
  if (!SetHistoryBytes(bytes)) s.Error(stReadError);
}
