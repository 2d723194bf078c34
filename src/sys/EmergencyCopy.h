// Emergency copies: a modified text written to a new file when the program must end
// without asking (a signal, a lost terminal), and found again at the next start.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "sys/FileResult.h"

namespace sys {

// Writes Bytes to a new file (never through a link, never over an existing file, mode
// 0600) and returns its name, or "" when no copy could be made. A text named F goes to
// "F.SAV" beside it, else to "NAME.SAV" in SettingsDir (NAME: F's last component); an
// untitled text (empty FileName) to "UNTITLED1.SAV", "UNTITLED2.SAV", ... there, as is a
// named one when neither of its names can be made. A name taken already gets a number
// before ".SAV" instead ("F.1.SAV").
std::string WriteEmergencyCopy(const std::string& fileName, const std::string& settingsDir,
                               std::span<const TByteSpan> bytes);

// The emergency copies of the file FileName that lie beside it, sorted.
std::vector<std::string> EmergencyCopiesOf(const std::string& fileName);
// The same for many files at once, each directory read once: sorted, without repeats.
std::vector<std::string> EmergencyCopiesOf(const std::vector<std::string>& fileNames);

// Every emergency copy (a regular file named "*.SAV") in Dir, sorted.
std::vector<std::string> EmergencyCopiesIn(const std::string& dir);

// Notes on the copy (an extended attribute) the full name of the file it was made of;
// where the file system keeps no attributes the name is found from the copy's own.
void RecordOriginalName(const std::string& copy, const std::string& original);

// The file Copy was made of: the name noted on it, else for a copy beside its file
// ("F.SAV", "F.N.SAV") that file; "" for an untitled text and for a copy in
// SettingsDir without a note, whose file is not known.
std::string OriginalNameOf(const std::string& copy, const std::string& settingsDir);

}  // namespace sys
