/*
 * Builds the text of the help from the tables the program itself runs on: the status items, the
 * menus, the editor's key maps and the spelling dialog's buttons. HelpLines puts the sections
 * together in display order. For the key sections it collects TBinding entries with Bind, which
 * merges the keys of one command, and AddRows then turns them into lines. CommandText supplies the
 * descriptions, so a command that has none drops out of those sections.
 */
#include "app/HelpText.h"

#include <algorithm>

#include "app/AppCommands.h"
#include "app/CalculatorDisplay.h"
#include "app/CalendarView.h"
#include "app/Commands.h"
#include "app/Usage.h"
#include "editor/EditorCommandTable.h"
#include "editor/TextEditor.h"
#include "spell/SpellDialog.h"
#include "tv/DrawBuffer.h"
#include "tv/dialogs/Button.h"
#include "tv/dialogs/Dialog.h"
#include "tv/term/Cp866.h"
#include "tv/term/KeyNames.h"
#include "tv/term/Keys.h"

namespace {

// Column of the descriptions.
constexpr size_t KeyColumn = 24;

// The editor's own commands, which no menu names. A command that is bound
// but does nothing has no entry and is left out of the help.
struct TCommandName {
  uint16_t Command;
  const char* Text;
};
constexpr TCommandName EditorCommandNames[] = {
    {cmGoCharLeft, "character left"},
    {cmGoCharRight, "character right"},
    {cmGoWordLeft, "word left"},
    {cmGoWordRight, "word right"},
    {cmGoLineStart, "start of the line"},
    {cmGoLineEnd, "end of the line"},
    {cmGoLineUp, "line up"},
    {cmGoLineDown, "line down"},
    {cmGoPageUp, "page up"},
    {cmGoPageDown, "page down"},
    {cmGoTextStart, "start of the text"},
    {cmGoTextEnd, "end of the text"},
    {cmBreakLine, "break the line"},
    {cmDeleteBack, "delete the character before the cursor"},
    {cmDeleteChar, "delete the character at the cursor"},
    {cmDeleteWord, "delete the word"},
    {cmDeleteToLineStart, "delete to the start of the line"},
    {cmDeleteToLineEnd, "delete to the end of the line"},
    {cmDeleteLine, "delete the line"},
    {cmToggleOverwrite, "insert or overwrite"},
    {cmBeginBlock, "begin a block"},
    {cmHideBlock, "hide the block"},
    {cmToggleAutoIndent, "auto indent on or off"},
    {cmToggleVerticalBlocks, "vertical blocks on or off"},
    {cmToggleAutoWrap, "auto wrap on or off"},
    {cmEditorOptionsKey, "editor options"},
    {cmTextForms, "the file's code page and line ends"},
    {cmCtrlEC, "show the clipboard window"},
    {cmUndo, "undo"},
    {cmCut, "cut the block to the clipboard"},
    {cmCopy, "copy the block to the clipboard"},
    {cmPaste, "paste the clipboard"},
    {cmFind, "find"},
    {cmReplace, "replace"},
    {cmSearchAgain, "search again"},
    {cmPasteFromFile, "paste from a file"},
    {cmCopyToFile, "copy the block to a file"},
    {cmGlobalOptions, "global options"},
};
// Status keys whose command no menu names.
constexpr TCommandName ProgramCommandNames[] = {
    {cmHelpWindow, "this help"},
    {cmMenu, "the menu bar"},
};

// The first entry for the command wins; nullptr tells the caller to look elsewhere or to leave the
// command out.
const char* NameIn(const TCommandName* names, size_t count, uint16_t command) {
  for (size_t i = 0; i < count; ++i)
    if (names[i].Command == command) return names[i].Text;
  return nullptr;
}

// Tildes mark the hot key in a title, so "~F~ile" becomes "File". HotKey needs the title with its
// tildes still in place.
std::string WithoutTildes(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != '~') out += c;
  return out;
}

