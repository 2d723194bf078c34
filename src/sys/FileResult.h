// The outcome of a file operation: what failed and the errno that said so.
#pragma once

#include <cstddef>
#include <string_view>

namespace sys {

enum class TFileStatus {
  Ok,
  ReadError,    // could not open for reading, or a read failed
  CreateError,  // could not create or open the file for writing
  WriteError,   // the file was opened, but writing, flushing or closing it failed
  TooLarge,     // the file is larger than the caller allowed
  NoMemory,     // no memory for the contents
  Refused,      // the owner's write bit is off, or the user answered No: nothing was written
};

struct TFileResult {
  TFileStatus Status = TFileStatus::Ok;
  int Errno = 0;

  bool Ok() const { return Status == TFileStatus::Ok; }
  explicit operator bool() const { return Ok(); }

  static TFileResult Success() { return {}; }
  static TFileResult Failure(TFileStatus status, int error) { return {status, error}; }
};

// A run of bytes to be written; texts arrive as several runs (before and after the gap).
struct TByteSpan {
  const void* Data = nullptr;
  std::size_t Size = 0;

  TByteSpan() = default;
  TByteSpan(const void* data, std::size_t size) : Data(data), Size(size) {}
  TByteSpan(std::string_view text) : Data(text.data()), Size(text.size()) {}
};

}  // namespace sys
