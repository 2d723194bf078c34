// Records of the framework's views. Integers are little-endian.
//   view:   origin x, y; size x, y; cursor x, y (int32 each); grow mode,
//           drag mode (u8); help context, state (without the transient bits
//           sfActive, sfSelected, sfFocused, sfExposed, sfDragging, sfModal),
//           options, event mask (u16). 34 bytes.
//   group:  the view record; the subview count (int32); each subview
//           through Put (type id and record), back to front; the index of
//           the current subview or -1.
//   window: the group record; flags (u8); zoom rect (4 x int32); number
//           (int16 as u16); palette (u8); title (string); the frame's index
//           or -1.
//   peer-view reference: the peer's index among the subviews of the group
//           being stored (int32), -1 for none; it loads back once the whole
//           group has been read, so a view may refer to one stored after it.
//   subview reference: the same index, written after the group's own record
//           and resolved at once.
// Loading checks every number: coordinates outside +-32767, a negative size,
// a count larger than what remains, a stored empty subview and an index
// outside the subviews set the stream's error.
#include "tv/ViewStream.h"

#include "tv/Background.h"
#include "tv/Frame.h"
#include "tv/Group.h"
#include "tv/ScrollBar.h"
#include "tv/Window.h"
#include "tv/objects/TypeRegistry.h"

namespace {
constexpr uint16_t TransientState =
    sfActive | sfSelected | sfFocused | sfExposed | sfDragging | sfModal;
constexpr int32_t MaxCoordinate = 1 << 15;
constexpr int32_t MaxSubviews = 1 << 16;

bool Plausible(TPoint p) {
  return p.X > -MaxCoordinate && p.X < MaxCoordinate && p.Y > -MaxCoordinate && p.Y < MaxCoordinate;
}

TPoint ReadPoint(TStream& s) {
  TPoint p;
  p.X = s.ReadInt32();
  p.Y = s.ReadInt32();
  return p;
}

void WritePoint(TStream& s, TPoint p) {
  s.WriteInt32(p.X);
  s.WriteInt32(p.Y);
}
}  // namespace

void PutPeerViewPtr(TStream& s, const TView* peer) { s.WriteInt32(s.IndexInOwner(peer)); }

void TView::Store(TStream& s) const {
  WritePoint(s, Origin);
  WritePoint(s, Size);
  WritePoint(s, Cursor);
  s.Write8(GrowMode);
  s.Write8(DragMode);
  s.Write16(HelpCtx);
  s.Write16(static_cast<uint16_t>(State & ~TransientState));
  s.Write16(Options);
  s.Write16(EventMask);
}

void TView::LoadView(TStream& s) {
  TPoint origin = ReadPoint(s), size = ReadPoint(s), cursor = ReadPoint(s);
  GrowMode = s.Read8();
  DragMode = s.Read8();
  HelpCtx = s.Read16();
  uint16_t state = s.Read16();
  Options = s.Read16();
  EventMask = s.Read16();
  if (!Plausible(origin) || !Plausible(size) || size.X < 0 || size.Y < 0 || !Plausible(cursor)) {
    s.Error(stReadError);
    return;
  }
  Origin = origin;
  Size = size;
  Cursor = cursor;
  State = static_cast<uint16_t>(state & ~TransientState);
}

void TGroup::Store(TStream& s) const {
  TView::Store(s);
  s.BeginStoreContext([this](const TObject* part) -> int32_t {
    size_t i = IndexOf(dynamic_cast<const TView*>(part));
    return i == SIZE_MAX ? NoIndex : static_cast<int32_t>(i);
  });
  s.WriteInt32(static_cast<int32_t>(Subviews.size()));
  for (const auto& v : Subviews) s.Put(v.get());
  s.EndStoreContext();
  size_t cur = Current ? IndexOf(Current) : SIZE_MAX;
  s.WriteInt32(cur == SIZE_MAX ? NoIndex : static_cast<int32_t>(cur));
}

