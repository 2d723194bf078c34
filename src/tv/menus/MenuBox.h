// TMenuBox: a pull-down box of menu items with a frame and a shadow; key
// labels stand right-aligned, separators are lines across the box.
#pragma once
#include "tv/menus/MenuView.h"

class TMenuBox : public TMenuView {
 public:
  TMenuBox(const TRect& bounds, TMenu* menu, TMenuView* parent);

  // The bounds of a box for menu with its top left corner at `at`, moved
  // left or up as far as needed to stay inside limits.
  static TRect BoundsFor(const TMenu& menu, TPoint at, TRect limits);

  void Draw() override;
  TRect GetItemRect(int index) const override;
  // The box's tracking loop, until an item is chosen or the box closes.
  TMenuOutcome Run();

 private:
  void Move(int step);  // to the next item that is not a separator
  void MoveTo(int index, int step);
  // What choosing item index does: nothing (disabled, separator), a command,
  // or a nested box. Sets *pending when a nested box passed an event up here.
  bool Activate(int index, TMenuOutcome& out, TEvent* pending, bool& hasPending);
  bool HandleKey(const TEvent& e, TMenuOutcome& out, TEvent* pending, bool& hasPending);
  bool HandleMouse(const TEvent& e, TMenuOutcome& out, TEvent* pending, bool& hasPending);
};
