/*
 * Supplies the item lists that tie display names to entries of the application palette. The
 * desktop and menu lists give each number outright, while the dialog and window lists number their
 * names in sequence.
 */
#include "tv/dialogs/ColorItems.h"

std::vector<TColorItem> DesktopColorItems() { return {{"Color", 1}}; }

std::vector<TColorItem> MenuColorItems() {
  return {{"Normal", 2},   {"Disabled", 3},          {"Shortcut", 4},
          {"Selected", 5}, {"Selected disabled", 6}, {"Shortcut selected", 7}};
}

std::vector<TColorItem> DialogColorItems() {
  static const char* const Names[] = {
      "Frame/background", "Frame icons",    "Scroll bar page",  "Scroll bar icons",
      "Static text",      "Label normal",   "Label selected",   "Label shortcut",
      "Button normal",    "Button default", "Button selected",  "Button disabled",
      "Button shortcut",  "Button shadow",  "Cluster normal",   "Cluster selected",
      "Cluster shortcut", "Input normal",   "Input selected",   "Input arrow",
      "History button",   "History sides",  "History bar page", "History bar icons",
      "List normal",      "List focused",   "List selected",    "List divider",
      "Information pane"};
  std::vector<TColorItem> items;
  // Entries follow the order of the names, so inserting or moving one renumbers those after it.
  // "Cluster normal", the fifteenth, gets 33 + 14 = 47.
  uint8_t index = 33;
  for (const char* name : Names) items.push_back({name, index++});
  return items;
}

// The names take consecutive entries: first = 8 gives 8 to 14. A first above 249 would run past
// what a byte holds.
std::vector<TColorItem> WindowColorItems(uint8_t first) {
  static const char* const Names[] = {"Frame passive",   "Frame active",     "Frame icons",
                                      "Scroll bar page", "Scroll bar icons", "Normal text",
                                      "Selected text"};
  std::vector<TColorItem> items;
  uint8_t index = first;
  for (const char* name : Names) items.push_back({name, index++});
  return items;
}
