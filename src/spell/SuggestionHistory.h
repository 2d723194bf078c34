// TSuggestionHistory: the history arrow beside the check dialog's word
// field, dropping down the corrections offered for the word. The list is its
// own: nothing typed is recorded, and nothing goes into the history block
// (nor so into the desktop file).
#pragma once
#include <string>
#include <vector>

#include "tv/dialogs/History.h"

class TSuggestionHistory : public THistory {
 public:
  TSuggestionHistory(const TRect& bounds, TInputLine* link, std::vector<std::string> suggestions);
  std::unique_ptr<THistoryWindow> InitHistoryWindow(const TRect& bounds) override;
  void RecordHistory(const std::string&) override {}

  std::vector<std::string> Suggestions;
};
