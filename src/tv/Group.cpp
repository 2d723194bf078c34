#include "tv/Group.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "tv/Program.h"

namespace {
// The subviews of a group as they are now, for a walk that they may leave;
// the usual few need no allocation.
class TSnapshot {
 public:
  explicit TSnapshot(const std::vector<std::unique_ptr<TView>>& views) : Count(views.size()) {
    if (Count > std::size(Few)) {
      Many.resize(Count);
      Views = Many.data();
    }
    for (size_t i = 0; i < Count; ++i) Views[i] = views[i].get();
  }
  TSnapshot(const TSnapshot&) = delete;
  TSnapshot& operator=(const TSnapshot&) = delete;
  size_t size() const { return Count; }
  TView* operator[](size_t i) const { return Views[i]; }
  TView* const* begin() const { return Views; }
  TView* const* end() const { return Views + Count; }

 private:
  TView* Few[16];
  std::vector<TView*> Many;
  TView** Views = Few;
  size_t Count;
};
}  // namespace

TGroup::TGroup(const TRect& bounds) : TView(bounds) {
  Options |= ofSelectable | ofBuffered;
  // All bits are set, so the group turns no class of event away; ForwardFocused filters by the
  // mask of each subview.
  EventMask = 0xFFFF;
}

TGroup::~TGroup() {
  Current = nullptr;
  // Subviews go front to back, as windows in front are usually the newest.
  while (!Subviews.empty()) {
    std::unique_ptr<TView> v = std::move(Subviews.back());
    Subviews.pop_back();
    ++Membership;
    v->Owner = nullptr;
  }
}

// ---- drawing ---------------------------------------------------------------

void TGroup::Draw() { DrawSubviews(); }

void TGroup::DrawSubviews() {
  // In the program's repaint only the views with damaged cells showing draw.
  const bool painting = Application && Application->Painting;
  // Back to front, so that views in front draw over those behind.
  for (size_t i = 0; i < Subviews.size(); ++i) {
    TView* v = Subviews[i].get();
    if (!(v->State & sfVisible)) continue;
    if (!painting || v->PaintPass == Application->PaintPass) v->Draw();
    // The shadow has its own pass mark, as it can fall on damaged cells while the view itself
    // needs no drawing.
    if ((v->State & sfShadow) && (!painting || v->ShadowPass == Application->PaintPass))
      v->DrawShadow();
  }
}

// ---- membership ------------------------------------------------------------

size_t TGroup::IndexOf(const TView* view) const {
  // From the front: the views asked about are mostly the newest windows.
  for (size_t i = Subviews.size(); i-- > 0;)
    if (Subviews[i].get() == view) return i;
  return SIZE_MAX;
}

void TGroup::Insert(std::unique_ptr<TView> view) {
  TView* p = view.get();
  if (!p) return;
  // Front() is the target, so the view lands at the end of the list; in an empty group it is
  // nullptr, which gives position 0.
  InsertBefore(std::move(view), Front());
  if ((p->Options & ofSelectable) && (p->State & sfVisible)) SetCurrent(p);
}

void TGroup::InsertBefore(std::unique_ptr<TView> view, TView* target) {
  TView* p = view.get();
  if (!p) return;
  // Too big for the group, a centred view shows its top left corner.
  if (p->Options & ofCenterX) p->Origin.X = std::max(0, (Size.X - p->Size.X) / 2);
  if (p->Options & ofCenterY) p->Origin.Y = std::max(0, (Size.Y - p->Size.Y) / 2);
  bool visible = p->State & sfVisible;
  p->State &= static_cast<uint16_t>(~sfVisible);
  p->Owner = this;
  // In front of target; with no target at the very back.
  size_t at = target ? IndexOf(target) : SIZE_MAX;
  size_t pos = !target ? 0 : (at == SIZE_MAX ? Subviews.size() : at + 1);
  Subviews.insert(Subviews.begin() + static_cast<ptrdiff_t>(pos), std::move(view));
  ++Membership;
  if (p->HearsFocusChanges()) FocusHearerCame();
  if (State & sfActive) p->SetState(sfActive, true);
  if (visible) p->SetState(sfVisible, true);  // which draws it
}

