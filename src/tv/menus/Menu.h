// TMenu and TMenuItem: the data of a menu bar and its pull-down boxes.
//
// An item is a command with its "~" name, the key label shown at the right
// ("F3", "Shift+Del") and the hot key that produces the command from
// anywhere; or a title that opens a submenu; or a separator line.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tv/View.h"

struct TMenu;

struct TMenuItem {
  std::string Name;  // "~O~pen..."; empty for a separator
  uint16_t Command = 0;
  uint16_t KeyCode = kbNoKey;  // hot key, kbNoKey for none
  uint16_t HelpCtx = hcNoContext;
  std::string Param;  // key label drawn right-aligned
  std::unique_ptr<TMenu> SubMenu;

  bool IsSeparator() const { return Name.empty(); }
  // A submenu title is always available; a command item while its command is enabled.
  bool Enabled() const;
};

struct TMenu {
  std::vector<TMenuItem> Items;
  size_t Default = 0;  // the item a box opens with; it remembers the last one

  TMenu& Add(TMenuItem item) {
    Items.push_back(std::move(item));
    return *this;
  }
  // The item of the hot key in this menu or any submenu, nullptr when none.
  const TMenuItem* FindHotKey(uint16_t keyCode) const;
  // The index of the available item whose "~" letter is c (any case), -1 when none.
  int FindItem(char c) const;
};

TMenuItem NewItem(std::string name, std::string param, uint16_t keyCode, uint16_t command,
                  uint16_t helpCtx = hcNoContext);
TMenuItem NewSubMenu(std::string name, TMenu menu, uint16_t helpCtx = hcNoContext);
TMenuItem NewLine();

// NewMenu(NewItem(...), NewLine(), ...): items are move-only, so no initializer list.
template <class... TItems>
TMenu NewMenu(TItems&&... items) {
  TMenu m;
  (m.Add(std::forward<TItems>(items)), ...);
  return m;
}
