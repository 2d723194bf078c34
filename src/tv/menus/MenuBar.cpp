/*
 * Runs the menu bar as a modal loop. HandleEvent starts Track on a click, an Alt-letter or cmMenu,
 * and posts the resulting command, 0 meaning none. Each turn of Track either runs the box of the
 * current title, when open is set, or reads one event for TrackKey or TrackMouse. An event that a
 * box passes up waits in pending and is handled on the next turn, before any box opens again.
 * Current is a title only while Track runs and -1 afterwards.
 */
#include "tv/menus/MenuBar.h"

#include "tv/Group.h"

namespace {
using TKind = TMenuOutcome::TKind;
}

TMenuBar::TMenuBar(const TRect& bounds, TMenu menu)
    : TMenuView(bounds, nullptr, nullptr), Items(std::move(menu)) {
  // The base is constructed before Items, so it was given nullptr and gets the address only now.
  Menu = &Items;
  GrowMode = gfGrowHiX;
  // HandleEvent needs to see a key both before and after the focused view.
  Options |= ofPreProcess | ofPostProcess;
}

TRect TMenuBar::GetItemRect(int index) const {
  // Must step exactly as Draw does, or clicks miss their titles. With names 4 and 5 columns long,
  // the titles span columns 1 to 6 and 7 to 13.
  int x = 1;
  for (int i = 0; i < index; ++i) x += CStrLen(Items.Items[static_cast<size_t>(i)].Name) + 2;
  return TRect(x, 0, x + CStrLen(Items.Items[static_cast<size_t>(index)].Name) + 2, 1);
}

void TMenuBar::Draw() {
  TDrawBuffer b;
  b.MoveChar(0, ' ', static_cast<uint8_t>(GetColor(1)), Size.X);
  int x = 1;
  for (size_t i = 0; i < Items.Items.size(); ++i) {
    const TMenuItem& item = Items.Items[i];
    const int w = CStrLen(item.Name) + 2;
    // The first title that does not fit ends the row, even if a later one is shorter.
    if (x + w > Size.X) break;
    const uint16_t color = ItemColor(item, static_cast<int>(i) == Current);
    b.MoveChar(x, ' ', static_cast<uint8_t>(color), w);
    b.MoveCStr(x + 1, item.Name, color);
    x += w;
  }
  WriteLine(0, 0, Size.X, 1, b);
}

void TMenuBar::Move(int step) {
  const int n = static_cast<int>(Items.Items.size());
  if (n == 0) return;
  // At most n steps, so a bar of nothing but separators cannot loop for ever.
  for (int k = 0; k < n; ++k) {
    // The remainder of a negative number is negative in C++, so n is added: with 4 titles, -1
    // becomes 3.
    Current = ((Current + step) % n + n) % n;
    if (!Items.Items[static_cast<size_t>(Current)].IsSeparator()) return;
  }
}

// A title opens its box; a plain command item on the bar is chosen.
bool TMenuBar::Choose(int index, bool& open, uint16_t& result) {
  if (index < 0) return false;
  Current = index;
  const TMenuItem& item = Items.Items[static_cast<size_t>(index)];
  if (item.SubMenu) {
    // Only the flag is set; Track runs the box on its next turn.
    open = true;
    return false;
  }
  // Choosing a disabled command leaves the menu running.
  if (!item.Enabled()) return false;
  result = item.Command;
  return true;
}

uint16_t TMenuBar::Execute() { return Track(0, true); }

bool TMenuBar::RunOpenBox(bool& open, uint16_t& result, TEvent& pending, bool& hasPending) {
  // The box hangs from the title's left column, in the row below the bar.
  TMenuOutcome out = RunBox(Current, MakeGlobal({GetItemRect(Current).A.X, 1}));
  switch (out.Kind) {
    case TKind::Chosen:
      result = out.Command;
      return true;
    case TKind::Aborted:
      // A command that closed the menu is put back to take effect afterwards; a click outside
      // carries no event and is used up.
      if (out.Event.What != evNothing) PutEvent(out.Event);
      return true;
    case TKind::Closed:
      // The bar stays active with its title highlighted. Left and Right keep open set, so the
      // neighbour's box drops down next.
      open = false;
      break;
    case TKind::Left:
      Move(-1);
      break;
    case TKind::Right:
      Move(1);
      break;
    case TKind::Passed:
      // The event was meant for a menu above the box, so Track must handle it before reopening
      // one.
      pending = out.Event;
      hasPending = true;
      break;
  }
  return false;
}