std::unique_ptr<TView> TGroup::Remove(TView* view) {
  size_t i = IndexOf(view);
  if (i == SIZE_MAX) return nullptr;
  bool visible = view->State & sfVisible;
  // Hidden while it still has its owner and its place in the list.
  if (visible) view->Hide();
  if (Current == view) SetCurrent(nullptr);
  i = IndexOf(view);
  std::unique_ptr<TView> v = std::move(Subviews[i]);
  Subviews.erase(Subviews.begin() + static_cast<ptrdiff_t>(i));
  ++Membership;
  v->Owner = nullptr;
  // The flag Hide cleared is put back, so that a later insertion shows the view again.
  if (visible) v->State |= sfVisible;
  v->State &= static_cast<uint16_t>(~(sfExposed | sfActive));
  return v;
}

void TGroup::MoveToFront(TView* view) {
  size_t i = IndexOf(view);
  if (i == SIZE_MAX || i + 1 == Subviews.size()) return;
  std::unique_ptr<TView> v = std::move(Subviews[i]);
  // Membership stays unchanged when views only change places: a list taken earlier still holds
  // nothing but subviews.
  Subviews.erase(Subviews.begin() + static_cast<ptrdiff_t>(i));
  Subviews.push_back(std::move(v));
  view->DrawFootprint();
}

void TGroup::MoveToBack(TView* view) { PutInFrontOf(view, nullptr); }

void TGroup::PutInFrontOf(TView* view, TView* target) {
  size_t i = IndexOf(view);
  if (i == SIZE_MAX || view == target) return;
  // What it showed where it stood: a view that goes behind others is covered
  // by them afterwards, and they must draw over it.
  view->DrawFootprint();
  std::unique_ptr<TView> v = std::move(Subviews[i]);
  Subviews.erase(Subviews.begin() + static_cast<ptrdiff_t>(i));
  // Looked up after the erase, which may have shifted it. Moving a in front of b in a, b, c leaves
  // b, c; b is then at 0 and a goes in at 1. Without a target found, the view goes to the back.
  size_t t = target ? IndexOf(target) : SIZE_MAX;
  if (t == SIZE_MAX)
    Subviews.insert(Subviews.begin(), std::move(v));
  else
    Subviews.insert(Subviews.begin() + static_cast<ptrdiff_t>(t) + 1, std::move(v));
  view->DrawFootprint();
}

TView* TGroup::FirstThat(const std::function<bool(TView*)>& test) const {
  for (size_t i = Subviews.size(); i-- > 0;)
    if (test(Subviews[i].get())) return Subviews[i].get();
  return nullptr;
}

void TGroup::ForEach(const std::function<void(TView*)>& action) const {
  const TSnapshot snapshot(Subviews);
  // Still a subview: certain while nothing was inserted or removed.
  const uint64_t membership = Membership;
  for (TView* v : snapshot)
    if (membership == Membership || IndexOf(v) != SIZE_MAX) action(v);
}

TView* TGroup::FirstMatch(uint16_t state, uint16_t options) const {
  // Every bit of both masks must be set; a mask of 0 asks for nothing.
  return FirstThat(
      [&](TView* v) { return (v->State & state) == state && (v->Options & options) == options; });
}

// ---- selection -------------------------------------------------------------

void TGroup::SetCurrent(TView* view, TSelectMode mode) {
  if (Current == view) return;
  TView* old = Current;
  if (old) {
    if (State & sfFocused) old->SetState(sfFocused, false);
    // The old view may have been removed by a focus handler.
    if (mode != TSelectMode::Enter && IndexOf(old) != SIZE_MAX) old->SetState(sfSelected, false);
  }
  // Changes only after the old view has lost its focus, so that view's handlers still see it as
  // Current.
  Current = view;
  if (view) {
    if (mode != TSelectMode::Leave) view->SetState(sfSelected, true);
    // Current is tested again because the selection above may have run handlers that chose another
    // view.
    if ((State & sfFocused) && Current == view) view->SetState(sfFocused, true);
  }
}

namespace {
bool Selectable(const TView* v) {
  return (v->Options & ofSelectable) && (v->State & sfVisible) && !(v->State & sfDisabled);
}
}  // namespace

