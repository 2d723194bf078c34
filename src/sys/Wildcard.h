// Matching file names against the patterns of the file dialogs ("*.*", "*.PAL").
#pragma once

#include <string_view>

namespace sys {

// True when Name matches Pattern, ignoring the case of ASCII letters: "*" stands for any
// run of characters, "?" for exactly one. A pattern that ends in ".*" also matches a
// name without that dot, so "*.*" matches every file and "README.*" matches "README".
bool WildcardMatch(std::string_view pattern, std::string_view name);

// True when Text contains "*" or "?", so that it is a pattern and not a file name.
bool HasWildcards(std::string_view text);

}  // namespace sys
