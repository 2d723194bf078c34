/*
 * Copies bytes to and from one block in memory, with a single position shared by reading and
 * writing.
 */
#include "tv/objects/MemoryStream.h"

#include <algorithm>
#include <cstring>

void TMemoryStream::Seek(int64_t pos) {
  if (pos < 0 || pos > GetSize()) {
    Error(stError, static_cast<int32_t>(std::clamp<int64_t>(pos, INT32_MIN, INT32_MAX)));
    return;
  }
  Pos = static_cast<size_t>(pos);
}

size_t TMemoryStream::ReadBytes(void* buf, size_t count) {
  // Pos never exceeds the size of Data, so this subtraction cannot wrap; at the end it gives 0.
  size_t n = std::min(count, Data.size() - Pos);
  std::memcpy(buf, Data.data() + Pos, n);
  Pos += n;
  return n;
}

bool TMemoryStream::WriteBytes(const void* buf, size_t count) {
  if (Pos + count > Data.size()) Data.resize(Pos + count);
  std::memcpy(Data.data() + Pos, buf, count);
  Pos += count;
  return true;
}
