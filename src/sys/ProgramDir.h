// The directory of the program's settings: desktop file, dictionary and table store.
#pragma once

#include <string>

namespace sys {

// Where the settings live, ending with "/":
//   $QUARNPAD_HOME when set and not empty;
//   else the directory of the program's own file, when the user can write there;
//   else $XDG_CONFIG_HOME/quarnpad/ (by default ~/.config/quarnpad/).
// The chosen directory is created when it does not exist yet; a failure to create it
// surfaces later, when a file written there cannot be created.
std::string ProgramDir();

// The choice itself, with its inputs spelled out (a null pointer: variable not set).
std::string ChooseProgramDir(const char* quarnpadHome, const std::string& executableDir,
                             bool executableDirWritable, const char* xdgConfigHome,
                             const std::string& homeDir);

// Creates Dir and any missing parents; true when Dir exists afterwards.
bool MakeDirectories(const std::string& dir);

}  // namespace sys
