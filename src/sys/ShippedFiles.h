// Read-only data that comes with the program (the default table store), and the copy a
// new settings directory starts with.
#pragma once

#include <string>
#include <vector>

namespace sys {

// The directories searched for shipped data, in order, each ending with "/":
// <the program file's directory>/../share/quarnpad/ (an installed or moved tree), the
// share/quarnpad/ of the prefix the program was built for, the build tree it was built in.
std::vector<std::string> ShippedDataDirs();

// The full name of the shipped file Name from the first directory that has it as a
// regular file; "" when none has.
std::string FindShippedFile(const std::string& name);

// Copies every shipped starting-settings file into the directory Dir (ending with "/").
// A file already there is kept. Failures are silent: a missing copy only means the user
// starts with less.
void CopyShippedSettings(const std::string& dir);

}  // namespace sys
