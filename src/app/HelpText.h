// The text of the Help window, generated from the menus, the status line and
// the editor's key maps themselves, so that it cannot disagree with them.
#pragma once
#include <string>
#include <vector>

#include "tv/menus/Menu.h"
#include "tv/menus/StatusLine.h"

// The lines: the most used keys (as --help lists them), the program's keys (status line and menu
// hot keys), the menus by their Alt-letters, the editor's keys and its two-key commands.
std::vector<std::string> HelpLines(const TMenu& menuBar, const std::vector<TStatusItem>& status);

// A command that is always dimmed does nothing for its keys: the help leaves it out.
bool AlwaysDimmed(uint16_t command);

// What the help says a command does; "" when the program has no text for it.
std::string CommandText(const TMenu& menuBar, uint16_t command);

// The key names of an editor key-map entry (a control character there also
// stands for its named key: 8 is Backspace as well as Ctrl-H).
std::vector<std::string> KeyMapEntryNames(uint16_t keyCode);
