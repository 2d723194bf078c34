#include "sys/EmergencyCopy.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <map>
#include <set>
#include <string_view>

#include "sys/Paths.h"
#include "sys/SystemNames.h"
#include "sys/WriteFault.h"

namespace sys {

namespace {

constexpr int MaxNumber = 9999;
constexpr std::string_view Suffix = ".SAV";

// A whole copy under a temporary name in Dir (a short one: the final name may be long),
// flushed; "" when none could be written there.
std::string WriteTemp(const std::string& dir, std::span<const TByteSpan> bytes) {
  std::string pattern = dir + ".quarnpad-copy.XXXXXX";
  int fd = ::mkostemp(pattern.data(), O_CLOEXEC);  // mode 0600, never through a link
  if (fd < 0) return {};
  int error = 0;
  for (const TByteSpan& run : bytes) {
    error = WriteAll(fd, run.Data, run.Size);
    if (error != 0) break;
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0) return pattern;
  ::unlink(pattern.c_str());
  return {};
}

enum class TPlaced { Placed, Taken, Failed };

// Gives the finished copy Temp the name Name unless something (a file, a link) holds it.
TPlaced PlaceCopy(const std::string& temp, const std::string& name) {
  if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0)
    return TPlaced::Placed;
  if (errno == EEXIST) return TPlaced::Taken;
  if (errno != EINVAL && errno != ENOSYS) return TPlaced::Failed;
  // A file system without the exclusive rename: a link is as exclusive.
  if (::link(temp.c_str(), name.c_str()) != 0)
    return errno == EEXIST ? TPlaced::Taken : TPlaced::Failed;
  ::unlink(temp.c_str());
  return TPlaced::Placed;
}

// The first name of `nameOf(first)`, `nameOf(first + 1)`, ... that is free, given to
// the copy Temp; empty when none could be given (Temp is then still there).
template <typename NameOf>
std::string FirstFreeName(const std::string& temp, int first, NameOf nameOf) {
  for (int n = first; n <= MaxNumber; ++n) {
    std::string name = nameOf(n);
    switch (PlaceCopy(temp, name)) {
      case TPlaced::Placed:
        return name;
      case TPlaced::Failed:
        return {};
      case TPlaced::Taken:
        break;
    }
  }
  return {};
}

// "Base.SAV", then "Base.1.SAV", "Base.2.SAV", ...
std::string NamedCopy(const std::string& temp, const std::string& base) {
  return FirstFreeName(temp, 0, [&](int n) {
    return base + (n == 0 ? "" : "." + std::to_string(n)) + std::string(Suffix);
  });
}

// "UNTITLED1.SAV", "UNTITLED2.SAV", ... in Dir: the first free number.
std::string UntitledCopy(const std::string& temp, const std::string& dir) {
  return FirstFreeName(
      temp, 1, [&](int n) { return dir + "UNTITLED" + std::to_string(n) + std::string(Suffix); });
}

// Removes the temporary copy unless it has been given its name.
class TTempCopy {
 public:
  explicit TTempCopy(std::string name) : Name(std::move(name)) {}
  ~TTempCopy() {
    if (!Name.empty() && !Kept) ::unlink(Name.c_str());
  }
  TTempCopy(const TTempCopy&) = delete;
  TTempCopy& operator=(const TTempCopy&) = delete;
  const std::string& operator*() const { return Name; }
  bool Written() const { return !Name.empty(); }
  std::string Keep(std::string placed) {
    Kept = !placed.empty();
    return placed;
  }

