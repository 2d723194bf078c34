#include "convert/TableListDialog.h"

#include "convert/CharChartDialog.h"
#include "convert/ConvertCommands.h"
#include "convert/ConvertState.h"
#include "convert/TableListBox.h"
#include "convert/TableStore.h"
#include "tv/ScrollBar.h"
#include "tv/dialogs/Button.h"

using namespace convert;

TTableListDialog::TTableListDialog(bool convertAllowed, int* chosen)
    : TDialog(TRect(14, 3, 66, 17), "List of available tables:"),
      ConvertAllowed(convertAllowed),
      Chosen(chosen) {
  auto* bar = Make<TScrollBar>(TRect(37, 3, 38, 12));
  ListBox = Make<TTableListBox>(TRect(2, 3, 37, 12), bar);
  Make<TButton>(TRect(39, 3, 50, 5), "Con~v~ert", cmConvertFile, bfNormal);
  Make<TButton>(TRect(39, 5, 50, 7), "~E~dit", cmEditTable, bfNormal);
  Make<TButton>(TRect(39, 7, 50, 9), "~N~ew", cmNewTable, bfNormal);
  Make<TButton>(TRect(39, 9, 50, 11), "~D~elete", cmDeleteTable, bfNormal);
  Make<TButton>(TRect(39, 11, 50, 13), "~C~ancel", cmCancel, bfDefault);
  ListBox->NewTables(ConvertState.Tables);
  ListBox->Select();
}

void TTableListDialog::SetState(uint16_t state, bool enable) {
  TDialog::SetState(state, enable);
  // Taking the focus from the edit window behind deactivates its editor,
  // which then disables cmConvertFile; the dialog converts that window all
  // the same, so the command starts as it was when the dialog was asked for.
  // Only once: later the idle rule and the file editor have their say.
  if ((state & (sfSelected | sfModal)) && enable && GetState(sfSelected | sfModal) &&
      ConvertAllowed) {
    ConvertAllowed = false;
    EnableCommand(cmConvertFile);
  }
}

void TTableListDialog::HandleEvent(TEvent& event) {
  TDialog::HandleEvent(event);
  if (event.What != evCommand) return;
  switch (event.Message.Command) {
    case cmNewTable:
      NewTable();
      break;
    case cmDeleteTable:
      DeleteTable();
      break;
    case cmEditTable:
      EditTable();
      break;
    case cmConvertFile:
      if (Chosen) *Chosen = ListBox->FocusedTable();
      EndModal(cmConvertFile);
      break;
    default:
      return;
  }
  ClearEvent(event);
}

void TTableListDialog::NewTable() {
  uint8_t identity[256];
  for (int c = 0; c < 256; ++c) identity[c] = static_cast<uint8_t>(c);
  RunCharChart("Standart ASCII Chart", identity, "");
  ListBox->NewTables(ConvertState.Tables);
  if (ConvertState.Tables && ConvertState.Tables->Count() > 0) ConvertState.NoTables = false;
}

void TTableListDialog::DeleteTable() {
  int i = ListBox->FocusedTable();
  if (i < 0 || ListBox->Tables() != ConvertState.Tables.get()) return;
  ConvertState.Tables->AtFree(i);
  SaveTables();
  ListBox->NewTables(ConvertState.Tables);
  if (ConvertState.Tables->Count() == 0) ConvertState.NoTables = true;
}

void TTableListDialog::EditTable() {
  int i = ListBox->FocusedTable();
  if (i < 0) return;
  const TCharTable* t = ListBox->Tables()->At(i);
  std::string description(t->DescriptionText());
  uint8_t map[256];
  std::copy(t->Map, t->Map + 256, map);
  // The chart may read the store again, which replaces the shown collection
  // (t with it); the list shares it, so it stays alive while it is shown.
  RunCharChart(description, map, description);
  SaveTables();
  ListBox->NewTables(ConvertState.Tables);
}
