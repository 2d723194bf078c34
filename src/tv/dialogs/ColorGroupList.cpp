/*
 * Lists the names of the dialog's groups and passes the focused one on by pointer, so the receiver
 * changes the dialog's own group.
 */
#include "tv/dialogs/ColorGroupList.h"

#include "tv/Group.h"

TColorGroupList::TColorGroupList(const TRect& bounds, TScrollBar* scrollBar,
                                 std::vector<TColorGroup>* groups)
    : TListViewer(bounds, 1, nullptr, scrollBar), Groups(groups) {
  SetRange(static_cast<int>(Groups->size()));
}

std::string TColorGroupList::GetText(int item, int maxLen) {
  if (item < 0 || item >= static_cast<int>(Groups->size())) return {};
  // A negative maxLen would turn into a huge size_t, hence the floor of 0.
  return (*Groups)[static_cast<size_t>(item)].Name.substr(0,
                                                          static_cast<size_t>(std::max(0, maxLen)));
}

// Broadcasts even when the item was already focused, which the dialog's SetData relies on to
// refresh the other parts.
void TColorGroupList::FocusItem(int item) {
  TListViewer::FocusItem(item);
  if (item >= 0 && item < static_cast<int>(Groups->size()))
    Message(Owner, evBroadcast, cmNewColorItem, &(*Groups)[static_cast<size_t>(item)]);
}
