// Command numbers the editor produces or handles. The editor's own are 500
// to 532; the others are shared with the application's menus and must keep
// the same values there.
#pragma once
#include <cstdint>

#include "tv/Commands.h"

// Shared with the menus and the status line.
constexpr uint16_t cmSave = 32;
constexpr uint16_t cmSaveAs = 33;
constexpr uint16_t cmSaveAll = 34;
constexpr uint16_t cmRedo = 27;
constexpr uint16_t cmFind = 82;
constexpr uint16_t cmReplace = 83;
constexpr uint16_t cmSearchAgain = 84;
constexpr uint16_t cmConvertFile = 103;
constexpr uint16_t cmGotoLine = 120;
constexpr uint16_t cmSpellCheck = 122;
constexpr uint16_t cmSpellOptions = 123;
constexpr uint16_t cmPasteFromFile = 129;
constexpr uint16_t cmCopyToFile = 130;
constexpr uint16_t cmClearOS2Clip = 132;
constexpr uint16_t cmCopyToOS2Clip = 133;
constexpr uint16_t cmPasteFromOS2Clip = 134;

// The editor's own.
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
constexpr uint16_t cmTitleChanged = 523;  // broadcast to the edit window
constexpr uint16_t cmToggleVerticalBlocks = 524;
constexpr uint16_t cmCtrlEC = 525;
constexpr uint16_t cmCtrlET = 526;
constexpr uint16_t cmCtrlER = 527;
constexpr uint16_t cmToggleAutoWrap = 528;
constexpr uint16_t cmEditorOptionsKey = 530;
constexpr uint16_t cmGlobalOptions = 531;  // handled by the application
constexpr uint16_t cmTextForms = 532;      // the file editor's form dialog

// The editor options dialog, from the application's menu; and the Help
// buttons of the editor's dialogs, which nothing ever enables.
constexpr uint16_t cmEditorOptions = 121;
constexpr uint16_t cmGotoLineHelp = 126;
constexpr uint16_t cmEditorOptionsHelp = 127;
constexpr uint16_t cmSpellOptionsHelp = 128;
