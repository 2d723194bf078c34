// Following symbolic links to the file a save must change.
#pragma once

#include <string>

namespace sys {

// The final target of Name when Name is a chain of symbolic links, else Name itself.
// A link whose target is missing yields the path it points to (saving creates it there).
// Relative link targets are taken against the directory of the link. A loop, or a chain
// longer than 40 links, yields Name unchanged (opening it then fails with ELOOP).
std::string ResolveSymlinks(const std::string& name);

}  // namespace sys
