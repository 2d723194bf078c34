// TMemoryStream: a stream over a growable block of bytes in memory; tests
// write into it and loaders read objects from bytes with it.
#pragma once
#include <string>
#include <string_view>

#include "tv/objects/Stream.h"

class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  // Starts at position 0 over a copy of `bytes`.
  explicit TMemoryStream(std::string_view bytes) : Data(bytes) {}

  const std::string& Bytes() const { return Data; }

  int64_t GetPos() override { return static_cast<int64_t>(Pos); }
  int64_t GetSize() override { return static_cast<int64_t>(Data.size()); }
  void Seek(int64_t pos) override;
  void Truncate() override { Data.resize(Pos); }

 protected:
  size_t ReadBytes(void* buf, size_t count) override;
  bool WriteBytes(const void* buf, size_t count) override;

 private:
  std::string Data;
  size_t Pos = 0;
};
