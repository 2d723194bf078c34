// TTableListBox: the list of the character tables by description. It shows
// a table collection that it never owns.
#pragma once
#include "tv/dialogs/ListBox.h"

class TCharTableCollection;

class TTableListBox : public TListBox {
 public:
  TTableListBox(const TRect& bounds, TScrollBar* scrollBar);

  std::string GetText(int item, int maxLen) override;
  // Shows `tables` and focuses the first item.
  void NewTables(TCharTableCollection* tables);
  TCharTableCollection* Tables() const { return Shown; }
  // The focused table's index, or -1 when the list is empty.
  int FocusedTable() const;

 private:
  TCharTableCollection* Shown = nullptr;
};
