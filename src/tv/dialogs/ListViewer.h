// TListViewer: a view of Range items in one or more columns, with a focused
// item and optional scroll bars; subclasses supply the text of each item.
#pragma once
#include <optional>
#include <string>

#include "tv/View.h"

class TScrollBar;

class TListViewer : public TView {
 public:
  // The scroll bars are peers in the same owner; the viewer does not own them.
  TListViewer(const TRect& bounds, int numCols, TScrollBar* hScrollBar, TScrollBar* vScrollBar);

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  void SetState(uint16_t state, bool enable) override;
  void ChangeBounds(const TRect& bounds) override;
  TPalette GetPalette() const override;

  // Text of an item, at most maxLen characters wide.
  virtual std::string GetText(int item, int maxLen) = 0;
  virtual bool IsSelected(int item) { return item == Focused; }
  // Makes item the focused one and scrolls it into view (no range check).
  virtual void FocusItem(int item);
  // Tells the owner that item was chosen (cmListItemSelected, InfoPtr = this).
  virtual void SelectItem(int item);
  // FocusItem within 0 .. Range-1; nothing when the list is empty.
  void FocusItemNum(int item);
  void SetRange(int range);

  TScrollBar* HScrollBar;
  TScrollBar* VScrollBar;
  int NumCols;
  int TopItem = 0;
  int Focused = 0;
  int Range = 0;

 private:
  int ItemAt(TPoint local) const;
  // The parts of HandleEvent.
  // Follows a press until release: the item under the pointer is focused,
  // and a double click selects it.
  void TrackMouse(TEvent& event);
  // The item an auto-repeat outside the view scrolls to.
  int ItemBeyond(TPoint local) const;
  // The item a movement key goes to; none for other keys.
  std::optional<int> KeyTarget(uint16_t keyCode) const;
  void HandleBroadcast(const TEvent& event);
};