// "File, Save as..." for the item of `command` in the menus, "" when none has it.
std::string MenuPath(const TMenu& menu, uint16_t command, const std::string& path) {
  // Searches depth first and returns the first match. `path` holds the titles above this menu: an
  // item "~S~ave as..." below "~F~ile" gets the path "File" and yields "File, Save as...". An item
  // with a submenu is only descended into; its own Command is not compared.
  for (const TMenuItem& item : menu.Items) {
    if (item.IsSeparator()) continue;
    std::string name = WithoutTildes(item.Name);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    std::string here = path.empty() ? name : path;
    if (!path.empty()) here.append(", ").append(name);
    if (item.SubMenu) {
      std::string found = MenuPath(*item.SubMenu, command, here);
      if (!found.empty()) return found;
    } else if (item.Command == command) {
      return here;
    }
  }
  return std::string();
}

// Keys of one command, in the order first met, and what the command does.
struct TBinding {
  uint16_t Command;
  std::vector<std::string> Keys;
  std::string Text;
};

// Adds a key to the entry of its command, or starts a new entry at the end, so rows keep the order
// in which commands are first met. A later call for the same command adds only its key; the first
// text stays. A repeated key is dropped, which lets callers offer the same binding from several
// sources.
void Bind(std::vector<TBinding>& list, uint16_t command, const std::string& key,
          const std::string& text) {
  // This one test keeps unnamed keys, undescribed commands and permanently disabled ones out of
  // the help, so callers pass on what KeyName and CommandText give them without checking.
  if (key.empty() || text.empty() || AlwaysDimmed(command)) return;
  auto it = std::find_if(list.begin(), list.end(),
                         [command](const TBinding& b) { return b.Command == command; });
  if (it == list.end()) {
    list.push_back({command, {key}, text});
  } else if (std::find(it->Keys.begin(), it->Keys.end(), key) == it->Keys.end()) {
    it->Keys.push_back(key);
  }
}

std::string Row(const std::string& keys, const std::string& text) {
  std::string row = "  " + keys;
  // Pads to KeyColumn but keeps at least two spaces. "F2" makes a row of 4 characters, gets 20
  // spaces and its text starts at column 24. Keys of 21 characters make 23, so two spaces follow
  // and the text moves to column 25.
  row += row.size() + 1 < KeyColumn ? std::string(KeyColumn - row.size(), ' ') : "  ";
  return row + text;
}

void AddRows(std::vector<std::string>& lines, const std::vector<TBinding>& list) {
  for (const TBinding& b : list) {
    std::string keys;
    for (const std::string& k : b.Keys) keys += (keys.empty() ? "" : ", ") + k;
    lines.push_back(Row(keys, b.Text));
  }
}

// The menu hot keys, in menu order.
void MenuKeys(const TMenu& menuBar, const TMenu& menu, std::vector<TBinding>& list) {
  // `menu` is the level being walked, while `menuBar` stays the root: CommandText must search from
  // the top to give the full path.
  for (const TMenuItem& item : menu.Items) {
    if (item.SubMenu)
      MenuKeys(menuBar, *item.SubMenu, list);
    else if (!item.IsSeparator() && item.KeyCode != kbNoKey)
      Bind(list, item.Command, KeyName(item.KeyCode), CommandText(menuBar, item.Command));
  }
}

// What the spelling dialog's buttons do, by their commands.
constexpr TCommandName SpellButtonNames[] = {
    {cmSpellAdd, "add the word to the user dictionary"},
    {cmCancel, "skip the word"},
    {cmSpellSkipAll, "skip it for the rest of the check"},
    {cmSpellReplace, "replace the word by the field's text"},
    {cmSpellStop, "stop the check"},
};

