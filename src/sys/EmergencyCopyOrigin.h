// Which file an emergency copy was made of, so that a recovered text goes back there.
#pragma once

#include <string>

namespace sys {

// Notes on the copy (an extended attribute) the full name of the file it was made of;
// where the file system keeps no attributes the name is found from the copy's own.
void RecordOriginalName(const std::string& copy, const std::string& original);

// The file Copy was made of: the name noted on it, else for a copy beside its file
// ("F.SAV", "F.N.SAV") that file; "" for an untitled text and for a copy in
// SettingsDir without a note, whose file is not known.
std::string OriginalNameOf(const std::string& copy, const std::string& settingsDir);

}  // namespace sys
