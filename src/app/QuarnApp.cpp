#include "app/QuarnApp.h"

#include <algorithm>

#include "app/AppCommands.h"
#include "app/AppState.h"
#include "app/Commands.h"
#include "app/DesktopFile.h"
#include "app/EmergencyCopies.h"
#include "app/Files.h"
#include "app/Menus.h"
#include "app/Registration.h"
#include "app/Utilities.h"
#include "convert/Convert.h"
#include "editor/EditorPrompt.h"
#include "editor/EditorState.h"
#include "editor/GlobalOptions.h"
#include "editor/StdEditorPrompt.h"
#include "spell/Spelling.h"
#include "sys/FileAttributes.h"
#include "sys/LocalTime.h"
#include "sys/ProgramDir.h"
#include "tv/dialogs/MessageBox.h"

TQuarnApp::TQuarnApp(TDriver& driver, const std::vector<std::string>& args) : TApplication(driver) {
  // 1. Screen, desktop, status line and menu bar.
  InitScreen();
  // 2. Every stream type, before any stream is read.
  RegisterQuarnTypes();
  // 3. Commands that need an active editor, or are never available.
  DisableCommands(DisabledAtStart());
  // 4. The editors ask their questions through the program's boxes.
  EditorState.Prompt = StdEditorPrompt;
  // 5. The hidden clipboard window.
  OpenClipWindow();
  // 6. Where the settings live.
  AppState.DesktopFileName = sys::ProgramDir() + "QUARNPAD.DSK";
  SetupConvert(OpenEditor);
  InstallSpelling();
  // 7. The clock in the menu-bar row, free memory in the status-line row.
  Clock = InsertClock(*this);
  Heap = InsertHeap(*this);
  AppState.LoadingAtStartup = true;
  // 8. The saved desktop, when there is one.
  // An empty file or one that is no plain file (a pipe, a device) counts as none.
  if (sys::IsRegularFile(AppState.DesktopFileName) && !sys::IsEmptyFile(AppState.DesktopFileName))
    LoadDesktopCommand();
  // 9. The start-up restore is over.
  AppState.LoadingAtStartup = false;
  // 10. The command-line files, each in its own window.
  OpenCommandLineFiles(args);
  // 11. Texts a hang-up or a signal saved as emergency copies, once all is open.
  ShowEmergencyCopies();
}

TQuarnApp::~TQuarnApp() {
  // The windows die with the desktop after this; no editor may take the
  // dying clipboard for its own.
  EditorState.Clipboard = nullptr;
  AppState.ClipWindow = nullptr;
}

std::unique_ptr<TView> TQuarnApp::InitMenuBar(TRect bounds) {
  bounds.B.Y = bounds.A.Y + 1;
  return MakeQuarnMenuBar(bounds);
}

std::unique_ptr<TView> TQuarnApp::InitStatusLine(TRect bounds) {
  bounds.A.Y = bounds.B.Y - 1;
  return MakeQuarnStatusLine(bounds);
}

void TQuarnApp::OutOfMemory() {
  MessageBox("Not enough memory for this operation.", mfError | mfOKButton);
}

void TQuarnApp::Idle() {
  TApplication::Idle();
  TableCommandRule();
  // The gadgets change at most once a second: the clock with each new second,
  // the free memory read at the same moment.
  const long long second = sys::WallClockMs() / 1000;
  if (second != GadgetSecond) {
    GadgetSecond = second;
    UpdateGadgets(Clock, Heap);
  }
}

int TQuarnApp::IdleTimeoutMs() {
  const long long left = (GadgetSecond + 1) * 1000 - sys::WallClockMs();
  return static_cast<int>(std::clamp<long long>(left, 0, 1000));
}

void TQuarnApp::ExitSequence() {
  if (EditorState.GlobalOptions & goConfirmExit) {
    if (MessageBox("\x03"
                   "Do you wish to quit Quarn? ",
                   mfConfirmation | mfYesButton | mfNoButton) != cmYes)
      return;
  }
  if (EditorState.GlobalOptions & goSaveDesktop) {
    TEvent save = TEvent::Command(cmSaveDesktop);
    HandleEvent(save);
  }
  // The run loop asks every view whether it may end (modified texts).
  EndModal(cmQuit);
}

void TQuarnApp::HandleEvent(TEvent& event) {
  TApplication::HandleEvent(event);
  if (event.What != evCommand) return;
  const TAppCommand* command = FindAppCommand(event.Message.Command);
  if (!command || !command->Run) return;
  command->Run(*this, event);
  ClearEvent(event);
}
