// TListBox: a one-or-more-column list of the strings of a collection.
//
// The box shows a collection that it owns only when it was handed over as a
// unique_ptr; a collection given by pointer (NewList(ptr), SetData) stays
// the caller's and is never freed by the box.
#pragma once
#include <memory>
#include <string>

#include "tv/dialogs/ListViewer.h"
#include "tv/objects/Collection.h"

using TStringList = TCollection<std::string>;

// The box's data record.
struct TListBoxRec {
  TStringList* Items = nullptr;
  int32_t Selection = 0;  // the focused item
};

class TListBox : public TListViewer {
 public:
  TListBox(const TRect& bounds, int numCols, TScrollBar* scrollBar);
  ~TListBox() override;

  std::string GetText(int item, int maxLen) override;
  // Shows `list` (not owned) and focuses its first item.
  virtual void NewList(TStringList* list);
  // Shows `list`, owning it, and focuses its first item.
  void NewList(std::unique_ptr<TStringList> list);
  TStringList* List() const { return Items; }

  size_t DataSize() override { return sizeof(TListBoxRec); }
  using TView::GetData;
  using TView::SetData;
  void GetData(void* rec) override;
  void SetData(const void* rec) override;

 private:
  void Replace(TStringList* list, bool owns);

  TStringList* Items = nullptr;
  bool OwnsItems = false;
};