static TView* NextSelectable(const TGroup& g, bool forwards) {
  size_t n = g.Count();
  if (n == 0) return nullptr;
  // Without a current view the start is one step before the first candidate: n - 1 leads forwards
  // to 0, and 0 leads backwards to n - 1.
  size_t start = g.Current ? g.IndexOf(g.Current) : (forwards ? n - 1 : 0);
  size_t i = start;
  for (size_t k = 0; k < n; ++k) {
    // Adding n before subtracting keeps the unsigned index from wrapping below 0. With n = 3 and
    // start 2, forwards tries 0, 1, then 2: the current view comes last and is returned when no
    // other can be selected.
    i = forwards ? (i + 1) % n : (i + n - 1) % n;
    if (Selectable(g.At(i))) return g.At(i);
  }
  return nullptr;
}

void TGroup::SelectNext(bool forwards) {
  if (TView* v = NextSelectable(*this, forwards)) v->Select();
}

bool TGroup::FocusNext(bool forwards) {
  TView* v = NextSelectable(*this, forwards);
  // With nothing to select there is nothing that could refuse, so this counts as success.
  return v ? v->Focus() : true;
}

// ---- state -----------------------------------------------------------------

void TGroup::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  // Subviews share these two states with the group, whereas focus goes to Current alone and
  // exposure only to visible subviews.
  if (state & (sfActive | sfDragging)) {
    ForEach([&](TView* v) { v->SetState(state & (sfActive | sfDragging), enable); });
  }
  if (state & sfFocused) {
    if (Current) Current->SetState(sfFocused, enable);
  }
  if (state & sfExposed) {
    ForEach([&](TView* v) {
      if (v->State & sfVisible) v->SetState(sfExposed, enable);
    });
  }
}

void TGroup::ChangeBounds(const TRect& bounds) {
  // Measured against the old Size, hence before SetBounds. Growing from 40 by 10 to 50 by 10 gives
  // 10, 0; a mere move gives 0, 0 and leaves the subviews' bounds alone.
  TPoint delta = (bounds.B - bounds.A) - Size;
  SetBounds(bounds);
  if (delta.X != 0 || delta.Y != 0) {
    ForEach([&](TView* v) {
      TRect r;
      v->CalcBounds(r, delta);
      v->ChangeBounds(r);
    });
  }
  DrawView();
}

bool TGroup::Valid(uint16_t command) {
  // Only a view that asks for it (ofValidate) is checked when the focus
  // leaves it; a window with a modified text is asked when it closes.
  if (command == cmReleasedFocus)
    return !Current || !(Current->Options & ofValidate) || Current->Valid(command);
  // Front to back: the view the user sees first is asked first.
  return FirstThat([&](TView* v) { return !v->Valid(command); }) == nullptr;
}

void TGroup::Awaken() {
  ForEach([](TView* v) { v->Awaken(); });
}

// ---- events ----------------------------------------------------------------

bool TGroup::ForwardFocused(TView* v, TEvent& event, bool member) {
  if (!v || (!member && IndexOf(v) == SIZE_MAX)) return false;
  // A disabled view still gets commands and broadcasts.
  if ((v->State & sfDisabled) && (event.What & (evMouse | evKeyboard))) return false;
  if (v->EventMask & event.What) v->HandleEvent(event);
  return event.What == evNothing;
}

