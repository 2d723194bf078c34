// Whole-file reading for loaders: the size first, then the bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "sys/FileResult.h"

namespace sys {

inline constexpr std::uint64_t NoSizeLimit = std::numeric_limits<std::uint64_t>::max();

// Size of the file Name in bytes. Failure: ReadError (missing, unreadable, a directory).
TFileResult FileSize(const std::string& name, std::uint64_t& size);

// Reads up to Capacity bytes of Name into Buffer; BytesRead tells how many arrived.
TFileResult ReadFileInto(const std::string& name, void* buffer, std::size_t capacity,
                         std::size_t& bytesRead);

// Reads the whole of Name, however its size is reported (files under /proc say 0).
// A file longer than MaxSize gives TooLarge; Contents is then empty.
TFileResult ReadWholeFile(const std::string& name, std::string& contents,
                          std::uint64_t maxSize = NoSizeLimit);
TFileResult ReadWholeFile(const std::string& name, std::vector<char>& contents,
                          std::uint64_t maxSize = NoSizeLimit);

}  // namespace sys
