// An open file read by the byte, closed when the object goes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "sys/FileResult.h"

namespace sys {

class TInputFile {
 public:
  TInputFile() = default;
  ~TInputFile();
  TInputFile(const TInputFile&) = delete;
  TInputFile& operator=(const TInputFile&) = delete;

  // Opens Name for reading; with ReadWrite the file must also be writable (the editor
  // refuses a text it could not save back). Failure: ReadError. A FIFO is never waited
  // for: it reads as what it holds at the moment (nothing, without a writer).
  TFileResult Open(const std::string& name, bool readWrite = false);
  void Close();
  bool IsOpen() const { return Fd >= 0; }

  // Size of the open file in bytes; 0 when it is not open or cannot be asked.
  std::uint64_t Size() const;

  // Reads up to Capacity bytes into Buffer, stopping early only at the end of the file;
  // BytesRead tells how many arrived.
  TFileResult Read(void* buffer, std::size_t capacity, std::size_t& bytesRead);

 private:
  int Fd = -1;
};

}  // namespace sys
