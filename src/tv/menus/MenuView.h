// TMenuView: what the menu bar and its boxes share: the menu they show, the
// highlighted item, colours, and how a level of an open menu answers to the
// level that opened it.
//
// An open menu is a stack of tracking loops: the bar runs a loop, opens a box
// and runs the box's loop, which may open a nested box. A level reports back
// how it ended (TMenuOutcome); an event that belongs to a level further up (a
// click on another title, an Alt-letter of the bar) is handed up as Passed.
#pragma once
#include "tv/menus/Menu.h"

struct TMenuOutcome {
  enum class TKind : uint8_t {
    Chosen,   // Command is to be run
    Closed,   // Esc: only this level closes
    Aborted,  // the whole menu closes; Event, when set, goes back to the queue
    Left,     // move to the previous title of the bar
    Right,    // move to the next title of the bar
    Passed,   // Event belongs to a level further up
  };
  TKind Kind = TKind::Closed;
  uint16_t Command = 0;
  TEvent Event;
};

class TMenuView : public TView {
 public:
  TMenuView(const TRect& bounds, TMenu* menu, TMenuView* parent);

  // Normal, disabled, shortcut, selected, selected disabled, shortcut selected.
  TPalette GetPalette() const override;
  // Where an item lies, in local coordinates; empty for none.
  virtual TRect GetItemRect(int index) const = 0;
  // The item under a screen point, -1 when none (separators are none).
  int ItemAt(TPoint where) const;
  // The menu bar (or whatever level has no parent).
  const TMenuView* TopMenu() const;
  // Whether this level or one above it should act on a mouse event that
  // happened outside a box it opened.
  bool WantsMouse(const TEvent& event) const;
  // Whether a level above this one has an item for the Alt-letter c.
  bool ParentHasLetter(char c) const;

  TMenu* Menu;
  TMenuView* ParentMenu;
  int Current = -1;  // highlighted item, -1 for none

 protected:
  // The attribute pair for MoveCStr: text low, "~" letter high.
  uint16_t ItemColor(const TMenuItem& item, bool selected) const;
  // Opens the submenu of item index as a box at the screen point `at`,
  // front-most in the application, and runs it.
  TMenuOutcome RunBox(int index, TPoint at);
  // The enabled command of the hot key, 0 when the key is none or is dead.
  uint16_t HotKeyCommand(uint16_t keyCode) const;
  // The next event of a level's tracking loop: the one a lower level handed
  // up, if any, else the next from the queue. False for a key of pasted
  // text, which never drives a menu.
  bool NextMenuEvent(TEvent& event, TEvent& pending, bool& hasPending);
};
