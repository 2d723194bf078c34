// The groups and items of the colours dialog: each item names one entry of
// the application palette; the standard lists cover the framework's views.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Broadcasts among the colours dialog's parts.
constexpr uint16_t cmColorForegroundChanged = 71 + 256;  // InfoPtr: the colour (0..15)
constexpr uint16_t cmColorBackgroundChanged = 72 + 256;  // InfoPtr: the colour
constexpr uint16_t cmColorSet = 73 + 256;                // InfoPtr: the attribute
constexpr uint16_t cmNewColorItem = 74 + 256;            // InfoPtr: the TColorGroup
constexpr uint16_t cmNewColorIndex = 75 + 256;           // InfoPtr: the palette entry

struct TColorItem {
  std::string Name;
  uint8_t Index;  // palette entry, from 1
};

struct TColorGroup {
  std::string Name;
  std::vector<TColorItem> Items;
  uint8_t Index = 0;  // the item selected in this group
};

std::vector<TColorItem> DesktopColorItems();
std::vector<TColorItem> MenuColorItems();
// The gray dialog's entries from "Frame/background" (33) to "Information pane" (61).
std::vector<TColorItem> DialogColorItems();
// The seven entries of a window palette whose first entry is `first`
// (8 blue, 16 cyan, 24 gray).
std::vector<TColorItem> WindowColorItems(uint8_t first);
