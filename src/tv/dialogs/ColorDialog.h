// TColorDialog: edits a copy of the application palette, one palette entry
// per item of its groups, with foreground and background selectors and a
// sample.
//
// Data record: a std::string holding the palette (an attribute byte per
// entry, entry 1 first); SetData copies it in, GetData copies the edited
// palette back (the caller's string takes its length).
//
// Memory: when GetData runs (the dialog was not cancelled) the dialog keeps
// the selected group and the selected item of each group in Framework.ColorIndexes,
// and the next colours dialog opens on them. Stored form: M (one byte),
// 0 while nothing is kept; otherwise M bytes: the group index, the number of
// groups G (= M - 2), then the selected item of each group.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "tv/FrameworkState.h"
#include "tv/dialogs/ColorItems.h"
#include "tv/dialogs/Dialog.h"

class TStream;
class TColorGroupList;
class TColorItemList;
class TColorSelector;
class TColorDisplay;

void StoreIndexes(TStream& s);
// A record whose group count does not match M leaves the memory as it was
// and sets the stream's error.
void LoadIndexes(TStream& s);

class TColorDialog : public TDialog {
 public:
  explicit TColorDialog(std::vector<TColorGroup> groups);
  void HandleEvent(TEvent& event) override;
  size_t DataSize() override { return sizeof(std::string); }
  void GetData(void* rec) override;
  void SetData(const void* rec) override;

  void GetIndexes(TColorIndexes& indexes) const;
  void SetIndexes(const TColorIndexes& indexes);

  std::string Pal;  // the copy being edited
  std::vector<TColorGroup> Groups;
  TColorGroupList* GroupList = nullptr;
  TColorItemList* ItemList = nullptr;
  TColorSelector* ForSel = nullptr;
  TColorSelector* BakSel = nullptr;
  TColorDisplay* Display = nullptr;
};
