// Stand-ins for the desktop's clipboard tools: shell scripts in a directory of
// their own, which is all of PATH while the fixture lives, so the machine's
// own tools are never reached. DISPLAY and WAYLAND_DISPLAY are cleared; a test
// sets the one it means. Scripts call other programs by absolute path.
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

class TStandInTools {
 public:
  TStandInTools() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qp_tools_XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) Dir = pattern + "/";
    for (const char* name : {"PATH", "DISPLAY", "WAYLAND_DISPLAY"}) {
      Saved[Index(name)] = Get(name);
      ::unsetenv(name);
    }
    ::setenv("PATH", Dir.c_str(), 1);
  }
  ~TStandInTools() {
    for (const char* name : {"PATH", "DISPLAY", "WAYLAND_DISPLAY"}) {
      if (const auto& v = Saved[Index(name)])
        ::setenv(name, v->c_str(), 1);
      else
        ::unsetenv(name);
    }
    std::error_code ignored;
    if (!Dir.empty()) std::filesystem::remove_all(Dir, ignored);
  }
  TStandInTools(const TStandInTools&) = delete;
  TStandInTools& operator=(const TStandInTools&) = delete;

  // A tool named Name whose body is Script (run by /bin/sh, "$@" its arguments).
  void Add(const std::string& name, const std::string& script) {
    const std::string path = Dir + name;
    std::ofstream(path, std::ios::binary) << "#!/bin/sh\n" << script << "\n";
    ::chmod(path.c_str(), 0755);
  }
  // A tool that writes its arguments, one a line, to Name.args and what it
  // is given to Name.in, then prints Output (which holds no single quote).
  void AddRecording(const std::string& name, const std::string& output = "") {
    Add(name, "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + Dir + name +
                  ".args\"\n/bin/cat > \"" + Dir + name + ".in\"\nprintf '%s' '" + output + "'");
  }
  // What a recording tool was given ("" when it did not run).
  std::string Read(const std::string& file) const {
    std::ifstream in(Dir + file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void Display() const { ::setenv("DISPLAY", ":9", 1); }
  void Wayland() const { ::setenv("WAYLAND_DISPLAY", "wayland-9", 1); }

  std::string Dir;  // ends with "/"

 private:
  static int Index(const std::string& name) {
    return name == "PATH" ? 0 : name == "DISPLAY" ? 1 : 2;
  }
  static std::optional<std::string> Get(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  }
  std::optional<std::string> Saved[3];
};
