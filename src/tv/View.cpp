/*
 * Implements the base view: mapping colours, copying cells into the shared screen buffer, handling
 * events and modal calls, and changing state and geometry. Changes to state or bounds do not draw;
 * they report damaged cells to Application, and the Write* methods copy cells while its repaint
 * runs, clipped to each owner and to the damage. Coordinates are relative to the owner, so
 * conversions walk the Owner chain. Moves through Locate go on to ChangeBounds and SetBounds,
 * which stores the rectangle. The enabled commands and the modal top view live in Framework,
 * shared by all views.
 */
#include "tv/View.h"

#include <algorithm>
#include <cstring>

#include "tv/Group.h"
#include "tv/Program.h"

namespace {
constexpr uint8_t ErrorAttr = 0xCF;
constexpr uint8_t ShadowAttr = 0x08;
}  // namespace

// Owner is still nullptr here, so SetBounds stores the rectangle without asking for any repaint.
TView::TView(const TRect& bounds) { SetBounds(bounds); }

TView::~TView() = default;

// ---- drawing ---------------------------------------------------------------

void TView::Draw() {
  // One row is prepared and WriteLine repeats it over the height, so the whole rectangle is filled
  // as the repaint requires.
  TDrawBuffer b;
  b.MoveChar(0, ' ', MapColor(1), Size.X);
  WriteLine(0, 0, Size.X, Size.Y, b);
}

void TView::DrawView() {
  if (Application) Application->DamageView(*this, false);
}

void TView::DrawView(TRect part) {
  if (Application) Application->DamageViewPart(*this, part);
}

void TView::DrawFootprint() {
  if (Application) Application->DamageView(*this, true);
}

TPalette TView::GetPalette() const { return {}; }

// Translates an index through the palette of the view and then of each owner up to the root; the
// last result is the attribute. Index 0, or one past the end of a palette on the way, gives
// ErrorAttr.
uint8_t TView::MapColor(uint8_t color) const {
  if (color == 0) return ErrorAttr;
  for (const TView* v = this; v; v = v->Owner) {
    TPalette p = v->GetPalette();
    // A view without a palette is transparent to the mapping: the index goes on to the owner
    // unchanged.
    if (p.empty()) continue;
    if (color > p.size()) return ErrorAttr;
    // Indexes count from 1, so index 3 reads p[2]; the byte found there is the index to look up in
    // the next owner's palette.
    color = static_cast<uint8_t>(p[color - 1]);
    if (color == 0) return ErrorAttr;
  }
  return color;
}

uint16_t TView::GetColor(uint16_t color) const {
  uint16_t lo = MapColor(static_cast<uint8_t>(color & 0xFF));
  // A zero high byte means that no second colour was asked for; it stays 0 instead of becoming
  // ErrorAttr.
  uint16_t hi = (color >> 8) ? MapColor(static_cast<uint8_t>(color >> 8)) : 0;
  return static_cast<uint16_t>(lo | (hi << 8));
}

namespace {
// The part of a view that may be drawn, in screen coordinates, and the view's
// origin on the screen. Empty when the program is not repainting.
bool ScreenClip(const TView* v, TRect& clip, TPoint& origin) {
  // Painting is set only during a repaint; this test is what makes Write* calls at other times do
  // nothing.
  if (!Application || !Application->Painting) return false;
  clip = v->GetBounds();
  origin = v->Origin;
  // At the top of each pass clip is in g's coordinates, so it must be cut to g's extent before it
  // moves into those of g's owner. A view at (2,1) in a root group at (10,5) ends with origin
  // (12,6).
  for (const TGroup* g = v->Owner; g; g = g->Owner) {
    clip.Intersect(g->GetExtent());
    clip.Move(g->Origin.X, g->Origin.Y);
    origin = origin + g->Origin;
  }
  if (!v->Owner) {
    clip = TRect(0, 0, v->Size.X, v->Size.Y);
    clip.Move(v->Origin.X, v->Origin.Y);
  }
  clip.Intersect(TRect(0, 0, Application->Screen.Width, Application->Screen.Height));
  return !clip.Empty();
}
}  // namespace

