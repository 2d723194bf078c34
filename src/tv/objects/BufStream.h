// TBufStream: a stream on a file, read and written through a buffer.
//
// The buffer is written out by Flush, Close and the destructor. A program
// that must know whether everything reached the file calls Flush (or Close)
// and tests Status before the stream goes away.
#pragma once
#include <string>
#include <vector>

#include "tv/objects/Stream.h"

// Open modes.
constexpr int stCreate = 0x3C00;     // a new, empty file (an existing one is replaced)
constexpr int stOpenRead = 0x3D00;   // an existing file, read only
constexpr int stOpenWrite = 0x3D01;  // an existing file, write only
constexpr int stOpen = 0x3D02;       // an existing file, read and write

class TBufStream : public TStream {
 public:
  // A failed open sets stInitError with errno as ErrorInfo.
  TBufStream(const std::string& fileName, int mode, size_t bufSize = 1024);
  ~TBufStream() override;

  int64_t GetPos() override { return Pos; }
  int64_t GetSize() override;
  void Seek(int64_t pos) override;
  void Truncate() override;
  void Flush() override;
  // Flushes and closes the file; later reads and writes fail.
  void Close();

 protected:
  size_t ReadBytes(void* buf, size_t count) override;
  bool WriteBytes(const void* buf, size_t count) override;

 private:
  bool FlushBuffer();

  int Fd = -1;
  bool CanWrite = false;
  std::vector<unsigned char> Buffer;
  // The buffer holds the file's bytes from BufStart on, BufLen of them;
  // when Dirty they still have to be written there.
  int64_t BufStart = 0;
  size_t BufLen = 0;
  bool Dirty = false;
  int64_t Pos = 0;
  int64_t FileSize = 0;
};