void TGroup::LoadGroup(TStream& s) {
  LoadView(s);
  int32_t count = s.ReadInt32();
  // Every subview takes at least its type id.
  if (count < 0 || count > MaxSubviews || !s.CheckRemaining(static_cast<uint64_t>(count) * 4)) {
    s.Error(stReadError, count);
    return;
  }
  s.BeginLoadContext();
  std::vector<TObject*> parts;
  std::vector<std::unique_ptr<TView>> loaded;
  for (int32_t i = 0; i < count && s.Ok(); ++i) {
    std::unique_ptr<TView> v = s.Get<TView>();
    if (!v) {
      s.Error(stReadError, i);  // an empty entry would shift every index behind it
      break;
    }
    parts.push_back(v.get());
    loaded.push_back(std::move(v));
  }
  // The views stay alive until their peers are resolved, also on an error.
  s.EndLoadContext(parts);
  int32_t current = s.ReadInt32();
  if (!s.Ok()) return;
  if (current != NoIndex && (current < 0 || current >= count)) {
    s.Error(stReadError, current);
    return;
  }
  // Taken over as stored: no centring, no selection on the way.
  for (auto& v : loaded) {
    v->Owner = this;
    Subviews.push_back(std::move(v));
  }
  FocusHearerCame();
  if (current != NoIndex) SetCurrent(Subviews[static_cast<size_t>(current)].get());
}

void PutSubViewPtr(TStream& s, const TGroup& group, const TView* sub) {
  size_t i = sub ? group.IndexOf(sub) : SIZE_MAX;
  s.WriteInt32(i == SIZE_MAX ? NoIndex : static_cast<int32_t>(i));
}

TView* GetSubViewPtr(TStream& s, const TGroup& group) {
  int32_t i = s.ReadInt32();
  if (!s.Ok() || i == NoIndex) return nullptr;
  if (i < 0 || static_cast<size_t>(i) >= group.Count()) {
    s.Error(stReadError, i);
    return nullptr;
  }
  return group.At(static_cast<size_t>(i));
}

void TWindow::Store(TStream& s) const {
  TGroup::Store(s);
  s.Write8(Flags);
  WritePoint(s, ZoomRect.A);
  WritePoint(s, ZoomRect.B);
  s.Write16(static_cast<uint16_t>(Number));
  s.Write8(Palette);
  s.WriteStr(Title.size() > 255 ? Title.substr(0, 255) : Title);
  PutSubViewPtr(s, *this, Frame);
}

void TWindow::LoadWindow(TStream& s) {
  // The constructor made a frame; the stored subviews bring their own.
  if (Frame) {
    Remove(Frame);
    Frame = nullptr;
  }
  LoadGroup(s);
  Flags = s.Read8();
  ZoomRect.A = ReadPoint(s);
  ZoomRect.B = ReadPoint(s);
  Number = static_cast<int16_t>(s.Read16());
  Palette = s.Read8();
  Title = s.ReadStr();
  Frame = GetSubViewPtr<TFrame>(s, *this);
  if (!Plausible(ZoomRect.A) || !Plausible(ZoomRect.B)) {
    s.Error(stReadError);
    ZoomRect = GetBounds();
  }
  if (Palette > wpGrayWindow) Palette = wpBlueWindow;
}

void RegisterViewTypes() {
  RegisterViewType<TView>(
      1, [] { return std::make_unique<TView>(TRect()); },
      [](TView& v, TStream& s) { v.LoadView(s); });
  RegisterViewType<TFrame>(
      2, [] { return std::make_unique<TFrame>(TRect()); },
      [](TFrame& v, TStream& s) { v.LoadView(s); });
  RegisterViewType<TWindow>(
      3, [] { return std::make_unique<TWindow>(TRect(0, 0, 16, 6), "", 0); },
      [](TWindow& v, TStream& s) { v.LoadWindow(s); });
  RegisterViewType<TScrollBar>(
      4, [] { return std::make_unique<TScrollBar>(TRect(0, 0, 1, 3)); },
      [](TScrollBar& v, TStream& s) {
        v.LoadView(s);
        v.LoadScrollBar(s);
      });
  RegisterViewType<TGroup>(
      5, [] { return std::make_unique<TGroup>(TRect()); },
      [](TGroup& v, TStream& s) { v.LoadGroup(s); });
  RegisterViewType<TBackground>(
      6, [] { return std::make_unique<TBackground>(TRect(), uint8_t{0xB0}); },
      [](TBackground& v, TStream& s) {
        v.LoadView(s);
        v.Pattern = s.Read8();
      });
}
