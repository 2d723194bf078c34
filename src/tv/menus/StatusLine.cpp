/*
 * Keeps the status row in step with the focus and turns its keys and clicks into commands.
 * Drawing, hit testing and key lookup go through Items, which picks a definition by the help
 * context found at that moment, so no current set is stored. A key event is changed into a command
 * event in place, while a click is tracked until release and its command queued.
 */
#include "tv/menus/StatusLine.h"

#include <algorithm>

#include "tv/Program.h"

namespace {
uint16_t FocusedHelpCtx() {
  uint16_t ctx = hcNoContext;
  for (const TView* v = Application; v;) {
    // A deeper view's context replaces an outer one, and a view without one leaves it: a dialog
    // with 100 and a focused button with hcNoContext give 100.
    if (v->HelpCtx != hcNoContext) ctx = v->HelpCtx;
    const TGroup* g = v->AsGroup();
    v = g ? g->Current : nullptr;
  }
  return ctx;
}
}  // namespace

TStatusLine::TStatusLine(const TRect& bounds, std::vector<TStatusDef> defs)
    : TView(bounds), Defs(std::move(defs)) {
  GrowMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
  EventMask |= evBroadcast;
}

TPalette TStatusLine::GetPalette() const {
  static constexpr char palette[] = "\x02\x03\x04\x05\x06\x07";
  return TPalette(palette, 6);
}

const std::vector<TStatusItem>& TStatusLine::Items() const {
  static const std::vector<TStatusItem> none;
  const uint16_t ctx = FocusedHelpCtx();
  // The first matching range wins, so a narrow range must stand before a wide one that covers it.
  for (const TStatusDef& d : Defs)
    if (ctx >= d.Min && ctx <= d.Max) return d.Items;
  return none;
}

const TStatusItem* TStatusLine::ItemAt(TPoint where) const {
  if (!MouseInView(where)) return nullptr;
  const int x = MakeLocal(where).X;
  int i = 0;
  for (const TStatusItem& item : Items()) {
    if (item.Text.empty()) continue;
    // Steps by the same widths as Draw: "~F2~ Save" shows 7 characters and takes 9 columns, so an
    // item after it starts 9 further right.
    const int w = CStrLen(item.Text) + 2;
    if (x >= i && x < i + w) return &item;
    i += w;
  }
  return nullptr;
}

void TStatusLine::Draw() {
  TDrawBuffer b;
  b.MoveChar(0, ' ', static_cast<uint8_t>(GetColor(1)), Size.X);
  int i = 0;
  for (const TStatusItem& item : Items()) {
    if (item.Text.empty()) continue;
    const int w = CStrLen(item.Text) + 2;
    if (i + w > Size.X) break;
    const bool enabled = CommandEnabled(item.Command);
    uint16_t color;
    // Compared by address, which works because Items returns a reference into Defs, not a copy.
    if (&item == Selected)
      color = enabled ? GetColor(0x0604) : GetColor(0x0505);
    else
      color = enabled ? GetColor(0x0301) : GetColor(0x0202);
    b.MoveChar(i, ' ', static_cast<uint8_t>(color), w);
    b.MoveCStr(i + 1, item.Text, color);
    i += w;
  }
  WriteLine(0, 0, Size.X, 1, b);
}

void TStatusLine::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  switch (event.What) {
    case evKeyDown:
      // A key that no context has an item for (most are typed text) needs no
      // walk down the focused views for the current one.
      if (std::none_of(Defs.begin(), Defs.end(), [&](const TStatusDef& d) {
            return std::any_of(d.Items.begin(), d.Items.end(), [&](const TStatusItem& item) {
              return item.KeyCode == event.KeyDown.KeyCode;
            });
          }))
        break;
      for (const TStatusItem& item : Items()) {
        if (item.KeyCode != kbNoKey && item.KeyCode == event.KeyDown.KeyCode &&
            CommandEnabled(item.Command)) {
          event = TEvent::Command(item.Command);
          return;
        }
      }
      break;
    case evMouseDown: {
      // The item under the pointer stays highlighted while the button is held;
      // the command comes when it is released over an enabled item.
      TEvent e = event;
      do {
        const TStatusItem* hit = ItemAt(e.Mouse.Where);
        if (hit != Selected) {
          Selected = hit;
          DrawView();
        }
      } while (MouseEvent(e, evMouseMove | evMouseAuto));
      // Looked up again because the release that ended the loop may lie elsewhere than the last
      // move.
      const TStatusItem* hit = ItemAt(e.Mouse.Where);
      Selected = nullptr;
      DrawView();
      if (hit && CommandEnabled(hit->Command)) PutEvent(TEvent::Command(hit->Command));
      ClearEvent(event);
      break;
    }
    case evBroadcast:
      if (event.Message.Command == cmCommandSetChanged) DrawView();
      break;
    default:
      break;
  }
}
