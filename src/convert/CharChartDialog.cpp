/*
 * Edits a private copy of a character table in a modal dialog and writes it to the store only when
 * the user agrees on closing. RunCharChart fills the chart's map and description before the dialog
 * runs. A cancel command after a change goes through the save question, and StoreTable then
 * inserts or overwrites a table.
 */
#include "convert/CharChartDialog.h"

#include <cstring>

#include "convert/CharChartView.h"
#include "convert/CharInfoLine.h"
#include "convert/ConvertState.h"
#include "convert/TableStore.h"
#include "tv/Program.h"
#include "tv/dialogs/InputBox.h"
#include "tv/dialogs/MessageBox.h"

TCharChartDialog::TCharChartDialog(std::string title)
    : TDialog(TRect(0, 0, 49, 20), std::move(title)) {
  Make<TCharInfoLine>(TRect(1, 18, 48, 19));
  Chart = Make<TCharChartView>(TRect(1, 1, 48, 17));
}

void TCharChartDialog::HandleEvent(TEvent& event) {
  if (event.What == evCommand && event.Message.Command == cmCancel && Chart->Modified) {
    // Reads the store again first, so that the save changes the tables as the file holds them now.
    // This replaces ConvertState.Tables, and pointers to the old tables may dangle.
    LoadTables();
    uint16_t answer = MessageBox(
        "\x03"
        "Char set been change, save it?",
        mfConfirmation | mfYesButton | mfNoButton | mfCancelButton);
    if (answer == cmCancel) {
      // Clearing the event keeps it from TDialog, so the chart stays open with its changes.
      ClearEvent(event);
      return;
    }
    if (answer == cmYes) StoreTable();
  }
  TDialog::HandleEvent(event);
}

void TCharChartDialog::StoreTable() {
  if (Chart->Description.empty()) {
    std::string description;
    InputBox("", "Input descriptoin char set:", description, TCharTable::MaxDescription);
    if (description.empty()) description = "Default description";
    // A description already present keeps its table: the new one is dropped.
    ConvertState.Tables->Insert(std::make_unique<TCharTable>(description, Chart->Map));
  } else if (TCharTable* t = ConvertState.Tables->Find(Chart->Description)) {
    // Overwrites the map in place, so the table keeps its description and its sorted position.
    std::memcpy(t->Map, Chart->Map, sizeof t->Map);
  } else {
    // The table went from the store while it was edited (the file changed
    // underneath): it comes back as a table of its own, touching no other.
    ConvertState.Tables->Insert(std::make_unique<TCharTable>(Chart->Description, Chart->Map));
  }
  SaveTables();
  if (Application) Application->Bell();
}

void RunCharChart(const std::string& title, const uint8_t* map, const std::string& description) {
  if (!Application) return;
  auto dialog = std::make_unique<TCharChartDialog>(title);
  std::memcpy(dialog->Chart->Map, map, sizeof dialog->Chart->Map);
  // Cut to the length a table can hold, so that Find can match it on saving.
  dialog->Chart->Description = description.substr(0, TCharTable::MaxDescription);
  Application->ExecuteDialog(std::move(dialog));
}
