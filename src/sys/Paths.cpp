/*
 * Cleans up path strings by splitting them at slashes; only the functions for the current and home
 * directories call the system. Both FullPath forms end in the two-argument one, which returns an
 * already clean path at once and otherwise rebuilds it from its parts. No symbolic link is looked
 * up, so ".." after a link may lead elsewhere than the kernel would go.
 */
#include "sys/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "sys/SystemNames.h"

namespace sys {

namespace {

std::string WithSlash(std::string dir) {
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

}  // namespace

std::string FullPath(const std::string& name) {
  // An absolute name needs no directory, which saves the getcwd call.
  if (name.empty() || name[0] == '/') return FullPath(name, std::string());
  return FullPath(name, CurrentDirectory());
}

namespace {
// Whether an absolute path has no "." or ".." part and no "/" twice: it is
// then its own full path, as a path the program made itself always is.
bool IsFullPath(const std::string& path) {
  if (path.empty() || path[0] != '/') return false;
  for (std::size_t start = 1; start < path.size();) {
    std::size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    const std::size_t length = slash - start;
    // Comparing with the first length characters of ".." tests for "." at length 1 and for ".." at
    // length 2. A trailing slash passes, as the loop ends before an empty last part.
    if (length == 0 || (length <= 2 && path.compare(start, length, "..", length) == 0))
      return false;
    start = slash + 1;
  }
  return true;
}
}  // namespace

std::string FullPath(const std::string& name, const std::string& directory) {
  if (name.empty()) return name;
  std::string path = name[0] == '/' ? name : directory + name;
  if (IsFullPath(path)) return path;
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    std::string part = path.substr(start, slash - start);
    if (part == "..") {
      // At the root there is nothing left to drop, so "/../a" becomes "/a".
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = slash + 1;
  }
  std::string result;
  for (const std::string& part : parts) result += "/" + part;
  // A last "." or ".." names a directory too: "/a/b/.." leaves the part "a" and gives "/a/".
  const bool endsAsDirectory =
      path.back() == '/' || FileNameOf(path) == "." || FileNameOf(path) == "..";
  if (result.empty() || endsAsDirectory) result += '/';
  return result;
}

std::string DirectoryOf(const std::string& name) {
  std::size_t slash = name.rfind('/');
  return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

std::string FileNameOf(const std::string& name) {
  std::size_t slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

std::string ReplaceExtension(const std::string& name, const std::string& extension) {
  std::size_t base = name.rfind('/');
  base = base == std::string::npos ? 0 : base + 1;
  std::size_t dot = name.rfind('.');
  // A dot before base belongs to a directory: in "/a.d/b" dot is 2 and base 5, so the extension is
  // appended.
  if (dot == std::string::npos || dot <= base) return name + extension;
  return name.substr(0, dot) + extension;
}

std::string CurrentDirectory() {
  std::vector<char> buffer(4096);
  for (;;) {
    if (::getcwd(buffer.data(), buffer.size()) != nullptr)
      return WithSlash(NameFromSystem(buffer.data()));
    // ERANGE means the buffer is too short; it doubles from 4096 bytes up to 2 MiB before giving
    // up.
    if (errno != ERANGE || buffer.size() > (1u << 20)) return "/";
    buffer.resize(buffer.size() * 2);
  }
}

bool ChangeDirectory(const std::string& dir) {
  return !dir.empty() && ::chdir(NameToSystem(dir).c_str()) == 0;
}

std::string HomeDirectory() {
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
    return WithSlash(NameFromSystem(home));
  }
  if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir) {
    return WithSlash(NameFromSystem(entry->pw_dir));
  }
  return "/";
}

}  // namespace sys
