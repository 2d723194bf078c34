#include "tv/Program.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "sys/Shell.h"
#include "sys/StopSignals.h"
#include "tv/DeskTop.h"
#include "tv/Palettes.h"
#include "tv/Window.h"
#include "tv/objects/SafetyPool.h"

constinit TProgram*& Application = Framework.Application;

TProgram::TProgram(TDriver& driver)
    : TGroup(TRect(0, 0, driver.Size().X, driver.Size().Y)), Driver(driver) {
  Application = this;
  State = sfVisible | sfSelected | sfFocused | sfModal | sfExposed;
  Options = 0;
  Screen.Resize(Size.X, Size.Y);
  Damaged.Resize(Size.X, Size.Y);
  if (const char* check = std::getenv("QUARNPAD_CHECK_DAMAGE"); check && *check == '1')
    Framework.CheckDamage = true;
  Palettes[apColor] = ColorPalette();
  Palettes[apBlackWhite] = BlackWhitePalette();
  Palettes[apMonochrome] = MonochromePalette();
  if (driver.Monochrome()) AppPalette = apMonochrome;
}

TProgram::~TProgram() {
  // Subviews are destroyed while Application still points here, so that
  // their destructors may still reach the program.
  Graveyard.clear();
  while (!Subviews.empty()) {
    std::unique_ptr<TView> v = std::move(Subviews.back());
    Subviews.pop_back();
    ++Membership;
    v->Owner = nullptr;
    v.reset();
  }
  Current = nullptr;
  if (Application == this) Application = nullptr;
}

void TProgram::InitScreen() {
  TRect r = GetExtent();
  TRect desk = r;
  desk.A.Y += 1;
  desk.B.Y -= 1;
  if (auto d = InitDeskTop(desk)) {
    d->GrowMode = gfGrowHiX | gfGrowHiY;
    DeskTop = Insert(std::move(d));
  }
  if (auto s = InitStatusLine(TRect(r.A.X, r.B.Y - 1, r.B.X, r.B.Y))) {
    s->GrowMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
    StatusLine = s.get();
    Insert(std::move(s));
  }
  if (auto m = InitMenuBar(TRect(r.A.X, r.A.Y, r.B.X, r.A.Y + 1))) {
    m->GrowMode = gfGrowHiX;
    MenuBar = m.get();
    Insert(std::move(m));
  }
  if (DeskTop) DeskTop->Select();
}

std::unique_ptr<TView> TProgram::InitStatusLine(TRect) { return nullptr; }
std::unique_ptr<TView> TProgram::InitMenuBar(TRect) { return nullptr; }
std::unique_ptr<TDeskTop> TProgram::InitDeskTop(TRect bounds) {
  return std::make_unique<TDeskTop>(bounds);
}

void TProgram::ChangeBounds(const TRect& bounds) {
  const TPoint delta = (bounds.B - bounds.A) - Size;
  SetBounds(bounds);
  // The menu bar, status line and desktop are placed from the new extent, not by
  // growth: a screen of one or two rows leaves the desktop no room, and the rows
  // it lost there would otherwise be lost for good when the screen grows back.
  // The desktop keeps at least one row (off screen then), so that its windows,
  // scaled by its size, still have a size to scale from.
  const TRect r = GetExtent();
  const int top = r.A.Y + 1;
  const int bottom = std::max(top + 1, r.B.Y - 1);
  ForEach([&](TView* v) {
    TRect place;
    if (v == MenuBar)
      place = TRect(r.A.X, r.A.Y, r.B.X, r.A.Y + 1);
    else if (v == StatusLine)
      place = TRect(r.A.X, r.B.Y - 1, r.B.X, r.B.Y);
    else if (v == DeskTop)
      place = TRect(r.A.X, top, r.B.X, bottom);
    else if (delta.X != 0 || delta.Y != 0)
      v->CalcBounds(place, delta);
    else
      return;
    if (place != v->GetBounds()) v->ChangeBounds(place);
  });
  DrawView();
}

TPalette TProgram::GetPalette() const { return Palettes[AppPalette]; }

void TProgram::SetScreenMode(TAppPalette mode) {
  AppPalette = mode;
  Redraw();
}