void TGroup::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What == evNothing) return;
  const bool focusChange =
      (event.What & evBroadcast) &&
      (event.Message.Command == cmReceivedFocus || event.Message.Command == cmReleasedFocus);
  // A desktop of editor windows has no view that hears them: none is asked.
  if (focusChange && NoneHearsFocus()) return;
  const TSnapshot snapshot(Subviews);
  const uint64_t membership = Membership;
  // Still a subview: certain while nothing was inserted or removed.
  auto member = [&](TView* v) { return membership == Membership || IndexOf(v) != SIZE_MAX; };
  if (event.What & (evKeyDown | evCommand)) {
    Phase = TPhase::PreProcess;
    for (size_t i = snapshot.size(); i-- > 0 && event.What != evNothing;)
      if (member(snapshot[i]) && (snapshot[i]->Options & ofPreProcess))
        ForwardFocused(snapshot[i], event, true);
    Phase = TPhase::Focused;
    if (event.What != evNothing && Current) ForwardFocused(Current, event);
    Phase = TPhase::PostProcess;
    for (size_t i = snapshot.size(); i-- > 0 && event.What != evNothing;)
      if (member(snapshot[i]) && (snapshot[i]->Options & ofPostProcess))
        ForwardFocused(snapshot[i], event, true);
    Phase = TPhase::Focused;
  } else if (event.What & evMouse) {
    Phase = TPhase::Focused;
    for (size_t i = snapshot.size(); i-- > 0;) {
      TView* v = snapshot[i];
      if (member(v) && v->ContainsMouse(event)) {
        ForwardFocused(v, event, true);
        break;
      }
    }
  } else if (event.What & evBroadcast) {
    for (size_t i = snapshot.size(); i-- > 0 && event.What != evNothing;)
      if (member(snapshot[i]) && (!focusChange || snapshot[i]->HearsFocusChanges()))
        ForwardFocused(snapshot[i], event, true);
  }
}

bool TGroup::HearsFocusChanges() const { return !NoneHearsFocus(); }

bool TGroup::NoneHearsFocus() const {
  if (!KnownDeafToFocus)
    KnownDeafToFocus = std::none_of(Subviews.begin(), Subviews.end(),
                                    [](const auto& v) { return v->HearsFocusChanges(); });
  return KnownDeafToFocus;
}

void TGroup::FocusHearerCame() {
  for (TGroup* g = this; g; g = g->Owner) g->KnownDeafToFocus = false;
}

// ---- modal loops -----------------------------------------------------------

uint16_t TGroup::Execute() {
  do {
    EndState = 0;
    do {
      TEvent e;
      GetEvent(e);
      HandleEvent(e);
      // A character code page 866 lacks that no view could take.
      if (e.What == evKeyDown && e.KeyDown.Unicode != 0 && Application) Application->Bell();
    } while (EndState == 0);
  } while (!Valid(EndState));
  return EndState;
}

void TGroup::EndModal(uint16_t command) {
  if (State & sfModal)
    EndState = command;
  else
    TView::EndModal(command);
}

uint16_t TGroup::ExecView(TView* p) {
  // The view must already be a subview; otherwise nothing runs and the result is cmCancel.
  if (!p || IndexOf(p) == SIZE_MAX) return cmCancel;
  // Saved so that modal runs can nest: an inner run gives the outer view back its place on top.
  TView* saveTop = Framework.TopView;
  TView* saveCurrent = Current;
  // What a modal view enables or disables lasts only while it runs.
  TCommandSet saveCommands;
  GetCommands(saveCommands);
  Framework.TopView = p;
  p->SetState(sfModal, true);
  SetCurrent(p, TSelectMode::Enter);
  uint16_t result = p->Execute();
  // The run may have removed the view, so p is touched only while it is still in the list.
  if (IndexOf(p) != SIZE_MAX) p->SetState(sfModal, false);
  if (saveCurrent && saveCurrent != p && IndexOf(saveCurrent) != SIZE_MAX) {
    SetCurrent(saveCurrent, TSelectMode::Leave);
    // The view behind kept its selection, but the modal one let it go.
    if (IndexOf(p) != SIZE_MAX) p->SetState(sfSelected, false);
  }
  SetCommands(saveCommands);
  Framework.TopView = saveTop;
  return result;
}

// ---- data ------------------------------------------------------------------

size_t TGroup::DataSize() {
  size_t n = 0;
  for (auto& v : Subviews) n += v->DataSize();
  return n;
}

void TGroup::GetData(void* rec) {
  auto* p = static_cast<uint8_t*>(rec);
  // Records lie one after another without padding, in list order, so rec needs DataSize() bytes.
  // Subviews of 2 and 5 bytes are written at offsets 0 and 2, 7 bytes in all.
  for (auto& v : Subviews) {
    v->GetData(p);
    p += v->DataSize();
  }
}

void TGroup::SetData(const void* rec) {
  auto* p = static_cast<const uint8_t*>(rec);
  // Reads in the order GetData writes; reordering subviews between the two calls would hand them
  // each other's bytes.
  for (auto& v : Subviews) {
    v->SetData(p);
    p += v->DataSize();
  }
}
