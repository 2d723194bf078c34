#include "sys/EmergencyCopy.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "sys/Paths.h"
#include "sys/WriteFault.h"

namespace sys {

namespace {

constexpr int MaxNumber = 9999;
constexpr std::string_view Suffix = ".SAV";

enum class TCreated { Written, Taken, Failed };

TCreated CreateCopy(const std::string& name, std::span<const TByteSpan> bytes) {
  // O_EXCL never follows a link: a link under the name counts as taken.
  int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return errno == EEXIST ? TCreated::Taken : TCreated::Failed;
  int error = 0;
  for (const TByteSpan& run : bytes) {
    error = WriteAll(fd, run.Data, run.Size);
    if (error != 0) break;
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0) return TCreated::Written;
  ::unlink(name.c_str());  // a cut copy would pass for the text
  return TCreated::Failed;
}

// The first name of `nameOf(first)`, `nameOf(first + 1)`, ... that is free,
// with the copy written there; empty when none could be written.
template <typename NameOf>
std::string FirstFreeCopy(int first, NameOf nameOf, std::span<const TByteSpan> bytes) {
  for (int n = first; n <= MaxNumber; ++n) {
    std::string name = nameOf(n);
    switch (CreateCopy(name, bytes)) {
      case TCreated::Written:
        return name;
      case TCreated::Failed:
        return {};
      case TCreated::Taken:
        break;
    }
  }
  return {};
}

// "Base.SAV", then "Base.1.SAV", "Base.2.SAV", ...
std::string CopyIn(const std::string& base, std::span<const TByteSpan> bytes) {
  return FirstFreeCopy(
      0,
      [&](int n) { return base + (n == 0 ? "" : "." + std::to_string(n)) + std::string(Suffix); },
      bytes);
}

// "UNTITLED1.SAV", "UNTITLED2.SAV", ... in Dir: the first free number.
std::string UntitledCopy(const std::string& dir, std::span<const TByteSpan> bytes) {
  return FirstFreeCopy(
      1, [&](int n) { return dir + "UNTITLED" + std::to_string(n) + std::string(Suffix); }, bytes);
}

bool EndsWith(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string> Matching(const std::string& dir,
                                  bool (*match)(std::string_view, std::string_view),
                                  std::string_view base) {
  std::vector<std::string> found;
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return found;
  while (dirent* e = ::readdir(d)) {
    std::string_view name = e->d_name;
    if (!match(name, base)) continue;
    struct stat st {};
    std::string path = dir + std::string(name);
    // Only plain files are copies: this program never makes a link.
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) found.push_back(path);
  }
  ::closedir(d);
  std::sort(found.begin(), found.end());
  return found;
}

// "Base.SAV" or "Base.N.SAV".
bool IsCopyOf(std::string_view name, std::string_view base) {
  if (name.size() < base.size() + Suffix.size() || name.substr(0, base.size()) != base ||
      !EndsWith(name, Suffix))
    return false;
  std::string_view middle = name.substr(base.size(), name.size() - base.size() - Suffix.size());
  return middle.empty() || (middle[0] == '.' && AllDigits(middle.substr(1)));
}

bool IsAnyCopy(std::string_view name, std::string_view) {
  return name.size() > Suffix.size() && EndsWith(name, Suffix);
}

}  // namespace

std::string WriteEmergencyCopy(const std::string& fileName, const std::string& settingsDir,
                               std::span<const TByteSpan> bytes) {
  try {
    if (fileName.empty()) return UntitledCopy(settingsDir, bytes);
    if (std::string beside = CopyIn(fileName, bytes); !beside.empty()) return beside;
    if (settingsDir.empty()) return {};
    if (std::string home = CopyIn(settingsDir + FileNameOf(fileName), bytes); !home.empty())
      return home;
    // A name with no room left for the suffix: the text is kept all the same.
    return UntitledCopy(settingsDir, bytes);
  } catch (...) {
    return {};
  }
}

std::vector<std::string> EmergencyCopiesOf(const std::string& fileName) {
  if (fileName.empty()) return {};
  return Matching(DirectoryOf(fileName), IsCopyOf, FileNameOf(fileName));
}

std::vector<std::string> EmergencyCopiesIn(const std::string& dir) {
  return Matching(dir, IsAnyCopy, {});
}

}  // namespace sys