void TProgram::Draw() {
  // Cells no view covers stay blank.
  TRect box = Damaged.Bounds();
  box.Intersect(TRect(0, 0, Screen.Width, Screen.Height));
  for (int y = box.A.Y; y < box.B.Y; ++y) {
    const uint8_t* damaged = Damaged.Row(y);
    const int to = std::min(Damaged.RowTo(y), box.B.X);
    for (int x = std::max(Damaged.RowFrom(y), box.A.X); x < to; ++x)
      if (damaged[x]) Screen.At(x, y) = TScreenCell{};
  }
  DrawSubviews();
}

void TProgram::Run() {
  // The idle routine's first round comes before the first screen, which
  // then shows its results at once instead of in a second paint.
  Idle();
  Execute();
}

// ---- events ----------------------------------------------------------------

void TProgram::PutEvent(const TEvent& event) {
  Pending = event;
  HasPending = true;
}

bool TProgram::NextRawEvent(TEvent& e, int timeoutMs) {
  // The clock is read only while a held button repeats.
  const int wait = Timing.Holding() ? Timing.WaitMs(Driver.NowMs(), timeoutMs) : timeoutMs;
  if (!Driver.GetEvent(e, wait)) return Timing.AutoRepeat(Driver.NowMs(), e);
  if (e.What == evResize) {
    TPoint s = Driver.Size();
    Screen.Resize(s.X, s.Y);
    Damaged.Resize(s.X, s.Y);
    ChangeBounds(TRect(0, 0, s.X, s.Y));
    Driver.Invalidate();
    RepaintNeeded = true;
    e.What = evNothing;
    return true;
  }
  if (e.What & evMouse) {
    constexpr uint8_t both = mbLeftButton | mbRightButton;
    if (ReverseMouse && (e.Mouse.Buttons & both) && (e.Mouse.Buttons & both) != both)
      e.Mouse.Buttons ^= both;
    if (!Timing.Mouse(e, Driver.NowMs(), {DoubleDelay, RepeatDelay})) e.What = evNothing;
  }
  return true;
}

void TProgram::GetEvent(TEvent& event) {
  // Every loop, dialogs' and menus' too, passes here: a hang-up or a
  // termination signal is acted on at the next event.
  sys::CheckStop();
  if (HasPending) {
    event = Pending;
    HasPending = false;
  } else {
    // While a paste or held keys stream in, the screen follows a few times a
    // second instead of after every key. With nothing waiting the idle round
    // comes first, so that a key costs one paint and one wait.
    const bool ready = Driver.InputReady();
    if (ready && Timing.RepaintDue(Driver.NowMs(), true)) Flush();
    if (!ready || !NextRawEvent(event, 0)) {
      Idle();
      // Commands the idle routine changed are shown before the program sleeps.
      AnnounceCommandSet();
      Flush();
      if (!NextRawEvent(event, IdleTimeoutMs())) event = TEvent{};
    }
    sys::CheckStop();
  }
  if (StatusLine && event.What != evNothing) {
    if ((event.What & evKeyDown) ||
        ((event.What & evMouseDown) && StatusLine->ContainsMouse(event) &&
         FirstThat([&](TView* v) { return v->ContainsMouse(event); }) == StatusLine))
      StatusLine->HandleEvent(event);
  }
}

void TProgram::ProcessEvent() {
  TEvent e;
  GetEvent(e);
  HandleEvent(e);
  Graveyard.clear();
}

void TProgram::HandleEvent(TEvent& event) {
  if (event.What == evKeyDown) {
    char c = GetAltChar(event.KeyDown.KeyCode);
    if (c >= '1' && c <= '9') {
      if (Message(DeskTop, evBroadcast, cmSelectWindowNum, static_cast<int32_t>(c - '0')))
        ClearEvent(event);
    }
  }
  TGroup::HandleEvent(event);
  if (event.What == evCommand && event.Message.Command == cmQuit) {
    EndModal(cmQuit);
    ClearEvent(event);
  }
  // Windows closed by their own handlers die here, when nothing runs in them.
  if (TheTopViewIsProgram()) Graveyard.clear();
}

bool TProgram::TheTopViewIsProgram() const { return Framework.TopView == nullptr; }

void TProgram::Idle() { AnnounceCommandSet(); }

