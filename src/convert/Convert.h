// Converting the active edit window's file through a character table, and
// the entry points the application calls: the Convert command (cmConvert),
// the table command rule of its idle routine, and the set-up.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "convert/ConvertState.h"

class TTextEditWindow;

// How edit windows are opened. The table store lives in sys::ProgramDir.
void SetupConvert(TOpenEditorHook openEditor);

// cmConvert: the table list dialog, and the conversion it may end with.
void ConvertCommand();
// Converts the file of the desktop's current edit window through `map`
// into a new unnamed window below it.
void ConvertActiveFile(const uint8_t* map);
// Keeps the table commands disabled while the store holds no table.
void TableCommandRule();
