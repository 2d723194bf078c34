// TColorItemList: the items of the colours dialog's current group; focusing
// one remembers it in the group and broadcasts cmNewColorIndex with its
// palette entry.
#pragma once
#include "tv/dialogs/ColorItems.h"
#include "tv/dialogs/ListViewer.h"

class TColorItemList : public TListViewer {
 public:
  TColorItemList(const TRect& bounds, TScrollBar* scrollBar);
  std::string GetText(int item, int maxLen) override;
  void FocusItem(int item) override;
  void HandleEvent(TEvent& event) override;

  TColorGroup* Group = nullptr;  // the dialog's, not owned
};