// The spelling dialog's rows, from the buttons of the dialog itself.
void SpellDialogKeys(std::vector<std::string>& lines) {
  // The dialog is built only to read its buttons and is never run; the word and the suggestion are
  // samples. It is owned here and goes away at the end of the function.
  std::unique_ptr<TDialog> dialog = NewSpellDialog("word", 1, TSpellDialogInfo{"", {"words"}});
  std::vector<TBinding> keys;
  for (const auto& view : dialog->Subviews) {
    auto* button = dynamic_cast<TButton*>(view.get());
    if (!button) continue;
    // A button whose command is missing from SpellButtonNames gets no text and so no row. A new
    // button of the dialog needs an entry there to appear in the help.
    const char* text = NameIn(SpellButtonNames, std::size(SpellButtonNames), button->Command);
    if (char c = HotKey(button->Title); c && text)
      Bind(keys, button->Command, KeyName(GetAltCode(c)), text);
    // Esc answers cmCancel, which is Skip here.
    if (button->Command == cmCancel && text) Bind(keys, cmCancel, "Esc", text);
  }
  // Down belongs to no button. It goes in under command 0 so that AddRows lays it out like the
  // others.
  Bind(keys, 0, "Down", "the suggestions for the word, when there are any");
  AddRows(lines, keys);
}

void AddGadgetKeys(std::vector<std::string>& lines) {
  lines.push_back("");
  lines.push_back("Keys of the calculator");
  for (const auto& [key, what] : CalculatorKeyHelp()) lines.push_back(Row(key, what));
  lines.push_back("");
  lines.push_back("Keys of the calendar");
  for (const auto& [key, what] : CalendarKeyHelp()) lines.push_back(Row(key, what));
  lines.push_back("");
  lines.push_back("Keys of the spelling check's dialog");
  SpellDialogKeys(lines);
  lines.push_back("");
  lines.push_back("The character chart of a table (Convert..., then Edit or New)");
  lines.push_back(Row("Double click", "a mapped character picks it; another swaps the two"));
  lines.push_back(Row("Esc", "close; asks to keep a changed table"));
}

}  // namespace

// True for a command that is disabled for good according to either the application's table or the
// file editor's. A command found in neither table counts as usable if the editor's table does not
// rule it out.
bool AlwaysDimmed(uint16_t command) {
  const TAppCommand* app = FindAppCommand(command);
  return (app && app->When == TAppCommandState::Never) ||
         FileEditorCommandTable.NeverEnabled(command);
}

std::string CommandText(const TMenu& menuBar, uint16_t command) {
  // The order decides the wording: a command found in a menu is described by its menu path, even
  // when one of the name tables below has an entry for it too.
  std::string path = MenuPath(menuBar, command, "");
  if (!path.empty()) return path;
  if (const char* t = NameIn(ProgramCommandNames, std::size(ProgramCommandNames), command))
    return t;
  if (const char* t = NameIn(EditorCommandNames, std::size(EditorCommandNames), command)) return t;
  return std::string();
}

// Names the key or keys that a key map entry answers to. Code 0x0008 has no scan code and yields
// both "Ctrl-H" and "Backspace"; with a scan code in the high byte only KeyName's single name is
// given. An empty list means the key has no name to show.
std::vector<std::string> KeyMapEntryNames(uint16_t keyCode) {
  // Without a scan code an entry matches its character with any scan code.
  if ((keyCode >> 8) == 0) {
    switch (keyCode & 0xFF) {
      case 0x08:
        return {"Ctrl-H", "Backspace"};
      case 0x09:
        return {"Ctrl-I", "Tab"};
      case 0x0D:
        return {"Ctrl-M", "Enter"};
      default:
        break;
    }
  }
  std::string name = KeyName(keyCode);
  if (name.empty()) return {};
  return {name};
}

