// Every test of the application keeps its settings files (the desktop file
// above all) in a fresh directory of its own, never beside the test program.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
std::string& HomeDir() {
  static std::string dir;
  return dir;
}

const bool HomeSet = [] {
  HomeDir() =
      (std::filesystem::temp_directory_path() / ("quarnpad-test-home-" + std::to_string(getpid())))
          .string();
  std::filesystem::create_directories(HomeDir());
  setenv("QUARNPAD_HOME", HomeDir().c_str(), 1);
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(HomeDir(), ec);
  });
  return true;
}();
}  // namespace