bool TMenuBar::TrackKey(const TEvent& e, bool& open, uint16_t& result) {
  const uint16_t code = e.KeyDown.KeyCode;
  if (code == kbLeft) {
    Move(-1);
  } else if (code == kbRight) {
    Move(1);
  } else if (code == kbEsc) {
    // The result is still 0, so nothing is posted.
    return true;
  } else if (code == kbDown || code == kbEnter) {
    return Choose(Current, open, result);
  } else {
    // Plain letters pick a title only while no box is open (the box owns them).
    char c = GetAltChar(code);
    if (c == 0 && !open) c = static_cast<char>(e.KeyDown.CharCode());
    if (int i = Items.FindItem(c); i >= 0) return Choose(i, open, result);
    if (uint16_t cmd = HotKeyCommand(code)) {
      result = cmd;
      return true;
    }
  }
  return false;
}

bool TMenuBar::TrackMouse(const TEvent& e, bool& open, uint16_t& result) {
  const int i = ItemAt(e.Mouse.Where);
  if (e.What == evMouseDown) {
    // A second click on the open title closes the menu, as does a click elsewhere.
    if (i < 0 || (open && i == Current)) return true;
    return Choose(i, open, result);
  }
  // Dragging onto another title only changes Current; if open is set, the next turn of Track drops
  // that title's box.
  if (e.Mouse.Buttons && i >= 0 && i != Current) Current = i;
  return false;
}

uint16_t TMenuBar::Track(int index, bool open) {
  uint16_t result = 0;
  TEvent pending;
  bool hasPending = false;
  Current = index;
  for (bool done = false; !done;) {
    DrawView();
    // Without the hasPending test the box would reopen before its passed event was handled. A
    // title without a submenu falls through to the event code with open unchanged.
    if (open && !hasPending && Current >= 0 && Items.Items[static_cast<size_t>(Current)].SubMenu) {
      done = RunOpenBox(open, result, pending, hasPending);
      continue;
    }
    TEvent e;
    if (!NextMenuEvent(e, pending, hasPending)) continue;
    if (e.What == evKeyDown) {
      done = TrackKey(e, open, result);
    } else if (e.What & (evMouseDown | evMouseMove | evMouseAuto)) {
      done = TrackMouse(e, open, result);
    } else if (e.What == evCommand && e.Message.Command != cmMenu) {
      // Any command other than cmMenu ends the menu and goes back for normal handling.
      PutEvent(e);
      done = true;
    }
  }
  if (Current >= 0) Items.Default = static_cast<size_t>(Current);
  Current = -1;
  DrawView();
  return result;
}

void TMenuBar::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  // Without an owner the phase counts as focused, so both key searches below run.
  const TPhase phase = Owner ? Owner->Phase : TPhase::Focused;
  uint16_t result = 0;
  bool ran = false;
  switch (event.What) {
    case evMouseDown:
      if (int i = ItemAt(event.Mouse.Where); i >= 0) {
        result = Track(i, true);
        ran = true;
      }
      // A click on the bar is consumed even where there is no title.
      ClearEvent(event);
      break;
    case evKeyDown:
      // Alt-letters are taken before the focused view sees them.
      if (phase != TPhase::PostProcess) {
        if (int i = Items.FindItem(GetAltChar(event.KeyDown.KeyCode)); i >= 0) {
          result = Track(i, true);
          ran = true;
          ClearEvent(event);
          break;
        }
      }
      // Hot keys wait until the focused view has had the key.
      if (phase != TPhase::PreProcess) {
        if (uint16_t cmd = HotKeyCommand(event.KeyDown.KeyCode)) {
          result = cmd;
          ran = true;
          ClearEvent(event);
        }
      }
      break;
    case evCommand:
      if (event.Message.Command == cmMenu) {
        result = Execute();
        ran = true;
        ClearEvent(event);
      }
      break;
    case evBroadcast:
      // Enabled commands may have changed, and with them the colours of the titles.
      if (event.Message.Command == cmCommandSetChanged) DrawView();
      break;
    default:
      break;
  }
  if (ran && result != 0) PutEvent(TEvent::Command(result));
}
