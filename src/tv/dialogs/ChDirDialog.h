// TChDirDialog: changes the process's current directory. The tree shows
// where the dialog stands; "~C~hdir" (or choosing in the tree) moves there,
// "~R~evert" goes back to the directory in force when it opened, and O~K~
// makes the directory of the name line the current one.
#pragma once
#include <string>

#include "tv/dialogs/Dialog.h"

class TInputLine;
class TDirListBox;

constexpr uint16_t cdNormal = 0x0000;
constexpr uint16_t cdNoLoadDir = 0x0001;  // no tree until it is first shown
constexpr uint16_t cdHelpButton = 0x0002;

class TChDirDialog : public TDialog {
 public:
  TChDirDialog(uint16_t options, uint32_t historyId);
  void HandleEvent(TEvent& event) override;
  bool Valid(uint16_t command) override;
  size_t DataSize() override { return 0; }
  using TView::GetData;
  using TView::SetData;
  void GetData(void*) override {}
  void SetData(const void*) override {}

  TInputLine* DirInput = nullptr;
  TDirListBox* DirList = nullptr;
  std::string OriginalDir;

 private:
  void ShowDirectory(const std::string& dir);
};
