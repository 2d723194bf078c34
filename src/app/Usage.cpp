/*
 * Builds the text printed for --help from three pieces: the usage line, a fixed description with
 * the settings directory put in, and one row per entry of the key list. The usage line is a
 * function of its own so that it can also be printed alone.
 */
#include "app/Usage.h"

const std::vector<std::pair<std::string, std::string>>& MostUsedKeys() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const std::vector<std::pair<std::string, std::string>> keys = {
      {"F1", "all the keys, in the Help window"},
      {"F9", "the menu bar (or Alt with a highlighted letter)"},
      {"F3", "open a file"},
      {"F2", "save"},
      {"F7", "find"},
      {"Ctrl-K B", "begin a block (Shift with the arrows marks too)"},
      {"Ctrl-K K", "copy the block; Ctrl-K C pastes it"},
      {"Ctrl-U", "undo"},
      {"Alt-F3", "close the window"},
      {"Alt-X", "exit (asks first)"},
  };
  return keys;
}

std::string UsageLine() { return "usage: quarnpad [--text=auto] [--] [FILE]...\n"; }

std::string UsageText(const std::string& settingsDir) {
  std::string text =
      UsageLine() +
      "Edits the files, each in its own window; a missing file is created empty.\n"
      "A name with * or ?, or ending in /, opens the Open dialog on that pattern.\n"
      "\n"
      "  --text=auto  edit LF and UTF-8 texts as CP866 lines and save them back in\n"
      "               their own form (also QUARNPAD_TEXT=auto); without it every\n"
      "               byte of a file is kept as it is\n"
      "  -h, --help   show this text\n"
      "  --version    show the version\n"
      "  --           the arguments after it are file names, even those starting with -\n"
      "\n"
      "Settings: " +
      settingsDir +
      "\n"
      "  ($QUARNPAD_HOME when set, else $XDG_CONFIG_HOME/quarnpad/, else ~/.config/quarnpad/)\n"
      "\n"
      "Keys:\n";
  for (const auto& [key, what] : MostUsedKeys()) {
    std::string row = "  " + key;
    // Pads the key to column 14 so the descriptions line up: "  F1" gets ten blanks, "  Ctrl-K B"
    // four. A key longer than 12 characters would be cut here.
    row.resize(14, ' ');
    text += row + what + "\n";
  }
  text += "The manual page (man quarnpad) and README.md tell more.\n";
  return text;
}
