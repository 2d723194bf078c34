// An open file read by the byte, closed when the object goes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "sys/FileAttributes.h"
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

  // What the open file was when it was opened (asked once, at Open): its size in
  // bytes (0 when it is not open), its identity, whether it is a plain file, and
  // whether its owner lacks write permission (the read-only attribute).
  std::uint64_t Size() const;
  const TFileIdentity& Identity() const { return Opened; }
  bool IsRegular() const { return IsOpen() && Regular; }
  bool IsReadOnly() const { return IsOpen() && ReadOnly; }

  // Reads up to Capacity bytes into Buffer, stopping early only at the end of the file;
  // BytesRead tells how many arrived.
  TFileResult Read(void* buffer, std::size_t capacity, std::size_t& bytesRead);

 private:
  int Fd = -1;
  TFileIdentity Opened;
  bool Regular = false;
  bool ReadOnly = false;
};

}  // namespace sys
