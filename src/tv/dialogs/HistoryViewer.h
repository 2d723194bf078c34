// THistoryViewer: the list of one history list's entries, newest first, in
// the drop-down window of a THistory. Enter or a double click chooses, Esc
// cancels. A viewer can also show a list of its own (offered choices that
// are no history), which opens on its first entry.
#pragma once
#include <string>
#include <vector>

#include "tv/dialogs/ListViewer.h"

class THistoryViewer : public TListViewer {
 public:
  THistoryViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                 uint32_t historyId);
  THistoryViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                 std::vector<std::string> entries);
  TPalette GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  std::string GetText(int item, int maxLen) override;
  int HistoryWidth() const;  // the widest entry

  uint32_t HistoryId = 0;
  std::vector<std::string> Entries;  // the list of its own
  bool OwnEntries = false;

 private:
  int EntryCount() const;
  std::string Entry(int index) const;
  void SetUp(int firstFocused);
};
