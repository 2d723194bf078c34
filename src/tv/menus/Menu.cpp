/*
 * Builds menu items and looks them up, by hot key through all submenus and by "~" letter within
 * one menu only.
 */
#include "tv/menus/Menu.h"

bool TMenuItem::Enabled() const { return SubMenu || TView::CommandEnabled(Command); }

// Searches depth first and returns a match even if its command is disabled, so a caller that runs
// it has to check Enabled.
const TMenuItem* TMenu::FindHotKey(uint16_t keyCode) const {
  // Items without a hot key hold kbNoKey, so a search for it would find the first of them.
  if (keyCode == kbNoKey) return nullptr;
  for (const TMenuItem& item : Items) {
    if (item.SubMenu) {
      if (const TMenuItem* p = item.SubMenu->FindHotKey(keyCode)) return p;
    } else if (!item.IsSeparator() && item.KeyCode == keyCode) {
      return &item;
    }
  }
  return nullptr;
}

int TMenu::FindItem(char c) const {
  if (c == 0) return -1;
  for (size_t i = 0; i < Items.size(); ++i)
    // A dimmed item's letter is dead; it passes to a later item with the same letter.
    if (!Items[i].IsSeparator() && Items[i].Enabled() &&
        IsHotKeyChar(static_cast<uint8_t>(c), HotKey(Items[i].Name)))
      return static_cast<int>(i);
  return -1;
}

TMenuItem NewItem(std::string name, std::string param, uint16_t keyCode, uint16_t command,
                  uint16_t helpCtx) {
  TMenuItem item;
  item.Name = std::move(name);
  item.Param = std::move(param);
  item.KeyCode = keyCode;
  item.Command = command;
  item.HelpCtx = helpCtx;
  return item;
}

TMenuItem NewSubMenu(std::string name, TMenu menu, uint16_t helpCtx) {
  TMenuItem item;
  item.Name = std::move(name);
  item.HelpCtx = helpCtx;
  item.SubMenu = std::make_unique<TMenu>(std::move(menu));
  return item;
}

// The empty name is what makes it a separator.
TMenuItem NewLine() { return TMenuItem{}; }
