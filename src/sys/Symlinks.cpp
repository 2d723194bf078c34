/*
 * Follows a chain of symbolic links one hop at a time with lstat and readlink, so that a missing
 * final target still yields its path.
 */
#include "sys/Symlinks.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "sys/SystemNames.h"

namespace sys {

namespace {

constexpr int MaxLinks = 40;

bool ReadLink(const std::string& path, std::string& target) {
  std::vector<char> buffer(256);
  for (;;) {
    ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
    if (n < 0) return false;
    // A completely filled buffer may hold a cut-off target, so only a shorter result counts;
    // otherwise the size doubles, up to 65536.
    if (static_cast<std::size_t>(n) < buffer.size()) {
      target.assign(buffer.data(), static_cast<std::size_t>(n));
      return true;
    }
    if (buffer.size() >= 65536) return false;
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace

std::string ResolveSymlinks(const std::string& name) {
  // The chain is followed in the system's bytes; only its end is converted back.
  std::string path = NameToSystem(name);
  // Hop 40 only checks where the fortieth link led.
  for (int hop = 0; hop <= MaxLinks; ++hop) {
    struct stat st {};
    if (path.empty() || ::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
      return hop == 0 ? name : NameFromSystem(path);
    std::string target;
    if (!ReadLink(path, target) || target.empty()) return hop == 0 ? name : NameFromSystem(path);
    if (target[0] != '/') {
      std::size_t slash = path.rfind('/');
      // Link a/b with target c becomes a/c.
      if (slash != std::string::npos) target.insert(0, path, 0, slash + 1);
    }
    path = target;
  }
  return name;
}

}  // namespace sys
