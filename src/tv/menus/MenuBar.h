// TMenuBar: the top row of the application with the menu titles. It opens
// with cmMenu (F9), with the Alt-letter of a title and with a click on a
// title, and turns the hot keys of enabled items into their commands when no
// focused view has taken the key.
#pragma once
#include "tv/menus/MenuView.h"

class TMenuBar : public TMenuView {
 public:
  TMenuBar(const TRect& bounds, TMenu menu);

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  TRect GetItemRect(int index) const override;
  // Runs the open menu from the first title; the chosen command or 0.
  uint16_t Execute() override;
  // Runs the open menu from title index, its box dropped down when open.
  uint16_t Track(int index, bool open);

  TMenu Items;  // the bar's own menu; Menu points here

 private:
  void Move(int step);
  bool Choose(int index, bool& open, uint16_t& result);
  // The parts of Track; each returns true when the menu is done.
  // Runs the box of the current title and acts on how it ended.
  bool RunOpenBox(bool& open, uint16_t& result, TEvent& pending, bool& hasPending);
  bool TrackKey(const TEvent& e, bool& open, uint16_t& result);
  bool TrackMouse(const TEvent& e, bool& open, uint16_t& result);
};
