// TColorDialog: edits a copy of the application palette, one palette entry
// per item of its groups, with foreground and background selectors and a
// sample.
//
// Data record: a TPaletteRec holding the palette (an attribute byte per
// entry, entry 1 first); SetData copies it in, GetData copies the edited
// palette back with its length.
//
// Memory: when GetData runs (the dialog was not cancelled) the dialog keeps
// the selected group and the selected item of each group in Framework.ColorIndexes,
// and the next colours dialog opens on them. Stored form: M (one byte),
// 0 while nothing is kept; otherwise M bytes: the group index, the number of
// groups G (= M - 2), then the selected item of each group.
#pragma once
#include <optional>
#include <string>
#include <string_view>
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

// The palette as a record: its length, then its entries (at most 255, as
// many as a palette file can hold).
struct TPaletteRec {
  uint8_t Length = 0;
  char Entries[255] = {};

  TPaletteRec() = default;
  explicit TPaletteRec(std::string_view palette);
  std::string Str() const { return std::string(Entries, Length); }
};

class TColorDialog : public TDialog {
 public:
  explicit TColorDialog(std::vector<TColorGroup> groups);
  void HandleEvent(TEvent& event) override;
  size_t DataSize() override { return sizeof(TPaletteRec); }
  using TView::GetData;
  using TView::SetData;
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
