#include "sys/ShippedFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include "sys/FileAttributes.h"
#include "sys/Paths.h"
#include "sys/ReadFile.h"
#include "sys/SafeWriter.h"
#include "sys/SystemNames.h"

// Both given by the build as absolute directories ending with "/".
#ifndef QUARNPAD_DATA_DIR
#define QUARNPAD_DATA_DIR "/usr/local/share/quarnpad/"
#endif
#ifndef QUARNPAD_BUILD_DATA_DIR
#define QUARNPAD_BUILD_DATA_DIR ""
#endif

namespace sys {

namespace {

// What a new settings directory starts with: the character tables.
constexpr const char* kStartingSettings[] = {"quarnpad.res"};

// Far above any table store; a larger file is not ours.
constexpr std::uint64_t kMaxShippedSize = 64u << 20;

std::string ExecutableDir() {
  std::string buffer(4096, '\0');
  ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (n <= 0) return std::string();
  buffer.resize(static_cast<std::size_t>(n));
  return DirectoryOf(NameFromSystem(buffer));
}

}  // namespace

std::vector<std::string> ShippedDataDirs() {
  std::vector<std::string> dirs;
  if (std::string exe = ExecutableDir(); !exe.empty())
    dirs.push_back(FullPath(exe + "../share/quarnpad/"));
  for (const char* dir : {QUARNPAD_DATA_DIR, QUARNPAD_BUILD_DATA_DIR}) {
    if (dir[0] == '/') dirs.push_back(NameFromSystem(dir));
  }
  return dirs;
}

std::string FindShippedFile(const std::string& name) {
  for (const std::string& dir : ShippedDataDirs()) {
    if (IsRegularFile(dir + name)) return dir + name;
  }
  return std::string();
}

void CopyShippedSettings(const std::string& dir) {
  for (const char* name : kStartingSettings) {
    std::string from = FindShippedFile(name);
    if (from.empty() || FileExists(dir + name)) continue;
    std::string bytes;
    if (!ReadWholeFile(from, bytes, kMaxShippedSize)) continue;
    (void)WriteFileSafely(dir + name, {TByteSpan(bytes)});
  }
}

}  // namespace sys
