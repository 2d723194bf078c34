/*
 * Draws a pull-down box and runs its modal loop. Run reads events and hands them to HandleKey or
 * HandleMouse, which return true with the outcome filled in when the box is done. Activate turns
 * an item into a command or runs a nested box, whose own Run works the same way one level down. A
 * nested Closed or Left ends only that level, a Passed event is handled again by the level above,
 * and other outcomes end this box too.
 */
#include "tv/menus/MenuBox.h"

#include <algorithm>

namespace {
constexpr uint8_t chTopLeft = 0xDA, chTopRight = 0xBF, chBottomLeft = 0xC0, chBottomRight = 0xD9,
                  chHorizontal = 0xC4, chVertical = 0xB3, chTeeLeft = 0xC3, chTeeRight = 0xB4,
                  chSubMenu = 0x10;

TMenuOutcome Outcome(TMenuOutcome::TKind kind, uint16_t command = 0, TEvent event = {}) {
  TMenuOutcome o;
  o.Kind = kind;
  o.Command = command;
  o.Event = event;
  return o;
}
}  // namespace

TMenuBox::TMenuBox(const TRect& bounds, TMenu* menu, TMenuView* parent)
    : TMenuView(bounds, menu, parent) {
  State |= sfShadow;
}

TRect TMenuBox::BoundsFor(const TMenu& menu, TPoint at, TRect limits) {
  // Name, at least three blanks, label; one blank and the frame each side.
  int inner = 0;
  // A 4-column name with a 2-column label needs 4 + 3 + 2 = 9 columns inside, so the box is 13
  // wide. A submenu item reserves 3 columns for its arrow.
  for (const TMenuItem& item : menu.Items) {
    int w = CStrLen(item.Name);
    if (item.SubMenu)
      w += 3;
    else if (!item.Param.empty())
      w += 3 + CStrLen(item.Param);
    inner = std::max(inner, w);
  }
  const int width = inner + 4;
  const int height = static_cast<int>(menu.Items.size()) + 2;
  TRect r(at.X, at.Y, at.X + width, at.Y + height);
  // The right edge is corrected before the left, and the bottom before the top, so a box larger
  // than limits keeps its top left corner in view.
  if (r.B.X > limits.B.X) r.Move(limits.B.X - r.B.X, 0);
  if (r.A.X < limits.A.X) r.Move(limits.A.X - r.A.X, 0);
  if (r.B.Y > limits.B.Y) r.Move(0, limits.B.Y - r.B.Y);
  if (r.A.Y < limits.A.Y) r.Move(0, limits.A.Y - r.A.Y);
  return r;
}

// Row 0 is the frame, so item 0 lies on row 1; Draw relies on the same offset.
TRect TMenuBox::GetItemRect(int index) const { return TRect(1, index + 1, Size.X - 1, index + 2); }

void TMenuBox::Draw() {
  const uint8_t frame = static_cast<uint8_t>(GetColor(1));
  TDrawBuffer b;
  b.MoveChar(0, chHorizontal, frame, Size.X);
  b.PutChar(0, chTopLeft);
  b.PutChar(Size.X - 1, chTopRight);
  WriteLine(0, 0, Size.X, 1, b);
  int y = 1;
  // Stops short of the last row, which belongs to the bottom frame, when the box has fewer rows
  // than items.
  for (size_t i = 0; i < Menu->Items.size() && y < Size.Y - 1; ++i, ++y) {
    const TMenuItem& item = Menu->Items[i];
    if (item.IsSeparator()) {
      b.MoveChar(0, chHorizontal, frame, Size.X);
      b.PutChar(0, chTeeLeft);
      b.PutChar(Size.X - 1, chTeeRight);
    } else {
      const uint16_t color = ItemColor(item, static_cast<int>(i) == Current);
      b.MoveChar(0, ' ', static_cast<uint8_t>(color), Size.X);
      // The item's colour has just filled the whole row, so both frame columns are drawn over it.
      b.MoveChar(0, chVertical, frame, 1);
      b.MoveChar(Size.X - 1, chVertical, frame, 1);
      b.MoveCStr(2, item.Name, color);
      if (item.SubMenu)
        b.PutChar(Size.X - 3, chSubMenu);
      else if (!item.Param.empty())
        b.MoveStr(Size.X - 2 - CStrLen(item.Param), item.Param, 0);
    }
    WriteLine(0, y, Size.X, 1, b);
  }
  b.MoveChar(0, chHorizontal, frame, Size.X);
  b.PutChar(0, chBottomLeft);
  b.PutChar(Size.X - 1, chBottomRight);
  WriteLine(0, Size.Y - 1, Size.X, 1, b);
}

void TMenuBox::MoveTo(int index, int step) {
  const int n = static_cast<int>(Menu->Items.size());
  // Looks at each item once, wrapping at the ends. With 4 items and a separator at 2, starting
  // there finds 3 for step 1 and 1 for step -1; if all are separators, Current stays as it was.
  for (int k = 0; k < n; ++k, index += step) {
    index = (index % n + n) % n;
    if (!Menu->Items[static_cast<size_t>(index)].IsSeparator()) {
      Current = index;
      return;
    }
  }
}

// Starts one step on, because MoveTo may settle on the index it is given.
void TMenuBox::Move(int step) { MoveTo(Current + step, step); }