std::vector<std::string> HelpLines(const TMenu& menuBar, const std::vector<TStatusItem>& status) {
  std::vector<std::string> lines;

  lines.push_back("Most used keys (all of them follow)");
  for (const auto& [key, what] : MostUsedKeys()) lines.push_back(Row(key, what));

  lines.push_back("");
  lines.push_back("Keys of the program");
  // The status items go in before the menus, so their commands head the section. A key that both
  // name for one command appears once, as Bind drops the repeat.
  std::vector<TBinding> program;
  for (const TStatusItem& item : status)
    Bind(program, item.Command, KeyName(item.KeyCode), CommandText(menuBar, item.Command));
  MenuKeys(menuBar, menuBar, program);
  AddRows(lines, program);

  lines.push_back("");
  lines.push_back("Menus: F9, or Alt with the highlighted letter");
  for (const TMenuItem& title : menuBar.Items) {
    // A title without a hot key gives 0 and gets no row, since Alt cannot open it directly.
    if (char c = HotKey(title.Name))
      lines.push_back(Row(KeyName(GetAltCode(c)), WithoutTildes(title.Name)));
  }
  lines.push_back("");
  // These lines hold Cyrillic letters in UTF-8, while the help's lines are in code page 866, so
  // they are converted before they are added.
  for (const char* line : {"The Russian layout works for every key: a letter counts as the Latin",
                           "letter on its key (Alt-а is Alt-F, Ctrl-K и is Ctrl-K B), also in",
                           "menus, dialogs and message boxes. Typed text stays as it is typed."})
    lines.push_back(Utf8ToCp866(line));

  // Map 0 holds the single keys; maps 1 to 3 hold the second keys of the two-key commands. Map 0
  // must be read first, as it fills the prefixes that the later loop needs.
  const TKeyMap* maps = TTextEditor::KeyMaps;
  // The key that leads to each two-key map.
  std::string prefix[4];
  std::vector<TBinding> editor;
  for (int i = 0; i < maps[0].Count; ++i) {
    const TKeyMapEntry& e = maps[0].Entries[i];
    std::vector<std::string> names = KeyMapEntryNames(e.KeyCode);
    // A high byte of kmPrefix marks a key that only leads to another map, whose number is the low
    // byte: with 2 there, the key's name goes into prefix[2]. The check against 4 keeps the index
    // inside the array. Such an entry is no command, so it gets no row.
    if ((e.Command & 0xFF00) == kmPrefix) {
      if (!names.empty() && (e.Command & 0xFF) < 4) prefix[e.Command & 0xFF] = names.front();
      continue;
    }
    // An entry with two names binds both to its command, which gives one row such as "Ctrl-H,
    // Backspace".
    for (const std::string& n : names) Bind(editor, e.Command, n, CommandText(menuBar, e.Command));
  }
  lines.push_back("");
  lines.push_back("Keys of the editor");
  AddRows(lines, editor);

  lines.push_back("");
  lines.push_back("Two-key commands: the second key with or without Ctrl, in either case");
  for (int m = 1; m < 4; ++m) {
    // No named key leads to this map, so its commands could not be shown as something to type.
    if (prefix[m].empty()) continue;
    // A fresh list for each map keeps the rows grouped by prefix; a command bound in two maps gets
    // a row in each.
    std::vector<TBinding> twoKey;
    for (int i = 0; i < maps[m].Count; ++i) {
      const TKeyMapEntry& e = maps[m].Entries[i];
      // Only the low byte, the character, is shown: the prefix "Ctrl-K" and an entry for B give
      // "Ctrl-K B".
      std::string key = prefix[m] + " " + static_cast<char>(e.KeyCode & 0xFF);
      Bind(twoKey, e.Command, key, CommandText(menuBar, e.Command));
    }
    AddRows(lines, twoKey);
  }

  lines.push_back("");
  lines.push_back("The system clipboard: the last three items of the Edit menu");
  for (const char* line : {
           "  Ctrl-Q T copies the block as UTF-8 through the terminal (OSC 52; inside",
           "  tmux with set-clipboard on) and through wl-copy, xclip or xsel.",
           "  Ctrl-Q P pastes the text of wl-paste, xclip or xsel; without them use",
           "  the terminal's own paste key (Shift-Ins or Ctrl-Shift-V).",
           "  Ctrl-Del or Ctrl-Q E empties it.",
       })
    lines.push_back(line);
  AddGadgetKeys(lines);
  return lines;
}