 private:
  std::string Name;
  bool Kept = false;
};

bool EndsWith(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

template <class TMatch>
std::vector<std::string> Matching(const std::string& dir, TMatch match, std::string_view base) {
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

constexpr const char* OriginAttribute = "user.quarnpad.file";
constexpr size_t MaxOriginName = 4096;

std::string NotedName(const std::string& copy) {
  std::string value(MaxOriginName, '\0');
  const ssize_t n =
      ::getxattr(NameToSystem(copy).c_str(), OriginAttribute, value.data(), value.size());
  if (n <= 0) return {};
  value.resize(static_cast<size_t>(n));
  // A note is a full name without a NUL; anything else is not ours.
  if (value[0] != '/' || value.find('\0') != std::string::npos) return {};
  return NameFromSystem(value);
}

bool IsAnyCopy(std::string_view name, std::string_view) {
  return name.size() > Suffix.size() && EndsWith(name, Suffix);
}

}  // namespace

std::string WriteEmergencyCopy(const std::string& fileName, const std::string& settingsDir,
                               std::span<const TByteSpan> bytes) {
  try {
    if (fileName.empty()) {
      TTempCopy temp(WriteTemp(settingsDir, bytes));
      return temp.Written() ? temp.Keep(UntitledCopy(*temp, settingsDir)) : std::string();
    }
    {
      TTempCopy beside(WriteTemp(DirectoryOf(fileName), bytes));
      if (beside.Written())
        if (std::string name = beside.Keep(NamedCopy(*beside, fileName)); !name.empty())
          return name;
    }
    if (settingsDir.empty()) return {};
    TTempCopy home(WriteTemp(settingsDir, bytes));
    if (!home.Written()) return {};
    if (std::string name = home.Keep(NamedCopy(*home, settingsDir + FileNameOf(fileName)));
        !name.empty())
      return name;
    // A name with no room left for the suffix: the text is kept all the same.
    return home.Keep(UntitledCopy(*home, settingsDir));
  } catch (...) {
    return {};
  }
}

std::vector<std::string> EmergencyCopiesOf(const std::string& fileName) {
  if (fileName.empty()) return {};
  return Matching(DirectoryOf(fileName), IsCopyOf, FileNameOf(fileName));
}

std::vector<std::string> EmergencyCopiesOf(const std::vector<std::string>& fileNames) {
  // Names of files by their directory: a thousand files of one directory
  // read it once, not a thousand times.
  std::map<std::string, std::set<std::string, std::less<>>> basesByDir;
  for (const std::string& fileName : fileNames)
    if (!fileName.empty()) basesByDir[DirectoryOf(fileName)].insert(FileNameOf(fileName));
  std::vector<std::string> found;
  for (const auto& entry : basesByDir) {
    const std::string& dir = entry.first;
    const std::set<std::string, std::less<>>& bases = entry.second;
    // "Base.SAV" or "Base.N.SAV": the base is the name without the suffix, or
    // without the number too.
    auto ofABase = [&bases](std::string_view name, std::string_view) {
      if (!IsAnyCopy(name, {})) return false;
      const std::string_view stem = name.substr(0, name.size() - Suffix.size());
      if (bases.count(stem)) return true;
      const size_t dot = stem.rfind('.');
      return dot != std::string_view::npos && AllDigits(stem.substr(dot + 1)) &&
             bases.count(stem.substr(0, dot));
    };
    for (std::string& name : Matching(dir, ofABase, {})) found.push_back(std::move(name));
  }
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

std::vector<std::string> EmergencyCopiesIn(const std::string& dir) {
  return Matching(dir, IsAnyCopy, {});
}

void RecordOriginalName(const std::string& copy, const std::string& original) {
  if (original.empty()) return;
  const std::string value = NameToSystem(original);
  (void)::setxattr(NameToSystem(copy).c_str(), OriginAttribute, value.data(), value.size(), 0);
}

std::string OriginalNameOf(const std::string& copy, const std::string& settingsDir) {
  if (std::string noted = NotedName(copy); !noted.empty()) return noted;
  if (!IsAnyCopy(copy, {})) return {};
  if (!settingsDir.empty() && DirectoryOf(copy) == settingsDir) return {};
  std::string_view name = copy;
  name.remove_suffix(Suffix.size());
  // "F.3" of "F.3.SAV" is F's third copy.
  if (const size_t dot = name.rfind('.');
      dot != std::string_view::npos && dot > name.rfind('/') + 1 && AllDigits(name.substr(dot + 1)))
    name = name.substr(0, dot);
  return std::string(name);
}

}  // namespace sys