bool TMenuBox::Activate(int index, TMenuOutcome& out, TEvent* pending, bool& hasPending) {
  // The mouse may be on the frame or a separator, and Current may be -1 in an empty box.
  if (index < 0) return false;
  // Set before the checks, so a disabled item is still highlighted when chosen.
  Current = index;
  const TMenuItem& item = Menu->Items[static_cast<size_t>(index)];
  if (item.IsSeparator() || !item.Enabled()) return false;
  if (!item.SubMenu) {
    out = Outcome(TMenuOutcome::TKind::Chosen, item.Command);
    return true;
  }
  // The nested box starts on the item's own row and overlaps this box's last two columns.
  TPoint at = MakeGlobal({Size.X - 2, index + 1});
  TMenuOutcome sub = RunBox(index, at);
  switch (sub.Kind) {
    // Only the nested box ends; this one keeps running on the same item.
    case TMenuOutcome::TKind::Closed:
    case TMenuOutcome::TKind::Left:
      return false;
    case TMenuOutcome::TKind::Passed:
      *pending = sub.Event;
      // Run takes the event up on its next turn, as if it had been read at this level.
      hasPending = true;
      return false;
    default:
      // Chosen, Aborted and Right concern the levels above too, so they are handed on unchanged.
      // Right thus reaches the bar from any depth and moves it to the next title.
      out = sub;
      return true;
  }
}

bool TMenuBox::HandleKey(const TEvent& e, TMenuOutcome& out, TEvent* pending, bool& hasPending) {
  const uint16_t code = e.KeyDown.KeyCode;
  switch (code) {
    case kbUp:
      Move(-1);
      return false;
    case kbDown:
      Move(1);
      return false;
    case kbHome:
      MoveTo(0, 1);
      return false;
    case kbEnd:
      MoveTo(static_cast<int>(Menu->Items.size()) - 1, -1);
      return false;
    case kbEnter:
      return Activate(Current, out, pending, hasPending);
    case kbEsc:
      out = Outcome(TMenuOutcome::TKind::Closed);
      return true;
    case kbLeft:
      out = Outcome(TMenuOutcome::TKind::Left);
      return true;
    case kbRight:
      // On a submenu item Right opens the nested box; elsewhere it leaves the box for the next
      // title.
      if (Current >= 0 && Menu->Items[static_cast<size_t>(Current)].SubMenu)
        return Activate(Current, out, pending, hasPending);
      out = Outcome(TMenuOutcome::TKind::Right);
      return true;
    default:
      break;
  }
  // An Alt-letter of a title above switches there; a plain or Alt letter of
  // an item here chooses it; any other key may be a hot key.
  if (char alt = GetAltChar(code)) {
    // Tested before this box's own items. Each box above repeats the test, so the outermost menu
    // with that letter gets the key.
    if (ParentHasLetter(alt)) {
      out = Outcome(TMenuOutcome::TKind::Passed, 0, e);
      return true;
    }
    if (int i = Menu->FindItem(alt); i >= 0) return Activate(i, out, pending, hasPending);
  } else if (int i = Menu->FindItem(static_cast<char>(e.KeyDown.CharCode())); i >= 0) {
    return Activate(i, out, pending, hasPending);
  }
  // Searches the whole menu tree, so a hot key works even if its item is not in this box.
  if (uint16_t cmd = HotKeyCommand(code)) {
    out = Outcome(TMenuOutcome::TKind::Chosen, cmd);
    return true;
  }
  return false;
}

bool TMenuBox::HandleMouse(const TEvent& e, TMenuOutcome& out, TEvent* pending, bool& hasPending) {
  const bool inside = MouseInView(e.Mouse.Where);
  const int item = ItemAt(e.Mouse.Where);
  // Items are chosen on release; a press inside the box only moves the highlight.
  if (e.What == evMouseUp) {
    // The release after a press on a title lands outside: the box stays open.
    return inside && Activate(item, out, pending, hasPending);
  }
  // Movement without a button changes neither the highlight nor the open title.
  if (e.What == evMouseMove && e.Mouse.Buttons == 0) return false;
  if (inside) {
    if (item >= 0) Current = item;
    return false;
  }
  // Must come before the click test below, which would take a click on a menu above for one
  // outside and abort.
  if (ParentMenu && ParentMenu->WantsMouse(e)) {
    out = Outcome(TMenuOutcome::TKind::Passed, 0, e);
    return true;
  }
  if (e.What == evMouseDown) {
    // No event goes along, so the click that closes the menu has no further effect.
    out = Outcome(TMenuOutcome::TKind::Aborted);
    return true;
  }
  return false;
}

TMenuOutcome TMenuBox::Run() {
  Current = -1;
  // The bounds test covers an empty menu; MoveTo steps on if the remembered item is a separator.
  if (Menu->Default < Menu->Items.size()) MoveTo(static_cast<int>(Menu->Default), 1);
  TMenuOutcome out;
  TEvent pending;
  bool hasPending = false;
  for (bool done = false; !done;) {
    DrawView();
    TEvent e;
    // No usable event came, so redraw and wait again.
    if (!NextMenuEvent(e, pending, hasPending)) continue;
    if (e.What == evKeyDown) {
      done = HandleKey(e, out, &pending, hasPending);
    } else if (e.What & (evMouseDown | evMouseUp | evMouseMove | evMouseAuto)) {
      done = HandleMouse(e, out, &pending, hasPending);
    } else if (e.What == evCommand && e.Message.Command != cmMenu) {
      // A status key (F10, Alt-X) closes the menu and then takes effect.
      out = Outcome(TMenuOutcome::TKind::Aborted, 0, e);
      done = true;
    }
  }
  // The next opening of this menu starts on this item.
  if (Current >= 0) Menu->Default = static_cast<size_t>(Current);
  return out;
}
