/*
 * Loads files through a TInputFile local to each call, so the descriptor is closed on every way
 * out. Both ReadWholeFile forms share ReadAllInto, which takes the reported size as a first guess
 * and reads on until the end.
 */
#include "sys/ReadFile.h"

#include <cerrno>
#include <new>
#include <stdexcept>

#include "sys/InputFile.h"

namespace sys {

namespace {

template <typename Container>
TFileResult ReadAllInto(const std::string& name, Container& contents, std::uint64_t maxSize) {
  contents.clear();
  TInputFile file;
  if (TFileResult opened = file.Open(name); !opened) return opened;
  std::uint64_t size = file.Size();
  if (size > maxSize) return TFileResult::Failure(TFileStatus::TooLarge, EFBIG);
  try {
    // Read the reported size, then on until the end: the file may have grown, or
    // report no size at all.
    std::size_t want = static_cast<std::size_t>(size) + 1;
    // The one byte extra lets a first read that falls short prove the end: for 100 bytes it asks
    // for 101 and gets 100. A file reporting 0 fills its single byte and goes on in steps of
    // 65536.
    std::size_t used = 0;
    for (;;) {
      contents.resize(used + want);
      std::size_t got = 0;
      TFileResult read = file.Read(contents.data() + used, want, got);
      used += got;
      if (!read) {
        contents.clear();
        return read;
      }
      // Checked again on the bytes that really came, since the reported size may have been too
      // small.
      if (used > maxSize) {
        contents.clear();
        return TFileResult::Failure(TFileStatus::TooLarge, EFBIG);
      }
      if (got < want) break;
      want = 65536;
    }
    // Cuts off the room that was asked for but not filled.
    contents.resize(used);
  } catch (const std::bad_alloc&) {
    contents.clear();
    return TFileResult::Failure(TFileStatus::NoMemory, ENOMEM);
  } catch (const std::length_error&) {
    // resize throws this, not bad_alloc, for a size beyond the container's maximum.
    contents.clear();
    return TFileResult::Failure(TFileStatus::NoMemory, ENOMEM);
  }
  return TFileResult::Success();
}

}  // namespace

TFileResult FileSize(const std::string& name, std::uint64_t& size) {
  size = 0;
  TInputFile file;
  if (TFileResult opened = file.Open(name); !opened) return opened;
  size = file.Size();
  return TFileResult::Success();
}

TFileResult ReadFileInto(const std::string& name, void* buffer, std::size_t capacity,
                         std::size_t& bytesRead) {
  bytesRead = 0;
  TInputFile file;
  if (TFileResult opened = file.Open(name); !opened) return opened;
  // A file longer than Capacity is cut there and still counts as success.
  return file.Read(buffer, capacity, bytesRead);
}

TFileResult ReadWholeFile(const std::string& name, std::string& contents, std::uint64_t maxSize) {
  return ReadAllInto(name, contents, maxSize);
}

TFileResult ReadWholeFile(const std::string& name, std::vector<char>& contents,
                          std::uint64_t maxSize) {
  return ReadAllInto(name, contents, maxSize);
}

}  // namespace sys
