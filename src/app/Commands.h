// The program's command numbers. The framework's own (cmMenu, cmClose,
// cmZoom, cmResize, cmNext, cmPrev, cmOK..cmNo, cmCut..cmClear, cmTile,
// cmCascade, cmDosShell) come from tv/Commands.h. Only 0..255 can be disabled.
#pragma once
#include <cstdint>

#include "convert/ConvertCommands.h"
#include "editor/EditorCommands.h"
#include "tv/Commands.h"

// File menu and the application's dispatch.
constexpr uint16_t cmNew = 30;
constexpr uint16_t cmOpen = 31;
constexpr uint16_t cmChangeDir = 35;
constexpr uint16_t cmCloseAll = 37;

// Search, palettes, utilities and tables.
constexpr uint16_t cmSavePalette = 85;
constexpr uint16_t cmCalculator = 101;
// The table list's own (106 to 108) are defined with it.
using convert::cmDeleteTable;
using convert::cmEditTable;
using convert::cmNewTable;
constexpr uint16_t cmConvert = 109;
constexpr uint16_t cmCalendar = 110;

// Help buttons of the option dialogs: never enabled.
constexpr uint16_t cmGlobalOptionsHelp = 131;

// Options menu, exit and the calendar's notes.
constexpr uint16_t cmMouseOptions = 140;
constexpr uint16_t cmColors = 141;
constexpr uint16_t cmSaveDesktop = 142;
constexpr uint16_t cmLoadDesktop = 143;
constexpr uint16_t cmLoadPalette = 145;
constexpr uint16_t cmExit = 146;
constexpr uint16_t cmDayNotes = 147;

// F1: the Help window.
constexpr uint16_t cmHelpWindow = 148;

// The editor's own commands (never disabled: above 255).