namespace {
// Copies cells to the screen, clipped; a multi-row WriteBuf continues in
// the buffer row after row, a WriteLine repeats its one row.
void WriteCells(const TView* v, int x, int y, int w, int h, const TDrawBuffer& buf,
                bool repeatRow) {
  TRect clip;
  TPoint org;
  if (!ScreenClip(v, clip, org)) return;
  TScreenBuffer& s = Application->Screen;
  const TDamage& damage = Application->Damaged;
  // Rows outside the bounds of the damage are then skipped by the row test below, without looking
  // at their flags.
  clip.Intersect(damage.Bounds());
  const int left = org.X + x;  // the screen column of the buffer's first cell
  for (int row = 0; row < h; ++row) {
    int sy = org.Y + y + row;
    if (sy < clip.A.Y || sy >= clip.B.Y) continue;
    // With w = 10, row 2 of a WriteBuf starts at cell 20, while a WriteLine starts at cell 0 for
    // every row.
    const int base = repeatRow ? 0 : row * w;  // the row's first cell in buf
    // Within the row's damaged columns, runs of damaged cells, copied whole.
    const int from = std::max({clip.A.X, left, damage.RowFrom(sy)});
    // The term with MaxWidth keeps the copy inside buf: a row starting at base has only MaxWidth -
    // base cells left. When base is beyond that, to falls to left or below and nothing is copied.
    const int to =
        std::min({clip.B.X, left + w, left + TDrawBuffer::MaxWidth - base, damage.RowTo(sy)});
    const uint8_t* damaged = damage.Row(sy);
    for (int sx = from; sx < to;) {
      if (!damaged[sx]) {
        ++sx;
        continue;
      }
      // memchr finds the next undamaged column, where the run ends; without one, the run reaches
      // to.
      const auto* clean =
          static_cast<const uint8_t*>(std::memchr(damaged + sx, 0, static_cast<size_t>(to - sx)));
      const int stop = clean ? static_cast<int>(clean - damaged) : to;
      std::copy(&buf[base + sx - left], &buf[base + sx - left] + (stop - sx), &s.At(sx, sy));
      sx = stop;
    }
  }
}
}  // namespace

// Gives the bounding box of the damaged cells, so it may include undamaged ones; WriteCells still
// leaves those alone.
TRect TView::RepaintArea() const {
  TRect clip;
  TPoint org;
  if (!ScreenClip(this, clip, org)) return {};
  clip = Application->Damaged.BoundsWithin(clip);
  if (clip.Empty()) return {};
  clip.Move(-org.X, -org.Y);
  return clip;
}

void TView::WriteBuf(int x, int y, int w, int h, const TDrawBuffer& buf) {
  WriteCells(this, x, y, w, h, buf, false);
}

void TView::WriteLine(int x, int y, int w, int h, const TDrawBuffer& buf) {
  WriteCells(this, x, y, w, h, buf, true);
}

void TView::WriteChar(int x, int y, uint8_t c, uint8_t color, int count) {
  if (count <= 0) return;
  TDrawBuffer b;
  b.MoveChar(0, c, MapColor(color), count);
  WriteLine(x, y, count, 1, b);
}

void TView::WriteStr(int x, int y, std::string_view s, uint8_t color) {
  TDrawBuffer b;
  b.MoveStr(0, s, MapColor(color));
  WriteLine(x, y, static_cast<int>(s.size()), 1, b);
}

// The shadow lies outside the view's own bounds, so it is clipped to the owner. Only the attribute
// changes and the character beneath stays, so the views behind must already have been drawn in
// this pass.
void TView::DrawShadow() {
  TRect clip;
  TPoint org;
  if (!Owner || !ScreenClip(Owner, clip, org)) return;
  TScreenBuffer& s = Application->Screen;
  const TDamage& damaged = Application->Damaged;
  const TPoint a = Owner->MakeGlobal(Origin);
  for (TRect strip : ShadowStrips(TRect(a, a + Size))) {
    strip.Intersect(clip);
    // Cells that are not damaged still carry their shadow from an earlier repaint.
    if (strip.Empty() || !damaged.Intersects(strip)) continue;
    for (int y = strip.A.Y; y < strip.B.Y; ++y)
      for (int x = strip.A.X; x < strip.B.X; ++x)
        if (damaged.Contains(x, y)) s.At(x, y).Attr = ShadowAttr;
  }
}

// ---- events ----------------------------------------------------------------

void TView::HandleEvent(TEvent& event) {
  if (event.What == evMouseDown) {
    if (!(State & (sfSelected | sfDisabled)) && (Options & ofSelectable)) {
      Select();
      // The click that selects a view is used up by that, unless ofFirstClick lets it through to
      // act as well. It is also used up when Select did not lead to sfSelected.
      if (!(State & sfSelected) || !(Options & ofFirstClick)) ClearEvent(event);
    }
  }
}

