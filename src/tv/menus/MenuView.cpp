/*
 * Holds what the bar and the boxes share: hit testing, item colours, event reading and the running
 * of nested boxes. RunBox gives each new box this view as its parent, so the ParentMenu chain
 * mirrors the nested calls, and questions about letters, mouse positions and hot keys are answered
 * by walking up it.
 */
#include "tv/menus/MenuView.h"

#include "tv/Program.h"
#include "tv/menus/MenuBox.h"

TMenuView::TMenuView(const TRect& bounds, TMenu* menu, TMenuView* parent)
    : TView(bounds), Menu(menu), ParentMenu(parent) {
  // Lets the bar hear cmCommandSetChanged and redraw.
  EventMask |= evBroadcast;
}

TPalette TMenuView::GetPalette() const {
  static constexpr char palette[] = "\x02\x03\x04\x05\x06\x07";
  return TPalette(palette, 6);
}

int TMenuView::ItemAt(TPoint where) const {
  if (!Menu || !MouseInView(where)) return -1;
  TPoint p = MakeLocal(where);
  for (size_t i = 0; i < Menu->Items.size(); ++i) {
    if (Menu->Items[i].IsSeparator()) continue;
    if (GetItemRect(static_cast<int>(i)).Contains(p)) return static_cast<int>(i);
  }
  return -1;
}

const TMenuView* TMenuView::TopMenu() const {
  const TMenuView* v = this;
  while (v->ParentMenu) v = v->ParentMenu;
  return v;
}

bool TMenuView::WantsMouse(const TEvent& event) const {
  if (MouseInView(event.Mouse.Where)) {
    // A press anywhere in a menu above is claimed, even between items. Other mouse events count
    // only on an item other than the current one, so dragging across the open title does not close
    // its box.
    if (event.What == evMouseDown) return true;
    int i = ItemAt(event.Mouse.Where);
    return i >= 0 && i != Current;
  }
  return ParentMenu && ParentMenu->WantsMouse(event);
}

bool TMenuView::ParentHasLetter(char c) const {
  for (const TMenuView* v = ParentMenu; v; v = v->ParentMenu)
    if (v->Menu && v->Menu->FindItem(c) >= 0) return true;
  return false;
}

uint16_t TMenuView::ItemColor(const TMenuItem& item, bool selected) const {
  // The low byte colours the text and the high byte its marked letter; a disabled item uses one
  // colour for both.
  if (!item.Enabled()) return selected ? GetColor(0x0505) : GetColor(0x0202);
  return selected ? GetColor(0x0604) : GetColor(0x0301);
}

TMenuOutcome TMenuView::RunBox(int index, TPoint at) {
  TMenu* sub = Menu->Items[static_cast<size_t>(index)].SubMenu.get();
  if (!sub || !Application) return {};
  TRect limits = Application->GetExtent();
  // The box goes into the application, not into this view, so it can extend beyond the menu that
  // opened it.
  auto box = std::make_unique<TMenuBox>(TMenuBox::BoundsFor(*sub, at, limits), sub, this);
  TMenuBox* p = Application->Insert(std::move(box));
  TMenuOutcome out = p->Run();
  // Removed before the redraw, so that what lay beneath the box is painted again.
  auto gone = Application->Remove(p);
  Application->DrawView();
  return out;
}

bool TMenuView::NextMenuEvent(TEvent& event, TEvent& pending, bool& hasPending) {
  // A passed event comes before new input and is delivered once.
  if (hasPending) {
    event = pending;
    hasPending = false;
    return true;
  }
  GetEvent(event);
  // False makes the calling loop ignore the event and read the next.
  return !(event.What == evKeyDown && (event.KeyDown.ControlKeyState & kbInsState));
}

uint16_t TMenuView::HotKeyCommand(uint16_t keyCode) const {
  // Starts from the outermost menu, so hot keys under other titles work from inside a box.
  const TMenuView* top = TopMenu();
  if (!top->Menu) return 0;
  const TMenuItem* item = top->Menu->FindHotKey(keyCode);
  // A disabled item gives 0, just like an unknown key.
  return item && item->Enabled() ? item->Command : 0;
}
