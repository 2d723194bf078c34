// Key names as tests and scripts write them: "F10", "Ctrl-K", "Shift-Left",
// "Alt-X", "Enter", "Shift-Tab", "a".
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "tv/term/Event.h"

// Fills event with the key-down event of name; false for an unknown name.
// Prefixes "Shift-", "Ctrl-" and "Alt-" (also with '+', any case) combine; a
// name of one character (UTF-8 allowed) is that character's key.
bool ParseKeyName(std::string_view name, TEvent& event);
// The name of a key code as ParseKeyName reads it ("Ctrl-K", "Shift-F7",
// "Alt-X", "Left", "Enter"); a code without a scan code and a control
// character (as the editor's key maps hold Ctrl-letters) is "Ctrl-<letter>".
// "" for a code that is no key.
std::string KeyName(uint16_t keyCode);
