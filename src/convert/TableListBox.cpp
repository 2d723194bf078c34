/*
 * Presents a shared table collection as a one-column list. NewTables must be called again after
 * the store is read or changed, as range and focus are set only there.
 */
#include "convert/TableListBox.h"

#include <algorithm>

#include "convert/CharTableCollection.h"

TTableListBox::TTableListBox(const TRect& bounds, TScrollBar* scrollBar)
    : TListBox(bounds, 1, scrollBar) {}

std::string TTableListBox::GetText(int item, int maxLen) {
  const TCharTable* t = Shown ? Shown->At(item) : nullptr;
  if (!t) return {};
  // The max keeps a negative maxLen from turning into a huge unsigned length.
  return std::string(t->DescriptionText().substr(0, static_cast<size_t>(std::max(0, maxLen))));
}

void TTableListBox::NewTables(std::shared_ptr<TCharTableCollection> tables) {
  Shown = std::move(tables);
  SetRange(Shown ? Shown->Count() : 0);
  FocusItem(0);
  DrawView();
}

int TTableListBox::FocusedTable() const {
  // The range check also covers a collection that shrank since the focus was set.
  return Shown && Focused >= 0 && Focused < Shown->Count() ? Focused : -1;
}
