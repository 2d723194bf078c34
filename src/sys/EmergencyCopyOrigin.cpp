/*
 * Links an emergency copy to its source file through an extended attribute, with the copy's own
 * name as fallback. RecordOriginalName writes the attribute in system bytes, and OriginalNameOf
 * trusts a valid note before it looks at the suffix or directory.
 */
#include "sys/EmergencyCopyOrigin.h"

#include <sys/xattr.h>

#include <algorithm>
#include <string_view>

#include "sys/Paths.h"
#include "sys/SystemNames.h"

namespace sys {

namespace {

constexpr const char* Attribute = "user.quarnpad.file";
constexpr std::string_view Suffix = ".SAV";
constexpr size_t MaxName = 4096;

std::string NotedName(const std::string& copy) {
  std::string value(MaxName, '\0');
  const ssize_t n = ::getxattr(NameToSystem(copy).c_str(), Attribute, value.data(), value.size());
  // Covers a missing attribute, an empty one, and a value over MaxName bytes, for which getxattr
  // fails.
  if (n <= 0) return {};
  value.resize(static_cast<size_t>(n));
  // A note is a full name without a NUL; anything else is not ours.
  if (value[0] != '/' || value.find('\0') != std::string::npos) return {};
  return NameFromSystem(value);
}

bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void RecordOriginalName(const std::string& copy, const std::string& original) {
  if (original.empty()) return;
  const std::string value = NameToSystem(original);
  (void)::setxattr(NameToSystem(copy).c_str(), Attribute, value.data(), value.size(), 0);
}

std::string OriginalNameOf(const std::string& copy, const std::string& settingsDir) {
  if (std::string noted = NotedName(copy); !noted.empty()) return noted;
  std::string_view name = copy;
  if (name.size() <= Suffix.size() || name.substr(name.size() - Suffix.size()) != Suffix) return {};
  // Compared as plain strings, so settingsDir must be spelled the way DirectoryOf spells it.
  if (!settingsDir.empty() && DirectoryOf(copy) == settingsDir) return {};
  name.remove_suffix(Suffix.size());
  // "F.3" of "F.3.SAV" is F's third copy.
  if (const size_t dot = name.rfind('.');
      dot != std::string_view::npos && dot > name.rfind('/') + 1 && AllDigits(name.substr(dot + 1)))
    name = name.substr(0, dot);
  // "/a/F.3.SAV" gives "/a/F". "/a/.3.SAV" gives "/a/.3", because a dot that starts the last
  // component is not taken for a number's.
  return std::string(name);
}

}  // namespace sys
