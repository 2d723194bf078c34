/*
 * Shows the items of whichever group was last broadcast and writes the focused position back into
 * that group, so returning to a group restores its item.
 */
#include "tv/dialogs/ColorItemList.h"

#include "tv/Group.h"

TColorItemList::TColorItemList(const TRect& bounds, TScrollBar* scrollBar)
    : TListViewer(bounds, 1, nullptr, scrollBar) {
  EventMask |= evBroadcast;
  SetRange(0);
}

std::string TColorItemList::GetText(int item, int maxLen) {
  if (!Group || item < 0 || item >= static_cast<int>(Group->Items.size())) return {};
  return Group->Items[static_cast<size_t>(item)].Name.substr(
      0, static_cast<size_t>(std::max(0, maxLen)));
}

void TColorItemList::FocusItem(int item) {
  TListViewer::FocusItem(item);
  if (!Group || item < 0 || item >= static_cast<int>(Group->Items.size())) return;
  Group->Index = static_cast<uint8_t>(item);
  // Sends the item's palette entry, not its position in the list.
  Message(Owner, evBroadcast, cmNewColorIndex,
          static_cast<int32_t>(Group->Items[static_cast<size_t>(item)].Index));
}

void TColorItemList::HandleEvent(TEvent& event) {
  TListViewer::HandleEvent(event);
  if (event.What == evBroadcast && event.Message.Command == cmNewColorItem) {
    Group = static_cast<TColorGroup*>(event.Message.InfoPtr);
    int count = Group ? static_cast<int>(Group->Items.size()) : 0;
    // Copied before the list is reset, because FocusItem overwrites Group->Index. A null group
    // leaves the list empty.
    int index = Group ? Group->Index : 0;
    Focused = 0;
    TopItem = 0;
    SetRange(count);
    FocusItemNum(index);
    DrawView();
  }
}