void TProgram::AnnounceCommandSet() {
  if (Framework.CommandSetChanged) {
    Framework.CommandSetChanged = false;
    Message(this, evBroadcast, cmCommandSetChanged, nullptr);
    RepaintNeeded = true;
  }
}

// ---- screen ----------------------------------------------------------------

namespace {
// The focused view at the end of the chain of current subviews.
TView* FocusedLeaf(TGroup* g) {
  TView* v = g;
  while (auto* grp = v->AsGroup()) {
    if (!grp->Current) break;
    v = grp->Current;
  }
  return v;
}

// The help context of the focused chain: the status line shows the items of it.
uint16_t FocusedHelpCtx(const TGroup* program) {
  uint16_t ctx = hcNoContext;
  for (const TView* v = program; v;) {
    if (v->HelpCtx != hcNoContext) ctx = v->HelpCtx;
    const TGroup* g = v->AsGroup();
    v = g ? g->Current : nullptr;
  }
  return ctx;
}

// Whether a cell of a view shows on the screen: inside each owner and under
// no visible view in front of it on any level.
bool CellVisible(const TView* v, TPoint global) {
  for (const TView* cur = v; cur->Owner; cur = cur->Owner) {
    const TGroup* g = cur->Owner;
    if (!cur->MouseInView(global)) return false;
    bool behind = true;
    for (size_t i = g->IndexOf(cur) + 1; i < g->Count() && behind; ++i) {
      const TView* f = g->At(i);
      if ((f->State & sfVisible) && f->MouseInView(global)) return false;
    }
    if (!(g->State & sfVisible)) return false;
  }
  return true;
}
}  // namespace

void TProgram::Damage(TRect r) {
  if (Painting) {
    LateDamage.push_back(r);
    return;
  }
  if (Damaged.Cols() != Screen.Width || Damaged.Rows() != Screen.Height)
    Damaged.Resize(Screen.Width, Screen.Height);
  Damaged.Add(r);
  RepaintNeeded = true;
}

namespace {
// Whether a visible view draws every cell of r (in its owner's coordinates):
// a view that is no group draws its whole rectangle, a group through one of
// its subviews.
bool Covers(const TView& v, const TRect& r) {
  if (!(v.State & sfVisible)) return false;
  TRect in = r;
  in.Intersect(v.GetBounds());
  if (!(in == r)) return false;
  const TGroup* g = v.AsGroup();
  if (!g) return true;
  TRect local = r;
  local.Move(-v.Origin.X, -v.Origin.Y);
  return g->FirstThat([&](TView* sub) { return Covers(*sub, local); }) != nullptr;
}
}  // namespace

void TProgram::DamageView(const TView& v, bool footprint) {
  // Until the next paint every cell is drawn anyway (the start, a resize): a
  // thousand windows opening ask nothing of the views in front of them.
  if (!Painting && Damaged.Full() && Damaged.Cols() == Screen.Width &&
      Damaged.Rows() == Screen.Height) {
    RepaintNeeded = true;
    return;
  }
  if (!footprint && !(v.State & sfVisible)) return;
  TRect r = v.GetBounds();
  if (footprint || (v.State & sfShadow)) {
    r.B.X += ShadowSize.X;
    r.B.Y += ShadowSize.Y;
  }
  DamageInOwner(v, r);
}

void TProgram::DamageViewPart(const TView& v, TRect part) {
  if (!(v.State & sfVisible)) return;
  part.Move(v.Origin.X, v.Origin.Y);
  part.Intersect(v.GetBounds());
  if (!part.Empty()) DamageInOwner(v, part);
}

void TProgram::DamageInOwner(const TView& v, TRect r) {
  const TView* root = &v;
  for (const TGroup* g = v.Owner; g; root = g, g = g->Owner) {
    if (!(g->State & sfVisible)) return;
    r.Intersect(g->GetExtent());
    if (r.Empty()) return;
    // A change that a view in front hides whole damages nothing.
    const size_t at = g->IndexOf(root);
    if (at == SIZE_MAX) return;
    for (size_t i = at + 1; i < g->Count(); ++i)
      if (Covers(*g->At(i), r)) return;
    r.Move(g->Origin.X, g->Origin.Y);
  }
  if (root == this) Damage(r);  // a view of no program is not on the screen
}

