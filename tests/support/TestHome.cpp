// Every test program keeps its settings files (the desktop file above all) in
// a fresh, existing directory of its own, never in the user's settings: a
// test that forgets to point the settings directory somewhere lands here.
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
