#include "sys/ProgramDir.h"

#include <sys/stat.h>

#include <cstdlib>

#include "sys/FileAttributes.h"
#include "sys/Paths.h"
#include "sys/ShippedFiles.h"
#include "sys/SystemNames.h"

namespace sys {

namespace {

std::string WithSlash(std::string dir) {
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

// The run's choice; empty until the first ask.
std::string& Chosen() {
  static std::string dir;
  return dir;
}

}  // namespace

std::string ChooseProgramDir(const char* quarnpadHome, const char* xdgConfigHome,
                             const std::string& homeDir) {
  // Made absolute at once: the program may change its current directory later.
  if (quarnpadHome != nullptr && quarnpadHome[0] != '\0') return WithSlash(FullPath(quarnpadHome));
  // A relative value is passed over, as the XDG rules ask.
  if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/') {
    return WithSlash(xdgConfigHome) + "quarnpad/";
  }
  return WithSlash(homeDir) + ".config/quarnpad/";
}

std::string ProgramDirCandidate() {
  // The variables name directories in the system's bytes.
  auto variable = [](const char* name, std::string& value) -> const char* {
    const char* bytes = std::getenv(name);
    if (bytes == nullptr) return nullptr;
    value = NameFromSystem(bytes);
    return value.c_str();
  };
  std::string home, xdg;
  const char* homeVariable = variable("QUARNPAD_HOME", home);
  const char* xdgVariable = variable("XDG_CONFIG_HOME", xdg);
  return ChooseProgramDir(homeVariable, xdgVariable, HomeDirectory());
}

bool MakeDirectories(const std::string& dir, unsigned mode) {
  if (dir.empty()) return false;
  // The search starts at 1 to skip the root: "/a/b/" tries "/a", "/a/b" and then the whole name.
  for (std::size_t slash = dir.find('/', 1);; slash = dir.find('/', slash + 1)) {
    std::string prefix = dir.substr(0, slash);
    // The result of mkdir is not needed: the final IsDirectory decides, so a directory made
    // meanwhile by another process counts as well.
    if (!prefix.empty() && !IsDirectory(prefix)) ::mkdir(NameToSystem(prefix).c_str(), mode);
    if (slash == std::string::npos) break;
  }
  return IsDirectory(dir);
}

const std::string& ProgramDir() {
  std::string& dir = Chosen();
  if (!dir.empty()) return dir;
  dir = ProgramDirCandidate();
  // A directory without a table store gets the shipped one, new or not: emptying the
  // directory is how a user starts again. A directory that cannot be made is left for
  // the first write there to report.
  if (IsDirectory(dir) || MakeDirectories(dir, 0700)) CopyShippedSettings(dir);
  return dir;
}

// An empty Dir stays empty instead of becoming "/", which acts like ResetProgramDir.
void SetProgramDir(const std::string& dir) { Chosen() = dir.empty() ? dir : WithSlash(dir); }

void ResetProgramDir() { Chosen().clear(); }

}  // namespace sys
