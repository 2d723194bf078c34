// Converting the active edit window's file through a character table, and
// the entry points the application calls: the Convert command (cmConvert),
// the table command rule of its idle routine, and the set-up.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

class TTextEditWindow;

// Opens an edit window on a file (hidden unless `visible`), inserted into
// the desktop; nullptr when it was refused.
using TOpenEditorHook = std::function<TTextEditWindow*(const std::string& fileName, bool visible)>;
extern TOpenEditorHook ConvertOpenEditor;

// The map of the table last chosen for a conversion.
extern uint8_t ConvertTable[256];

// How edit windows are opened. The table store lives in sys::ProgramDir.
void SetupConvert(TOpenEditorHook openEditor);

// cmConvert: the table list dialog, and the conversion it may end with.
void ConvertCommand();
// Converts the file of the desktop's current edit window through `map`
// into a new unnamed window below it.
void ConvertActiveFile(const uint8_t* map);
// Keeps the table commands disabled while the store holds no table.
void TableCommandRule();