void TView::ClearEvent(TEvent& event) {
  event.What = evNothing;
  // Leaves the handler's address as the answer: Message returns it to the sender once What is
  // evNothing.
  event.Message.InfoPtr = this;
}

bool TView::GetEvent(TEvent& event) {
  if (!Application) return false;
  Application->GetEvent(event);
  return event.What != evNothing;
}

void TView::PutEvent(const TEvent& event) {
  if (Application) Application->PutEvent(event);
}

// Events outside the mask are taken from the queue and dropped while this waits. A release always
// ends the wait and returns false, even if evMouseUp is in the mask.
bool TView::MouseEvent(TEvent& event, uint16_t mask) {
  do {
    GetEvent(event);
  } while (!(event.What & (mask | evMouseUp)));
  return event.What != evMouseUp;
}

TPoint TView::MakeGlobal(TPoint p) const {
  // The view's own Origin is added too, so (0,0) becomes the view's top left corner on the screen.
  for (const TView* v = this; v; v = v->Owner) p = p + v->Origin;
  return p;
}

TPoint TView::MakeLocal(TPoint p) const {
  for (const TView* v = this; v; v = v->Owner) p = p - v->Origin;
  return p;
}

bool TView::MouseInView(TPoint mouse) const { return GetExtent().Contains(MakeLocal(mouse)); }

bool TView::ContainsMouse(const TEvent& event) const {
  return (State & sfVisible) && MouseInView(event.Mouse.Where);
}

bool TView::Valid(uint16_t) { return true; }

uint16_t TView::Execute() { return cmCancel; }

void TView::EndModal(uint16_t command) {
  // A view that is not itself the modal one passes the command to the one that is; the test
  // against this prevents endless recursion.
  if (TView* top = TopView(); top && top != this) top->EndModal(command);
}

TView* TView::TopView() {
  // A top view set in Framework takes precedence; otherwise the nearest modal view counts,
  // starting with this one, and nullptr if there is none.
  if (Framework.TopView) return Framework.TopView;
  TView* v = this;
  while (v && !(v->State & sfModal)) v = v->Owner;
  return v;
}

// ---- state -----------------------------------------------------------------

void TView::SetState(uint16_t state, bool enable) {
  // The flag changes before any of the reactions below, which therefore see the new state. Without
  // an owner nothing else happens.
  if (enable)
    State |= state;
  else
    State &= static_cast<uint16_t>(~state);
  if (!Owner) return;
  if (state & sfVisible) {
    if (Owner->State & sfExposed) SetState(sfExposed, enable);
    if (enable) {
      // The first selectable view shown in a group that has no current view becomes current.
      if ((Options & ofSelectable) && !Owner->Current) Owner->SetCurrent(this);
    } else if (Owner->Current == this) {
      // This view has already lost sfVisible, so the search for a visible, selectable successor
      // does not settle on it again.
      Owner->SetCurrent(Owner->FirstMatch(sfVisible, ofSelectable));
    }
    // The footprint is needed rather than DrawView because a view being hidden must also have the
    // cells beneath it and its shadow repainted.
    DrawFootprint();
  }
  if (state & sfFocused) {
    // The owner gets the broadcast, with this view as the argument, so that siblings can react to
    // the focus change.
    TEvent e = TEvent::Broadcast(enable ? cmReceivedFocus : cmReleasedFocus, this);
    Owner->HandleEvent(e);
  }
  if (state & (sfCursorVis | sfCursorIns | sfFocused | sfActive | sfSelected | sfDragging |
               sfDisabled | sfShadow))
    DrawView();
}

void TView::Show() {
  if (!(State & sfVisible)) SetState(sfVisible, true);
}

void TView::Hide() {
  if (State & sfVisible) SetState(sfVisible, false);
}

void TView::Select() {
  if (!(Options & ofSelectable)) return;
  // Moving to the front comes before SetCurrent, so the view is already in its new place when it
  // becomes current.
  if ((Options & ofTopSelect) && Owner) Owner->MoveToFront(this);
  if (Owner) Owner->SetCurrent(this);
}

bool TView::Focus() {
  if (State & (sfSelected | sfModal)) return true;
  if (!Owner) return true;
  // Owners take the focus first, from the outermost inwards, and a refusal at any level stops the
  // views below it.
  if (!Owner->Focus()) return false;
  TView* current = Owner->Current;
  // The sibling about to lose the focus may refuse through Valid, for instance over bad input, but
  // is asked only if it has ofValidate.
  if (current && current != this && (current->Options & ofValidate) &&
      !current->Valid(cmReleasedFocus))
    return false;
  Select();
  return true;
}

