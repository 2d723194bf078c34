// THistoryViewer: the list of one history list's entries, newest first, in
// the drop-down window of a THistory. Enter or a double click chooses, Esc
// cancels.
#pragma once
#include "tv/dialogs/ListViewer.h"

class THistoryViewer : public TListViewer {
 public:
  THistoryViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                 uint32_t historyId);
  TPalette GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  std::string GetText(int item, int maxLen) override;
  int HistoryWidth() const;  // the widest entry

  uint32_t HistoryId;
};
