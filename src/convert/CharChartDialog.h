// TCharChartDialog: the modal chart editor of one character table. Closing
// it after a change asks whether to save and stores the table.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "tv/dialogs/Dialog.h"

class TCharChartView;

class TCharChartDialog : public TDialog {
 public:
  // At (0,0)-(49,20) of the desktop, with the info line and the chart.
  explicit TCharChartDialog(std::string title);
  void HandleEvent(TEvent& event) override;

  TCharChartView* Chart = nullptr;

 private:
  // Puts the chart's map into the store, as a new table or over the table
  // of its description, and saves the store.
  void StoreTable();
};

// Runs the chart editor modally on a copy of `map` (256 bytes) for the table
// of `description` (empty: a new table). The store may have been read again
// and written when it returns.
void RunCharChart(const std::string& title, const uint8_t* map, const std::string& description);
