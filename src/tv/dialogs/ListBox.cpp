/*
 * Supplies TListViewer with text from a string collection and tracks whether that collection must
 * be freed. Both NewList overloads end in Replace, which frees the old list if owned, resets the
 * range and focuses the first item.
 */
#include "tv/dialogs/ListBox.h"

#include <cstring>

TListBox::TListBox(const TRect& bounds, int numCols, TScrollBar* scrollBar)
    : TListViewer(bounds, numCols, nullptr, scrollBar) {
  SetRange(0);
}

TListBox::~TListBox() {
  if (OwnsItems) delete Items;
}

std::string TListBox::GetText(int item, int maxLen) {
  const std::string* s = Items ? Items->At(item) : nullptr;
  if (!s) return {};
  return s->substr(0, static_cast<size_t>(std::max(0, maxLen)));
}

void TListBox::Replace(TStringList* list, bool owns) {
  // Passing the current list again must not free it before it is shown.
  if (OwnsItems && Items != list) delete Items;
  Items = list;
  OwnsItems = owns && list != nullptr;
  SetRange(Items ? Items->Count() : 0);
  if (Range > 0) FocusItem(0);
  DrawView();
}

void TListBox::NewList(TStringList* list) { Replace(list, false); }

void TListBox::NewList(std::unique_ptr<TStringList> list) { Replace(list.release(), true); }

void TListBox::GetData(void* rec) {
  TListBoxRec r;
  r.Items = Items;
  r.Selection = Focused;
  std::memcpy(rec, &r, sizeof r);
}

void TListBox::SetData(const void* rec) {
  TListBoxRec r;
  std::memcpy(&r, rec, sizeof r);
  NewList(r.Items);
  // Comes after NewList, which moves the focus to item 0.
  FocusItemNum(r.Selection);
  DrawView();
}
