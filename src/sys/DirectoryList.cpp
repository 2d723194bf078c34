/*
 * Lists a directory, using the system's bytes for file calls and converted names in the entries
 * handed back.
 */
#include "sys/DirectoryList.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "sys/SystemNames.h"

namespace sys {

bool ListDirectory(const std::string& dir, std::vector<TDirEntry>& entries) {
  entries.clear();
  const std::string bytes = NameToSystem(dir);
  DIR* handle = ::opendir(bytes.empty() ? "." : bytes.c_str());
  if (handle == nullptr) return false;
  try {
    std::string prefix = bytes;
    // "a/b" becomes "a/b/", while an empty prefix stays empty and leaves the paths relative to the
    // current directory.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    while (const dirent* item = ::readdir(handle)) {
      std::string name = item->d_name;
      if (name == "." || name == "..") continue;
      struct stat st {};
      std::string path = prefix + name;
      // stat follows links; for a link whose target is missing, lstat describes the link itself,
      // so it is still listed, though not as a directory.
      if (::stat(path.c_str(), &st) != 0 && ::lstat(path.c_str(), &st) != 0) continue;
      TDirEntry entry;
      entry.Name = EntryNameFromSystem(bytes, name);
      entry.IsDirectory = S_ISDIR(st.st_mode);
      // A negative size would turn into a huge number when made unsigned.
      entry.Size = st.st_size > 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
      entry.ModTime = st.st_mtime;
      entries.push_back(std::move(entry));
    }
    ::closedir(handle);
  } catch (...) {
    ::closedir(handle);
    // Drops the entries read so far, so that failure never hands back a partial list.
    entries.clear();
    return false;
  }
  // Compares plain bytes, so "B" comes before "a".
  std::sort(entries.begin(), entries.end(),
            [](const TDirEntry& a, const TDirEntry& b) { return a.Name < b.Name; });
  return true;
}

}  // namespace sys