// Looks at visibility flags up the owner chain and at the size only; a view fully covered by its
// siblings still counts as exposed.
bool TView::Exposed() const {
  if (!(State & sfVisible)) return false;
  for (const TView* v = Owner; v; v = v->Owner)
    if (!(v->State & sfVisible)) return false;
  return Size.X > 0 && Size.Y > 0;
}

// ---- geometry --------------------------------------------------------------

TRect TView::GetBounds() const { return TRect(Origin, Origin + Size); }
TRect TView::GetExtent() const { return TRect(0, 0, Size.X, Size.Y); }

// A 10 by 5 view at (-3,0) in an 80 by 25 owner is visible in (0,0)-(7,5) of the owner, which is
// (3,0)-(10,5) in its own coordinates.
TRect TView::GetClipRect() const {
  TRect r = GetBounds();
  if (Owner) r.Intersect(Owner->GetExtent());
  r.Move(-Origin.X, -Origin.Y);
  return r;
}

void TView::SetBounds(const TRect& bounds) {
  if (bounds == GetBounds()) return;
  if (Owner) DrawFootprint();  // what it leaves
  Origin = bounds.A;
  Size = bounds.B - bounds.A;
  // The second request covers the new place; the one before the assignment had to be made while
  // Origin and Size still held the old one.
  if (Owner) DrawFootprint();
}

void TView::ChangeBounds(const TRect& bounds) {
  SetBounds(bounds);
  DrawView();
}

void TView::SizeLimits(TPoint& min, TPoint& max) {
  min = {0, 0};
  max = Owner ? Owner->Size : TPoint{INT16_MAX, INT16_MAX};
}

// Computes the bounds for an owner whose size is already the new one and changed by delta; it does
// not apply them. Edges without a grow flag stay where they are.
void TView::CalcBounds(TRect& bounds, TPoint delta) {
  bounds = GetBounds();
  auto grow = [this](int32_t& i, int32_t s, int32_t d) {
    // s is the owner's new size and s - d the old one, so the edge is scaled with rounding: at 40
    // of 80 columns, growing to 100 gives (40*100 + 40) / 80 = 50. An old size of 0 cannot be
    // divided by, so the edge then shifts by d.
    if ((GrowMode & gfGrowRel) && s - d != 0)
      i = (i * s + ((s - d) >> 1)) / (s - d);
    else
      i += d;
  };
  int32_t sx = Owner ? Owner->Size.X : Size.X, sy = Owner ? Owner->Size.Y : Size.Y;
  if (GrowMode & gfGrowLoX) grow(bounds.A.X, sx, delta.X);
  if (GrowMode & gfGrowHiX) grow(bounds.B.X, sx, delta.X);
  if (GrowMode & gfGrowLoY) grow(bounds.A.Y, sy, delta.Y);
  if (GrowMode & gfGrowHiY) grow(bounds.B.Y, sy, delta.Y);
  // Limits apply only to a size that followed the owner: a dialog, a menu box or a
  // gadget of fixed size keeps it on a smaller screen (clipped) and is whole again
  // when the screen grows back.
  TPoint min, max;
  SizeLimits(min, max);
  if (bounds.B.X - bounds.A.X != Size.X)
    bounds.B.X = bounds.A.X + std::clamp(bounds.B.X - bounds.A.X, min.X, std::max(min.X, max.X));
  if (bounds.B.Y - bounds.A.Y != Size.Y)
    bounds.B.Y = bounds.A.Y + std::clamp(bounds.B.Y - bounds.A.Y, min.Y, std::max(min.Y, max.Y));
}

void TView::Locate(TRect bounds) {
  TPoint min, max;
  SizeLimits(min, max);
  // The top left corner stays and the size gives way. The inner max is needed because std::clamp
  // requires its upper bound not to be below the lower one; when they conflict, the minimum wins.
  bounds.B.X = bounds.A.X + std::clamp(bounds.B.X - bounds.A.X, min.X, std::max(min.X, max.X));
  bounds.B.Y = bounds.A.Y + std::clamp(bounds.B.Y - bounds.A.Y, min.Y, std::max(min.Y, max.Y));
  if (bounds != GetBounds()) ChangeBounds(bounds);
}

