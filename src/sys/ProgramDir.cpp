#include "sys/ProgramDir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "sys/FileAttributes.h"
#include "sys/Paths.h"

namespace sys {

namespace {

std::string WithSlash(std::string dir) {
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

std::string ExecutableDir() {
  std::vector<char> buffer(4096);
  ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (n <= 0) return std::string();
  return DirectoryOf(std::string(buffer.data(), static_cast<std::size_t>(n)));
}

}  // namespace

std::string ChooseProgramDir(const char* quarnpadHome, const std::string& executableDir,
                             bool executableDirWritable, const char* xdgConfigHome,
                             const std::string& homeDir) {
  // Made absolute at once: the program may change its current directory later.
  if (quarnpadHome != nullptr && quarnpadHome[0] != '\0') return WithSlash(FullPath(quarnpadHome));
  if (!executableDir.empty() && executableDirWritable) return WithSlash(executableDir);
  if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/') {
    return WithSlash(xdgConfigHome) + "quarnpad/";
  }
  return WithSlash(homeDir) + ".config/quarnpad/";
}

bool MakeDirectories(const std::string& dir) {
  if (dir.empty()) return false;
  for (std::size_t slash = dir.find('/', 1);; slash = dir.find('/', slash + 1)) {
    std::string prefix = dir.substr(0, slash);
    if (!prefix.empty() && !IsDirectory(prefix)) ::mkdir(prefix.c_str(), 0755);
    if (slash == std::string::npos) break;
  }
  return IsDirectory(dir);
}

std::string ProgramDir() {
  try {
    std::string exeDir = ExecutableDir();
    bool writable = !exeDir.empty() && ::access(exeDir.c_str(), W_OK) == 0;
    std::string dir = ChooseProgramDir(std::getenv("QUARNPAD_HOME"), exeDir, writable,
                                       std::getenv("XDG_CONFIG_HOME"), HomeDirectory());
    MakeDirectories(dir);
    return dir;
  } catch (...) {
    return "./";
  }
}

}  // namespace sys