namespace {
// Front to back: a view draws in this pass when a damaged cell of it is not
// covered by a view in front of it (shadows cover nothing). `left` holds the
// damaged cells not covered yet; clip and origin are the group's on the screen.
// Views behind all that is left uncovered need not draw, nor their shadows:
// whatever they drew, views in front would draw over it.
bool MarkFrontToBack(const TGroup& g, TRect clip, TPoint origin, const TDamage& damaged,
                     TDamage& left, uint32_t pass) {
  bool any = false;
  for (size_t i = g.Count(); i-- > 0 && !left.Empty();) {
    TView* v = g.At(i);
    if (!(v->State & sfVisible)) continue;
    TRect r = v->GetBounds();
    r.Move(origin.X, origin.Y);
    if (v->State & sfShadow) {
      for (TRect strip : ShadowStrips(r)) {
        strip.Intersect(clip);
        if (!strip.Empty() && damaged.Intersects(strip)) v->ShadowPass = pass;
      }
    }
    r.Intersect(clip);
    if (r.Empty()) continue;
    bool need;
    if (const TGroup* sub = v->AsGroup()) {
      need = MarkFrontToBack(*sub, r, origin + v->Origin, damaged, left, pass);
      need = left.Intersects(r) || need;  // its own cells that no subview covers
    } else {
      need = left.Intersects(r);
      left.Subtract(r);
    }
    if (need) {
      v->PaintPass = pass;
      any = true;
    }
  }
  return any;
}
}  // namespace

void TProgram::MarkViewsToDraw() {
  Uncovered = Damaged;  // into the memory of the last pass
  PaintPass = PaintPass + 1 == 0 ? 1 : PaintPass + 1;
  MarkFrontToBack(*this, GetExtent(), Origin, Damaged, Uncovered, PaintPass);
}

void TProgram::Paint() {
  MarkViewsToDraw();
  Painting = true;
  Draw();
  Painting = false;
  // Only damaged cells changed: the driver compares only their rows.
  PaintedRows.resize(static_cast<size_t>(Screen.Height), 0);
  const TRect box = Damaged.Bounds();
  for (int y = std::max(box.A.Y, 0); y < std::min(box.B.Y, Screen.Height); ++y)
    if (Damaged.RowFrom(y) < Damaged.RowTo(y)) PaintedRows[static_cast<size_t>(y)] = 1;
  Damaged.Clear();
}

void TProgram::VerifyPaint() {
  const TScreenBuffer painted = Screen;
  Damaged.AddAll();
  Paint();
  for (int y = 0; y < Screen.Height; ++y)
    for (int x = 0; x < Screen.Width; ++x)
      if (!(painted.At(x, y) == Screen.At(x, y))) {
        std::fprintf(stderr, "damage missed the cell at %d,%d: %02x/%02x drawn, %02x/%02x due\n", x,
                     y, painted.At(x, y).Char, painted.At(x, y).Attr, Screen.At(x, y).Char,
                     Screen.At(x, y).Attr);
        std::abort();
      }
}

void TProgram::Flush() {
  Timing.Repainted(Driver.NowMs());
  // What shows the command set or the focus follows them before anything draws.
  AnnounceCommandSet();
  if (const uint16_t ctx = FocusedHelpCtx(this); ctx != ShownHelpCtx) {
    ShownHelpCtx = ctx;
    if (StatusLine) StatusLine->DrawView();
  }
  if (RepaintNeeded) {
    RepaintNeeded = false;
    if (!Damaged.Empty()) {
      Paint();
      if (Framework.CheckDamage) VerifyPaint();
    }
    for (const TRect& r : LateDamage) Damage(r);
    LateDamage.clear();
  }
  TPoint cursor{-1, -1};
  TCursorShape shape = TCursorShape::Hidden;
  TView* leaf = FocusedLeaf(this);
  if (leaf && leaf != this && (leaf->State & sfCursorVis) && (leaf->State & sfFocused) &&
      leaf->GetExtent().Contains(leaf->Cursor)) {
    TPoint g = leaf->MakeGlobal(leaf->Cursor);
    if (CellVisible(leaf, g)) {
      cursor = g;
      shape = (leaf->State & sfCursorIns) ? TCursorShape::Block : TCursorShape::Underline;
    }
  }
  PaintedRows.resize(static_cast<size_t>(Screen.Height), 0);
  if (Framework.CheckDamage) VerifyPaintedRows();
  Driver.NextFrameRows(PaintedRows);
  Driver.Present(Screen, cursor, shape);
  std::fill(PaintedRows.begin(), PaintedRows.end(), uint8_t{0});
}

