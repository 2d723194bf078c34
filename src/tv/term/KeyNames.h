// Key names as tests and scripts write them: "F10", "Ctrl-K", "Shift-Left",
// "Alt-X", "Enter", "Shift-Tab", "a".
#pragma once
#include <string_view>

#include "tv/term/Event.h"

// Fills event with the key-down event of name; false for an unknown name.
// Prefixes "Shift-", "Ctrl-" and "Alt-" (also with '+', any case) combine; a
// name of one character (UTF-8 allowed) is that character's key.
bool ParseKeyName(std::string_view name, TEvent& event);
