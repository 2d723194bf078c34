// The program's command numbers. The framework's own (cmMenu, cmClose,
// cmZoom, cmResize, cmNext, cmPrev, cmOK..cmNo, cmCut..cmClear, cmTile,
// cmCascade, cmDosShell) come from tv/Commands.h. Only 0..255 can be disabled.
#pragma once
#include <cstdint>

#include "tv/Commands.h"

// File menu and the application's dispatch.
constexpr uint16_t cmNew = 30;
constexpr uint16_t cmOpen = 31;
constexpr uint16_t cmSave = 32;
constexpr uint16_t cmSaveAs = 33;
constexpr uint16_t cmSaveAll = 34;
constexpr uint16_t cmChangeDir = 35;
constexpr uint16_t cmCloseAll = 37;

// Search, palettes, utilities and tables.
constexpr uint16_t cmFind = 82;
constexpr uint16_t cmReplace = 83;
constexpr uint16_t cmSearchAgain = 84;
constexpr uint16_t cmSavePalette = 85;
constexpr uint16_t cmCalculator = 101;
constexpr uint16_t cmConvertFile = 103;
constexpr uint16_t cmNewTable = 106;
constexpr uint16_t cmDeleteTable = 107;
constexpr uint16_t cmEditTable = 108;
constexpr uint16_t cmConvert = 109;
constexpr uint16_t cmCalendar = 110;
constexpr uint16_t cmGotoLine = 120;
constexpr uint16_t cmEditorOptions = 121;
constexpr uint16_t cmSpellCheck = 122;
constexpr uint16_t cmSpellOptions = 123;

// Help buttons of the option dialogs: never enabled.
constexpr uint16_t cmGotoLineHelp = 126;
constexpr uint16_t cmEditorOptionsHelp = 127;
constexpr uint16_t cmSpellOptionsHelp = 128;
constexpr uint16_t cmGlobalOptionsHelp = 131;

// Block files and the system clipboard items (the latter never enabled).
constexpr uint16_t cmPasteFromFile = 129;
constexpr uint16_t cmCopyToFile = 130;
constexpr uint16_t cmClearOS2Clip = 132;
constexpr uint16_t cmCopyToOS2Clip = 133;
constexpr uint16_t cmPasteFromOS2Clip = 134;

// Options menu, exit and the calendar's notes.
constexpr uint16_t cmMouseOptions = 140;
constexpr uint16_t cmColors = 141;
constexpr uint16_t cmSaveDesktop = 142;
constexpr uint16_t cmLoadDesktop = 143;
constexpr uint16_t cmLoadPalette = 145;
constexpr uint16_t cmExit = 146;
constexpr uint16_t cmDayNotes = 147;

// The editor's own commands (never disabled: above 255).
constexpr uint16_t cmGoCharLeft = 500;
constexpr uint16_t cmGoCharRight = 501;
constexpr uint16_t cmGoWordLeft = 502;
constexpr uint16_t cmGoWordRight = 503;
constexpr uint16_t cmGoLineStart = 504;
constexpr uint16_t cmGoLineEnd = 505;
constexpr uint16_t cmGoLineUp = 506;
constexpr uint16_t cmGoLineDown = 507;
constexpr uint16_t cmGoPageUp = 508;
constexpr uint16_t cmGoPageDown = 509;
constexpr uint16_t cmGoTextStart = 510;
constexpr uint16_t cmGoTextEnd = 511;
constexpr uint16_t cmBreakLine = 512;
constexpr uint16_t cmDeleteBack = 513;
constexpr uint16_t cmDeleteChar = 514;
constexpr uint16_t cmDeleteWord = 515;
constexpr uint16_t cmDeleteToLineStart = 516;
constexpr uint16_t cmDeleteToLineEnd = 517;
constexpr uint16_t cmDeleteLine = 518;
constexpr uint16_t cmToggleOverwrite = 519;
constexpr uint16_t cmBeginBlock = 520;
constexpr uint16_t cmHideBlock = 521;
constexpr uint16_t cmToggleAutoIndent = 522;
constexpr uint16_t cmTitleChanged = 523;  // broadcast from a file editor to its window
constexpr uint16_t cmToggleVerticalBlocks = 524;
constexpr uint16_t cmCtrlEC = 525;
constexpr uint16_t cmCtrlET = 526;
constexpr uint16_t cmCtrlER = 527;
constexpr uint16_t cmToggleAutoWrap = 528;
constexpr uint16_t cmEditorOptionsKey = 530;
constexpr uint16_t cmGlobalOptions = 531;
