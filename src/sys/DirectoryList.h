// The entries of a directory, as a file dialog lists them.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace sys {

struct TDirEntry {
  std::string Name;
  bool IsDirectory = false;  // a link to a directory counts as one
  std::uint64_t Size = 0;
  std::time_t ModTime = 0;
};

// The entries of Dir sorted by name, without "." and ".."; false (and no entries) when
// the directory cannot be read. An entry that vanishes while it is read is left out.
bool ListDirectory(const std::string& dir, std::vector<TDirEntry>& entries);

}  // namespace sys
