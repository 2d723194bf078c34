// A fresh directory for one test, removed with everything in it afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class TTempDir {
 public:
  TTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qp_sys_XXXXXX").string();
    // mkdtemp writes the final name into the pattern itself. If it fails, Path stays empty and the
    // destructor removes nothing.
    if (::mkdtemp(pattern.data()) != nullptr) Path = pattern + "/";
  }
  ~TTempDir() {
    // With an error code the removal reports failure without throwing out of the destructor.
    std::error_code ignored;
    if (!Path.empty()) std::filesystem::remove_all(Path, ignored);
  }

  std::string operator/(const std::string& name) const { return Path + name; }

  std::string Path;  // ends with "/"
};

inline void WriteText(const std::string& name, const std::string& text) {
  std::ofstream(name, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string.
inline std::string ReadText(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
