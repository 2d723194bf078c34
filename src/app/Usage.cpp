/*
 * Builds the command-line help as plain strings and prints nothing itself. The full text starts
 * with the same usage line that can be fetched alone, inserts the settings directory exactly as
 * the caller passes it, and then turns the key table into one row per entry, in table order.
 * Nothing is looked up here, so the caller must work out the directory first.
 */
#include "app/Usage.h"

const std::vector<std::pair<std::string, std::string>>& MostUsedKeys() {
  // Static, so the returned reference stays valid after the call and the list is built just once.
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

std::string UsageLine() { return "usage: quarnpad [--text=auto|bytes|utf-8] [--] [FILE]...\n"; }

std::string UsageText(const std::string& settingsDir) {
  std::string text =
      UsageLine() +
      "Edits the files, each in its own window; a missing file is created empty.\n"
      "A name with * or ?, or ending in /, opens the Open dialog on that pattern.\n"
      "\n"
      "  --text=auto  (the default) edit LF, UTF-8, KOI8-R, Windows-1251 and\n"
      "               ISO-8859-5 texts as CP866 lines and save them back in their\n"
      "               own form\n"
      "  --text=bytes keep every byte of a file as it is\n"
      "  --text=utf-8 as auto, and new and empty files are UTF-8 with LF ends\n"
      "               (QUARNPAD_TEXT=auto, bytes or utf-8 does the same)\n"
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
    // Pads the indented key so that the descriptions line up: "  F1" grows from 4 characters to
    // 14. resize also cuts, so a key longer than 12 characters would lose its end.
    row.resize(14, ' ');
    text += row + what + "\n";
  }
  text += "The manual page (man quarnpad) and README.md tell more.\n";
  return text;
}
