// TTableListBox: the list of the character tables by description. It shows
// a table collection, which it shares so that a new read of the store cannot
// take it away while it is shown.
#pragma once
#include <memory>

#include "tv/dialogs/ListBox.h"

class TCharTableCollection;

class TTableListBox : public TListBox {
 public:
  TTableListBox(const TRect& bounds, TScrollBar* scrollBar);

  std::string GetText(int item, int maxLen) override;
  // Shows `tables` and focuses the first item.
  void NewTables(std::shared_ptr<TCharTableCollection> tables);
  TCharTableCollection* Tables() const { return Shown.get(); }
  // The focused table's index, or -1 when the list is empty.
  int FocusedTable() const;

 private:
  std::shared_ptr<TCharTableCollection> Shown;
};
