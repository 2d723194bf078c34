// File names between the program and the system.
//
// Inside the program a file name is CP866 text, like the texts it edits; the system
// takes names as bytes in the locale's encoding. Every name taken from the system (the
// command line, the current directory, a link's target) goes through NameFromSystem, a
// directory listing's through EntryNameFromSystem, and every name given to it through
// NameToSystem, one part between "/" at a time.
//
// A part that is not valid in the locale, or holds a character CP866 lacks, is shown
// as its own bytes, as if they were CP866. Such a part is remembered with its bytes, so
// that giving it back reaches exactly the file it came from, and the same part with
// another extension (its backup) keeps the bytes of its stem; both only in the directory
// it came from, since the same name elsewhere may well be converted. Any other part is
// converted both ways. In the C locale only ASCII converts: every other name keeps
// its bytes both ways.
#pragma once

#include <string>
#include <string_view>

namespace sys {

// The CP866 form of a name that came from the system.
std::string NameFromSystem(std::string_view bytes);

// The CP866 form of Entry, a name listed in the directory the system knows as DirBytes.
std::string EntryNameFromSystem(std::string_view dirBytes, std::string_view entry);

// The bytes the system knows Name by.
std::string NameToSystem(std::string_view name);

// Takes names in Codeset (an iconv name such as "UTF-8") from now on, forgetting the
// remembered parts; an empty Codeset means the locale of the environment (LC_ALL,
// LC_CTYPE, LANG), which is also what the first conversion uses by itself.
void SetNameCodeset(const std::string& codeset);

// A name read back from a stored desktop. Desktops hold CP866 names, but older ones
// hold the system's bytes: a name that names nothing once converted, while its own
// bytes name a file, is taken as those bytes.
std::string StoredName(const std::string& name);

}  // namespace sys