void TView::MoveTo(int x, int y) { Locate(TRect(x, y, x + Size.X, y + Size.Y)); }
void TView::GrowTo(int x, int y) { Locate(TRect(Origin.X, Origin.Y, Origin.X + x, Origin.Y + y)); }

namespace {
void MoveGrow(TView* v, TPoint p, TPoint s, const TRect& limits, TPoint minSize, TPoint maxSize,
              uint8_t mode) {
  s.X = std::clamp(s.X, minSize.X, std::max(minSize.X, maxSize.X));
  s.Y = std::clamp(s.Y, minSize.Y, std::max(minSize.Y, maxSize.Y));
  // At least one column stays inside the limits: with limits 0 to 80 and a width of 20, p.X may
  // run from -19 to 79.
  p.X = std::min(std::max(p.X, limits.A.X - s.X + 1), limits.B.X - 1);
  p.Y = std::min(std::max(p.Y, limits.A.Y - s.Y + 1), limits.B.Y - 1);
  if (mode & dmLimitLoX) p.X = std::max(p.X, limits.A.X);
  if (mode & dmLimitLoY) p.Y = std::max(p.Y, limits.A.Y);
  // Applied after the low limit, so a view wider than the limits ends at their right edge and
  // sticks out on the left.
  if (mode & dmLimitHiX) p.X = std::min(p.X, limits.B.X - s.X);
  if (mode & dmLimitHiY) p.Y = std::min(p.Y, limits.B.Y - s.Y);
  v->Locate(TRect(p.X, p.Y, p.X + s.X, p.Y + s.Y));
}
}  // namespace

// A mouse-down event starts a drag that ends with the release; any other event starts the keyboard
// loop, which ends with Enter or Esc. The mouse part needs an Owner, and both loops take events
// from the program's queue themselves.
void TView::DragView(TEvent& event, uint8_t mode, TRect limits, TPoint minSize, TPoint maxSize) {
  SetState(sfDragging, true);
  if (event.What == evMouseDown) {
    if (mode & dmDragMove) {
      // The offset from the mouse to the origin stays fixed, so the grabbed cell follows the
      // mouse: with the origin at (10,5) and a press at (12,5) it is (-2,0), and a mouse at (20,8)
      // puts the view at (18,8).
      TPoint grab = Origin - Owner->MakeLocal(event.Mouse.Where);
      while (MouseEvent(event, evMouseMove | evMouseAuto)) {
        TPoint m = Owner->MakeLocal(event.Mouse.Where);
        MoveGrow(this, m + grab, Size, limits, minSize, maxSize, mode);
      }
    } else {
      // The same idea for the size: 30 columns grabbed at column 39 give -9, so moving to column
      // 42 makes 33.
      TPoint grab = Size - Owner->MakeLocal(event.Mouse.Where);
      while (MouseEvent(event, evMouseMove | evMouseAuto)) {
        TPoint m = Owner->MakeLocal(event.Mouse.Where);
        MoveGrow(this, Origin, m + grab, limits, minSize, maxSize, mode);
      }
    }
  } else {
    TRect saved = GetBounds();
    for (;;) {
      // Read anew for each key, because MoveGrow may have limited the previous step.
      TPoint p = Origin, s = Size;
      GetEvent(event);
      if (event.What != evKeyDown) continue;
      bool shift = event.KeyDown.ControlKeyState & kbShift;
      uint16_t key = event.KeyDown.KeyCode;
      int dx = 0, dy = 0;
      switch (key) {
        case kbLeft:
          dx = -1;
          break;
        case kbRight:
          dx = 1;
          break;
        case kbUp:
          dy = -1;
          break;
        case kbDown:
          dy = 1;
          break;
        case kbCtrlLeft:
          dx = -8;
          break;
        case kbCtrlRight:
          dx = 8;
          break;
        case kbHome:
          if (!shift) p.X = limits.A.X;
          break;
        case kbEnd:
          if (!shift) p.X = limits.B.X - s.X;
          break;
        case kbPgUp:
          if (!shift) p.Y = limits.A.Y;
          break;
        case kbPgDn:
          if (!shift) p.Y = limits.B.Y - s.Y;
          break;
        case kbEnter:
          SetState(sfDragging, false);
          return;
        case kbEsc:
          // Esc puts back the bounds from before the first key, whereas Enter keeps the present
          // ones.
          Locate(saved);
          SetState(sfDragging, false);
          return;
        default:
          break;
      }
      // Shift turns the arrows from moving to resizing, but only if the mode allows growing.
      if (shift && (mode & dmDragGrow)) {
        s.X += dx;
        s.Y += dy;
      } else if (mode & dmDragMove) {
        p.X += dx;
        p.Y += dy;
      }
      MoveGrow(this, p, s, limits, minSize, maxSize, mode);
    }
  }
  SetState(sfDragging, false);
}

