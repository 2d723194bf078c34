// TColorGroupList: the colours dialog's list of groups; focusing a group
// broadcasts cmNewColorItem with it, so the item list shows its items.
#pragma once
#include <vector>

#include "tv/dialogs/ColorItems.h"
#include "tv/dialogs/ListViewer.h"

class TColorGroupList : public TListViewer {
 public:
  // The groups belong to the dialog and outlive the list.
  TColorGroupList(const TRect& bounds, TScrollBar* scrollBar, std::vector<TColorGroup>* groups);
  std::string GetText(int item, int maxLen) override;
  void FocusItem(int item) override;

  std::vector<TColorGroup>* Groups;
};
