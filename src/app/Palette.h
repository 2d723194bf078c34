// The application palette: the colours dialog with the program's groups,
// and palette files (a length byte and the attribute bytes, no header).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "tv/dialogs/ColorItems.h"

// The colours dialog's groups, in the order shown.
std::vector<TColorGroup> QuarnColorGroups();

// The palette in force (the variant of the screen mode); empty without an
// application.
std::string ApplicationPalette();

// Puts `pal` in place of the palette in force and redraws everything. The
// palette keeps its length: extra entries are ignored, and a shorter string
// replaces only the leading entries, so no colour index ever falls outside
// it. False (nothing changed) for an empty string.
bool SetApplicationPalette(std::string_view pal);

// cmColors: the colours dialog on a copy of the palette; OK takes the copy.
void ColorsCommand();
// cmSavePalette: the palette to a file chosen in the file dialog.
void SavePaletteCommand();
// cmLoadPalette: a palette file chosen in the file dialog becomes the palette.
void LoadPaletteCommand();

// The two file steps without the dialogs. Save shows "Could not create file
// palette" on failure; load shows "Could not open file palette" when the
// file cannot be opened or read, and leaves the palette as it was.
void SavePaletteFile(const std::string& fileName);
void LoadPaletteFile(const std::string& fileName);
