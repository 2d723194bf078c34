// TCluster: a group of labelled items in one view, laid out in columns
// when there are more items than rows; the base of check boxes and radio
// buttons. Its data record is one 32-bit word (Value).
#pragma once
#include <string>
#include <vector>

#include "tv/View.h"

class TCluster : public TView {
 public:
  TCluster(const TRect& bounds, std::vector<std::string> strings);
  TPalette GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  void SetState(uint16_t state, bool enable) override;
  size_t DataSize() override { return sizeof(uint32_t); }
  using TView::GetData;
  using TView::SetData;
  void GetData(void* rec) override;
  void SetData(const void* rec) override;

  virtual bool Mark(int item) const = 0;  // is the item on?
  virtual void Press(int item) = 0;       // Space, a click or its hot key
  virtual void MovedTo(int item) { (void)item; }
  // Can the item be chosen? Not while the cluster or the item is disabled.
  bool ButtonState(int item) const;
  void SetButtonState(uint32_t mask, bool enable);
  void Store(TStream& s) const override;
  void LoadCluster(TStream& s);

  uint32_t Value = 0;
  uint32_t EnableMask = 0xFFFFFFFF;  // items 0..31
  int Sel = 0;                       // the item with the cursor
  std::vector<std::string> Strings;

 protected:
  // Draws every item as `icon` with `marker[Mark(i)]` at its third cell.
  void DrawBox(std::string_view icon, std::string_view marker);
  int Column(int item) const;
  int Row(int item) const;
  int FindSel(TPoint p) const;  // the item at a local point, -1 for none
  int Count() const { return static_cast<int>(Strings.size()); }

 private:
  void MoveSel(int item);
};