void TProgram::VerifyPaintedRows() {
  if (Presented.Width == Screen.Width && Presented.Height == Screen.Height)
    for (int y = 0; y < Screen.Height; ++y)
      for (int x = 0; x < Screen.Width && !PaintedRows[static_cast<size_t>(y)]; ++x)
        if (!(Presented.At(x, y) == Screen.At(x, y))) {
          std::fprintf(stderr, "row %d changed unpainted at %d\n", y, x);
          std::abort();
        }
  Presented = Screen;
}

void TProgram::Redraw() {
  Driver.Invalidate();
  Damaged.AddAll();
  RepaintNeeded = true;
  Flush();
}

void TProgram::Bell() { Driver.Bell(); }

void TProgram::Shell() {
  Driver.Suspend();
  std::fputs("\nType EXIT to return...\n", stdout);
  std::fflush(stdout);
  sys::RunCommandProcessor();
  Driver.Resume();
  Redraw();
}

// ---- windows and dialogs ---------------------------------------------------

std::unique_ptr<TView> TProgram::ValidView(std::unique_ptr<TView> view) {
  if (!view) return nullptr;
  if (LowMemory()) {
    view.reset();
    OutOfMemory();
    return nullptr;
  }
  if (!view->Valid(cmValid)) return nullptr;
  return view;
}

TWindow* TProgram::InsertWindow(std::unique_ptr<TWindow> window) {
  TWindow* w = window.get();
  std::unique_ptr<TView> v = ValidView(std::move(window));
  if (!v || !DeskTop) return nullptr;
  DeskTop->Insert(std::move(v));
  return w;
}

uint16_t TProgram::ExecuteDialog(std::unique_ptr<TView> dialog, std::span<std::byte> data) {
  std::unique_ptr<TView> v = ValidView(std::move(dialog));
  if (!v) return cmCancel;
  TGroup* host = DeskTop ? static_cast<TGroup*>(DeskTop) : this;
  if (data.data()) {
    v->CheckDataSize(data.size());
    v->SetData(static_cast<const void*>(data.data()));
  }
  TView* d = v.get();
  // Inserted as not selectable, so that it does not take the selection from
  // the window behind: ExecView enters it and that window stays active.
  const uint16_t options = d->Options;
  d->Options &= static_cast<uint16_t>(~ofSelectable);
  host->Insert(std::move(v));
  d->Options = options;
  // A dialog laid out for a bigger screen is moved into view, its top left
  // corner first; its size stays (a smaller screen clips it).
  TRect b = d->GetBounds();
  const int x = std::max(0, std::min(b.A.X, host->Size.X - d->Size.X));
  const int y = std::max(0, std::min(b.A.Y, host->Size.Y - d->Size.Y));
  if (x != b.A.X || y != b.A.Y) {
    b.Move(x - b.A.X, y - b.A.Y);
    d->ChangeBounds(b);
  }
  uint16_t result = host->ExecView(d);
  if (result != cmCancel && data.data()) d->GetData(static_cast<void*>(data.data()));
  host->Remove(d);
  return result;
}

void TProgram::DestroyLater(std::unique_ptr<TView> view) {
  if (view) Graveyard.push_back(std::move(view));
}

// ---- TApplication ----------------------------------------------------------

TApplication::TApplication(TDriver& driver) : TProgram(driver) {}

TRect TApplication::GetTileRect() { return DeskTop ? DeskTop->GetExtent() : GetExtent(); }

void TApplication::Tile() {
  if (DeskTop) DeskTop->Tile(GetTileRect());
}

void TApplication::Cascade() {
  if (DeskTop) DeskTop->Cascade(GetTileRect());
}

void TApplication::HandleEvent(TEvent& event) {
  TProgram::HandleEvent(event);
  if (event.What != evCommand) return;
  switch (event.Message.Command) {
    case cmTile:
      Tile();
      ClearEvent(event);
      break;
    case cmCascade:
      Cascade();
      ClearEvent(event);
      break;
    case cmDosShell:
      Shell();
      ClearEvent(event);
      break;
    default:
      break;
  }
}
