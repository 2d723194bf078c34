// The desktop's clipboard through its command-line tools: wl-copy and
// wl-paste under Wayland (WAYLAND_DISPLAY set), xclip or else xsel under X
// (DISPLAY set). Texts are UTF-8. A tool that is not installed is skipped;
// with none found nothing happens and nothing is an error.
#pragma once

#include <string>
#include <string_view>

#include "sys/ToolRunner.h"

namespace sys {

// Gives Text to the first tool found; true when one took it.
bool CopyToDesktopClipboard(std::string_view text);

// Empties the clipboard through the first tool found; true when one did.
bool ClearDesktopClipboard();

enum class TDesktopPaste {
  Text,      // Text holds the clipboard (empty when it holds nothing)
  NoTool,    // no tool for reading the clipboard is found
  TimedOut,  // the tool did not answer within the time limit
  TooLarge,  // the clipboard holds more than the size limit
  Failed,    // the tool could not be run or ended by a signal
};

// Reads the clipboard through the first tool found, within the limits.
TDesktopPaste PasteFromDesktopClipboard(std::string& text, TToolLimits limits = {});

}  // namespace sys