// ---- cursor ----------------------------------------------------------------

// No cell changes: every frame places the terminal's cursor anew.
void TView::SetCursor(int x, int y) { Cursor = {x, y}; }
// These four go through SetState and so ask for a repaint of the view, unlike SetCursor.
void TView::ShowCursor() { SetState(sfCursorVis, true); }
void TView::HideCursor() { SetState(sfCursorVis, false); }
void TView::NormalCursor() { SetState(sfCursorIns, false); }
void TView::BlockCursor() { SetState(sfCursorIns, true); }

// ---- data ------------------------------------------------------------------

size_t TView::DataSize() { return 0; }
// A plain view has no data: its size is 0 and both transfers do nothing. A view that holds data
// must override all three consistently.
void TView::GetData(void*) {}
void TView::SetData(const void*) {}

// ---- commands --------------------------------------------------------------

bool TView::CommandEnabled(uint16_t command) { return Framework.EnabledCommands.Has(command); }

void TView::EnableCommand(uint16_t command) {
  // Commands above 255 cannot be disabled, so they are ignored here; a command already enabled
  // leaves the change flag alone, which spares the views a needless announcement.
  if (command > 255 || Framework.EnabledCommands.Has(command)) return;
  Framework.EnabledCommands.Add(command);
  Framework.CommandSetChanged = true;
}

void TView::DisableCommand(uint16_t command) {
  if (command > 255 || !Framework.EnabledCommands.Has(command)) return;
  Framework.EnabledCommands.Remove(command);
  Framework.CommandSetChanged = true;
}

void TView::EnableCommands(const TCommandSet& commands) {
  // The copy shows whether the union really added anything; only then is the change flag set.
  TCommandSet before = Framework.EnabledCommands;
  Framework.EnabledCommands += commands;
  if (!(before == Framework.EnabledCommands)) {
    Framework.CommandSetChanged = true;
  }
}

void TView::DisableCommands(const TCommandSet& commands) {
  TCommandSet before = Framework.EnabledCommands;
  Framework.EnabledCommands -= commands;
  if (!(before == Framework.EnabledCommands)) {
    Framework.CommandSetChanged = true;
  }
}

void TView::GetCommands(TCommandSet& commands) { commands = Framework.EnabledCommands; }

void TView::SetCommands(const TCommandSet& commands) {
  if (Framework.EnabledCommands == commands) return;
  Framework.EnabledCommands = commands;
  Framework.CommandSetChanged = true;
}

void TView::SetCmdState(const TCommandSet& commands, bool enable) {
  if (enable)
    EnableCommands(commands);
  else
    DisableCommands(commands);
}

// ---- links -----------------------------------------------------------------

TView* TView::NextView() const {
  if (!Owner) return nullptr;
  size_t i = Owner->IndexOf(this);
  // The SIZE_MAX test must come first: for a view not found, i + 1 would wrap to 0 and yield the
  // rearmost view.
  return (i != SIZE_MAX && i + 1 < Owner->Count()) ? Owner->At(i + 1) : nullptr;
}

TView* TView::PrevView() const {
  if (!Owner) return nullptr;
  size_t i = Owner->IndexOf(this);
  return (i != SIZE_MAX && i > 0) ? Owner->At(i - 1) : nullptr;
}

void* Message(TView* receiver, uint16_t what, uint16_t command, void* infoPtr) {
  if (!receiver) return nullptr;
  TEvent e;
  e.What = what;
  e.Message.Command = command;
  e.Message.InfoPtr = infoPtr;
  receiver->HandleEvent(e);
  // An event nobody cleared gives nullptr, even if infoPtr was not null; one cleared through
  // ClearEvent gives the view that handled it.
  return e.What == evNothing ? e.Message.InfoPtr : nullptr;
}

void* Message(TView* receiver, uint16_t what, uint16_t command, int32_t infoInt) {
  if (!receiver) return nullptr;
  TEvent e;
  e.What = what;
  e.Message.Command = command;
  // The argument goes in as InfoInt, but the answer still comes back through InfoPtr.
  e.Message.InfoInt = infoInt;
  receiver->HandleEvent(e);
  return e.What == evNothing ? e.Message.InfoPtr : nullptr;
}
