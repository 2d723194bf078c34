/*
 * Lets the user pick a directory by name or in a tree and makes it the process's current one on
 * cmOK. Chdir, Revert and a choice in the tree go through ShowDirectory, which moves only the tree
 * and the name line. The process itself changes directory in Valid.
 */
#include "tv/dialogs/ChDirDialog.h"

#include "sys/FileAttributes.h"
#include "sys/Paths.h"
#include "tv/ScrollBar.h"
#include "tv/dialogs/Button.h"
#include "tv/dialogs/DirListBox.h"
#include "tv/dialogs/History.h"
#include "tv/dialogs/InputLine.h"
#include "tv/dialogs/Label.h"
#include "tv/dialogs/MessageBox.h"

namespace {

// A directory as the name line shows it: without the trailing "/" (but "/" itself).
std::string LineText(const std::string& dir) {
  if (dir.size() > 1 && dir.back() == '/') return dir.substr(0, dir.size() - 1);
  return dir;
}

}  // namespace

TChDirDialog::TChDirDialog(uint16_t options, uint32_t historyId)
    : TDialog(TRect(16, 2, 64, 20), "Change Directory") {
  Options |= ofCentered;
  OriginalDir = sys::CurrentDirectory();
  DirInput = Make<TInputLine>(TRect(3, 3, 30, 4), 255);
  // A label takes the view it belongs to, so the input line has to exist first; the list needs its
  // scroll bar in the same way.
  Make<TLabel>(TRect(2, 2, 17, 3), "Directory ~n~ame", DirInput);
  Make<THistory>(TRect(30, 3, 33, 4), DirInput, historyId);
  TScrollBar* bar = Make<TScrollBar>(TRect(32, 6, 33, 16));
  DirList = Make<TDirListBox>(TRect(3, 6, 32, 16), bar);
  Make<TLabel>(TRect(2, 5, 17, 6), "Directory ~t~ree", DirList);
  Make<TButton>(TRect(35, 6, 45, 8), "O~K~", cmOK, bfDefault);
  DirList->ChDirButton = Make<TButton>(TRect(35, 9, 45, 11), "~C~hdir", cmChangeDirCmd, bfNormal);
  Make<TButton>(TRect(35, 12, 45, 14), "~R~evert", cmRevert, bfNormal);
  Make<TButton>(TRect(35, 15, 45, 17), "Cancel", cmCancel, bfNormal);
  if (options & cdHelpButton) Make<TButton>(TRect(24, 15, 34, 17), "Help", cmHelp, bfNormal);
  DirInput->SetText(LineText(OriginalDir));
  if (!(options & cdNoLoadDir)) DirList->NewDirectory(OriginalDir);
  DirInput->Select();
}

void TChDirDialog::ShowDirectory(const std::string& dir) {
  if (dir.empty()) return;
  DirList->NewDirectory(dir);
  // Reads the directory back from the list, so the line shows what the tree took on, not what was
  // asked for.
  DirInput->SetText(LineText(DirList->Dir));
  DirInput->DrawView();
}

void TChDirDialog::HandleEvent(TEvent& event) {
  TDialog::HandleEvent(event);
  if (event.What == evCommand) {
    switch (event.Message.Command) {
      case cmChangeDirCmd:
        ShowDirectory(DirList->PathOf(DirList->Focused));
        DirList->Select();
        ClearEvent(event);
        break;
      case cmRevert:
        ShowDirectory(OriginalDir);
        ClearEvent(event);
        break;
    }
  } else if (event.What == evBroadcast && event.Message.Command == cmListItemSelected &&
             event.Message.InfoPtr == DirList) {
    // Choosing an entry in the tree does the same as the Chdir button.
    ShowDirectory(DirList->PathOf(DirList->Focused));
    ClearEvent(event);
  }
}

bool TChDirDialog::Valid(uint16_t command) {
  if (command != cmOK) return TDialog::Valid(command);
  if (!TDialog::Valid(command)) return false;
  std::string typed = DirInput->Data;
  while (!typed.empty() && typed.back() == ' ') typed.pop_back();
  // Dir is still empty if cdNoLoadDir kept the tree from loading.
  std::string base = DirList->Dir.empty() ? OriginalDir : DirList->Dir;
  // A relative name counts from the directory in the tree, not from the process's: "lib" with
  // "/usr/" gives "/usr/lib". No separator is added, so base must end in "/".
  std::string path = typed.empty() ? base : sys::FullPath(typed[0] == '/' ? typed : base + typed);
  // This test also makes the change. On failure the dialog stays open with the typed name in
  // place.
  if (!sys::IsDirectory(path) || !sys::ChangeDirectory(path)) {
    MessageBox("Invalid directory", mfError | mfOKButton);
    return false;
  }
  return true;
}
