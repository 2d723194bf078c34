// The settings directory: where the desktop file, the dictionary, the table store,
// palettes and emergency copies live. One place for the whole run; everyone asks here.
#pragma once

#include <string>

namespace sys {

// The settings directory, ending with "/". Chosen on the first ask (ChooseProgramDir
// over the environment) and kept for the rest of the run. When it does not exist yet
// it is created with mode 0700 and receives a copy of the files that ship as a new
// user's starting settings; a directory that exists already is never touched.
// A failure to create it surfaces later, when a file written there cannot be created.
const std::string& ProgramDir();

// Where the settings would live if chosen now, without creating anything.
std::string ProgramDirCandidate();

// The choice itself, with its inputs spelled out (a null pointer: variable not set):
//   $QUARNPAD_HOME when set and not empty (made absolute);
//   else $XDG_CONFIG_HOME/quarnpad/ when that is an absolute path;
//   else HomeDir/.config/quarnpad/.
// Never the directory of the program file, which may be shared or not the user's.
std::string ChooseProgramDir(const char* quarnpadHome, const char* xdgConfigHome,
                             const std::string& homeDir);

// Points the settings directory at Dir (a "/" is added) without creating anything;
// tests use it to keep their files in a directory of their own.
void SetProgramDir(const std::string& dir);
// Forgets the choice: the next ProgramDir() chooses (and creates) again.
void ResetProgramDir();

// Creates Dir and any missing parents with the permission bits Mode; true when Dir
// exists afterwards.
bool MakeDirectories(const std::string& dir, unsigned mode);

}  // namespace sys
