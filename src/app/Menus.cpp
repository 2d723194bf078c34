/*
 * Builds the menu bar and the status line as plain tables that tie labels and keys to commands.
 * Nothing is carried out here: a chosen item or a pressed key sends its command, which the
 * application's HandleEvent looks up and runs. TQuarnApp asks for both while it sets up its
 * screen. The Help window reads the same items, so a change here also changes the help.
 */
#include "app/Menus.h"

#include "app/Commands.h"

namespace {
// Tildes enclose the letter that picks an item in the open menu. The key label is only text, while
// the key code beside it does the binding, so the two must be changed together. Items with kbNoKey
// have no hot key of their own.
TMenu FileMenu() {
  return NewMenu(
      NewItem("~N~ew", "Alt-N", kbAltN, cmNew), NewItem("~O~pen...", "F3", kbF3, cmOpen),
      NewItem("~S~ave", "F2", kbF2, cmSave), NewItem("S~a~ve as...", "", kbNoKey, cmSaveAs),
      NewItem("Save a~l~l", "", kbNoKey, cmSaveAll), NewLine(),
      NewItem("~C~hange dir...", "", kbNoKey, cmChangeDir),
      NewItem("OS/2 s~h~ell", "", kbNoKey, cmDosShell), NewItem("E~x~it", "F10", kbF10, cmExit));
}

// The key labels of Copy to... and Paste from... only remind of editor keys.
TMenu EditMenu() {
  // Undo answers Alt-Backspace although its key label is empty.
  return NewMenu(NewItem("~U~ndo", "", kbAltBack, cmUndo),
                 NewItem("~R~edo", "Alt-R", kbAltR, cmRedo), NewLine(),
                 NewItem("Cu~t~", "Shift+Del", kbShiftDel, cmCut),
                 NewItem("~C~opy to local ClipBoard", "Ctrl+Ins", kbCtrlIns, cmCopy),
                 NewItem("~P~aste from local ClipBoard", "Shift+Ins", kbShiftIns, cmPaste),
                 NewItem("C~l~ear local ClipBoard", "", kbNoKey, cmClear),
                 NewItem("C~o~py to...", "Ctrl-K W", kbNoKey, cmCopyToFile),
                 NewItem("P~a~ste from...", "Ctrl-K R", kbNoKey, cmPasteFromFile), NewLine(),
                 NewItem("Copy to OS/2 ClipBoard", "", kbNoKey, cmCopyToOS2Clip),
                 NewItem("Paste from OS/2 ClipBoard ", "", kbNoKey, cmPasteFromOS2Clip),
                 NewItem("Clear OS/2 ClipBoard", "Ctrl-Del", kbCtrlDel, cmClearOS2Clip));
}

TMenu SearchMenu() {
  return NewMenu(NewItem("~F~ind...", "F7", kbF7, cmFind),
                 NewItem("~R~eplace...", "Ctrl-F7", kbCtrlF7, cmReplace),
                 NewItem("~S~earch again", "Shift-F7", kbShiftF7, cmSearchAgain),
                 NewItem("~G~o to line number...", "Alt-G", kbAltG, cmGotoLine));
}

TMenu ServiceMenu() {
  return NewMenu(NewItem("~C~onvert...", "", kbNoKey, cmConvert),
                 NewItem("Ca~l~culator", "", kbNoKey, cmCalculator),
                 NewItem("Check ~s~pelling", "F4", kbF4, cmSpellCheck),
                 NewItem("Calen~d~ar", "", kbNoKey, cmCalendar));
}

// Zoom, Next, Close and Size/Move are bound to the same keys in the status line, so a key changed
// here must be changed there too.
TMenu WindowsMenu() {
  return NewMenu(
      NewItem("~T~ile", "", kbNoKey, cmTile), NewItem("C~a~scade", "", kbNoKey, cmCascade),
      NewItem("Cl~o~se all", "", kbNoKey, cmCloseAll), NewLine(),
      NewItem("~S~ize/Move", "Ctrl+F5", kbCtrlF5, cmResize), NewItem("~Z~oom", "F5", kbF5, cmZoom),
      NewItem("~N~ext", "F6", kbF6, cmNext), NewItem("~P~revious", "Shift+F6", kbShiftF6, cmPrev),
      NewItem("~C~lose", "Alt+F3", kbAltF3, cmClose));
}

// The two configuration items send the desktop commands. ExitSequence sends the same cmSaveDesktop
// when goSaveDesktop is set, so saving by hand and saving on exit take one path.
TMenu OptionsMenu() {
  return NewMenu(NewItem("~C~olors...", "", kbNoKey, cmColors),
                 NewItem("~E~ditor...", "", kbNoKey, cmEditorOptions),
                 NewItem("~M~ouse...", "", kbNoKey, cmMouseOptions),
                 NewItem("~S~pelling options...", "Shift-F4", kbShiftF4, cmSpellOptions),
                 NewItem("Global options...", "Shift-F5", kbShiftF5, cmGlobalOptions), NewLine(),
                 NewItem("Sa~v~e palette...", "", kbNoKey, cmSavePalette),
                 NewItem("~L~oad palette...", "", kbNoKey, cmLoadPalette), NewLine(),
                 NewItem("~S~ave configuration", "", kbNoKey, cmSaveDesktop),
                 NewItem("~R~etrieve configuration", "", kbNoKey, cmLoadDesktop));
}
}  // namespace

// The bottom edge is exclusive, so A.Y + 1 leaves exactly one row whatever height the caller
// passes. The bar's own letters must differ from each other: Service uses its second c because
// Search already has the S.
std::unique_ptr<TMenuBar> MakeQuarnMenuBar(TRect bounds) {
  bounds.B.Y = bounds.A.Y + 1;
  return std::make_unique<TMenuBar>(
      bounds,
      NewMenu(NewSubMenu("~F~ile", FileMenu()), NewSubMenu("~E~dit", EditMenu()),
              NewSubMenu("~S~earch", SearchMenu()), NewSubMenu("Servi~c~e", ServiceMenu()),
              NewSubMenu("~W~indows", WindowsMenu()), NewSubMenu("~O~ptions", OptionsMenu())));
}

// Keeps the last row of the given area: with B.Y at 25 the line takes row 24.
std::unique_ptr<TStatusLine> MakeQuarnStatusLine(TRect bounds) {
  bounds.A.Y = bounds.B.Y - 1;
  // The range 0 to 0xFFFF covers every 16-bit help context, so this one definition serves all of
  // them. Entries with an empty text only bind a key and take no label: F1, Ctrl-F5, Alt-X and F10
  // work this way.
  TStatusDef def{0,
                 0xFFFF,
                 {{"", kbF1, cmHelpWindow},
                  {"~F2~ Save", kbF2, cmSave},
                  {"~F3~ Open", kbF3, cmOpen},
                  {"~Alt-F3~ Close", kbAltF3, cmClose},
                  {"~F5~ Zoom", kbF5, cmZoom},
                  {"~F6~ Next", kbF6, cmNext},
                  {"~F9~ Menu", kbF9, cmMenu},
                  {"", kbCtrlF5, cmResize},
                  {"", kbAltX, cmExit},
                  {"", kbF10, cmExit}}};
  return std::make_unique<TStatusLine>(bounds, std::vector<TStatusDef>{def});
}
