// File names as text: full paths, their parts, and the directories a user stands in.
// Directories are returned with a trailing "/", so a file name can be appended directly.
#pragma once

#include <string>

namespace sys {

// Name expanded against the current directory, with ".", ".." and repeated "/"
// removed by the text alone (as a shell's "cd" does). A trailing "/" is kept; an empty
// name stays empty.
std::string FullPath(const std::string& name);
// The same against Directory (ending with "/"), for many names in one directory.
std::string FullPath(const std::string& name, const std::string& directory);

// Everything up to and including the last "/" ("" when Name has none).
std::string DirectoryOf(const std::string& name);

// What follows the last "/".
std::string FileNameOf(const std::string& name);

// Name with the extension of its file-name part replaced by Extension (given with its
// dot, ".BAK"); a name without extension gets it appended. A leading dot of a file name
// (".profile") does not start an extension.
std::string ReplaceExtension(const std::string& name, const std::string& extension);

// The current directory, ending with "/"; "/" when it cannot be found out.
std::string CurrentDirectory();

// Makes Dir the current directory; false when that failed.
bool ChangeDirectory(const std::string& dir);

// The user's home directory ($HOME, else the password database), ending with "/".
std::string HomeDirectory();

}  // namespace sys
