/*
 * Reads and writes the three 32-bit numbers that open a stored collection, and rejects impossible
 * values before a loader acts on them.
 */
#include "tv/objects/Collection.h"

bool LoadCollectionHeader(TStream& s, int& count, int& limit, int& delta) {
  count = s.ReadInt32();
  limit = s.ReadInt32();
  delta = s.ReadInt32();
  if (!s.Ok()) return false;
  if (count < 0 || limit < 0 || delta < 0) {
    s.Error(stReadError, count);
    return false;
  }
  return s.CheckRemaining(static_cast<uint64_t>(count));
}

void StoreCollectionHeader(TStream& s, int count, int limit, int delta) {
  s.WriteInt32(count);
  s.WriteInt32(limit);
  s.WriteInt32(delta);
}
