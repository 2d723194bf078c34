// TTableListDialog: the list of the stored character tables with the
// buttons Convert, Edit, New, Delete and Cancel. New, Edit and Delete work
// inside the dialog; Convert ends it with cmConvertFile.
#pragma once
#include "tv/dialogs/Dialog.h"

class TTableListBox;

class TTableListDialog : public TDialog {
 public:
  // `convertAllowed`: whether the window behind the dialog can be converted
  // (a file editor was active when the dialog was asked for). When Convert
  // ends the dialog, `chosen` receives the focused table's index (-1: none).
  TTableListDialog(bool convertAllowed, int* chosen = nullptr);
  void HandleEvent(TEvent& event) override;
  void SetState(uint16_t state, bool enable) override;

  TTableListBox* ListBox = nullptr;

 private:
  void NewTable();
  void DeleteTable();
  void EditTable();

  bool ConvertAllowed;
  int* Chosen;
};
