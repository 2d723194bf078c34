/*
 * Ties each application command number to the code that runs it and to the rule for when it is
 * available, in one constant table. FindAppCommand looks a number up there, and DisabledAtStart
 * reads the same rows to build the set of commands that start out dimmed, so one new row serves
 * both.
 */
#include "app/AppCommands.h"

#include "app/AppState.h"
#include "app/Commands.h"
#include "app/DesktopFile.h"
#include "app/Files.h"
#include "app/GlobalOptionsDialog.h"
#include "app/HelpWindow.h"
#include "app/Palette.h"
#include "app/QuarnApp.h"
#include "app/Utilities.h"
#include "convert/Convert.h"
#include "editor/EditorCommandTable.h"
#include "editor/EditorOptions.h"
#include "editor/EditorState.h"
#include "editor/SystemClipboard.h"
#include "editor/TextEditWindow.h"
#include "tv/dialogs/ChDirDialog.h"

namespace {
using enum TAppCommandState;

// Ctrl-E C shows the clipboard window, where the clipboard's text can be seen
// and edited; closing it hides it again.
void ShowClipWindow(TQuarnApp&, TEvent&) {
  if (!AppState.ClipWindow) return;
  AppState.ClipWindow->Show();
  AppState.ClipWindow->Select();
}

// The lambdas capture nothing, which lets them convert to the plain function pointers of
// TAppCommand; what they work on comes from the arguments or from globals. Run is nullptr for
// cmGlobalOptionsHelp, so a caller must test it before calling.
const TAppCommand Commands[] = {
    {cmNew, [](TQuarnApp&, TEvent&) { OpenEditor("", true); }, Always},
    {cmOpen, [](TQuarnApp&, TEvent&) { OpenFileCommand(); }, Always},
    {cmSaveAll, [](TQuarnApp&, TEvent&) { SaveAllCommand(); }, WithEditor},
    {cmCloseAll, [](TQuarnApp&, TEvent&) { CloseAllCommand(); }, Always},
    {cmChangeDir,
     [](TQuarnApp& app, TEvent&) {
       app.ExecuteDialog(std::make_unique<TChDirDialog>(cdNormal, 0));
     },
     Always},
    {cmExit, [](TQuarnApp& app, TEvent&) { app.ExitSequence(); }, Always},
    {cmCtrlEC, ShowClipWindow, Always},
    {cmHelpWindow, [](TQuarnApp&, TEvent&) { HelpCommand(); }, Always},
    // Ctrl-Del clears from anywhere; Ctrl-Q E comes up from an editor.
    {cmClearOS2Clip, [](TQuarnApp&, TEvent&) { ClearSystemClipboard(); }, Always},
    {cmConvert, [](TQuarnApp&, TEvent&) { ConvertCommand(); }, Always},
    {cmCalculator, [](TQuarnApp&, TEvent&) { CalculatorCommand(); }, Always},
    {cmCalendar, [](TQuarnApp&, TEvent&) { CalendarCommand(); }, Always},
    {cmDayNotes, [](TQuarnApp&, TEvent& event) { DayNotesCommand(event); }, Always},
    {cmColors, [](TQuarnApp&, TEvent&) { ColorsCommand(); }, Always},
    {cmEditorOptions, [](TQuarnApp&, TEvent&) { EditorOptionsDialog(EditorState.Options); },
     Always},
    {cmMouseOptions, [](TQuarnApp&, TEvent&) { MouseOptionsCommand(); }, Always},
    {cmGlobalOptions, [](TQuarnApp&, TEvent&) { GlobalOptionsDialog(); }, Always},
    {cmGlobalOptionsHelp, nullptr, Never},
    {cmSavePalette, [](TQuarnApp&, TEvent&) { SavePaletteCommand(); }, Always},
    {cmLoadPalette, [](TQuarnApp&, TEvent&) { LoadPaletteCommand(); }, Always},
    {cmSaveDesktop, [](TQuarnApp&, TEvent&) { SaveDesktopCommand(); }, Always},
    {cmLoadDesktop, [](TQuarnApp&, TEvent&) { LoadDesktopCommand(); }, Always},
};
}  // namespace

// Only a view of the array, which has static storage and so outlives every user of the span.
const std::span<const TAppCommand> AppCommands{Commands};

const TAppCommand* FindAppCommand(uint16_t command) {
  // The first match wins: a second row for the same command would never be reached.
  for (const TAppCommand& c : AppCommands)
    if (c.Command == command) return &c;
  return nullptr;
}

TCommandSet DisabledAtStart() {
  // A copy of the editor table's set, to which the loop adds the rows that are not Always:
  // cmSaveAll and cmGlobalOptionsHelp.
  TCommandSet set = FileEditorCommandTable.EnabledByEditor();
  for (const TAppCommand& c : AppCommands)
    if (c.When != Always) set.Add(c.Command);
  return set;
}
