// Deleting, renaming and creating files by name.
#pragma once

#include <string>

#include "sys/FileResult.h"

namespace sys {

// Removes the file Name (not a directory); false when it could not be removed.
bool DeleteFile(const std::string& name);

// Renames From to To, replacing To when it exists; both must be on one file system.
bool RenameFile(const std::string& from, const std::string& to);

// Creates Name as a new empty file. An existing file is never truncated: then the
// result is a CreateError with EEXIST.
TFileResult CreateEmptyFile(const std::string& name);

}  // namespace sys
