#include "tv/dialogs/Button.h"

#include "tv/Group.h"

namespace {
// Normal, default, selected, disabled, the three shortcut colours, shadow.
constexpr char kButtonPalette[] = "\x0A\x0B\x0C\x0D\x0E\x0E\x0E\x0F";
constexpr uint8_t kShadowTop = 0xDC;     // lower half block
constexpr uint8_t kShadowSide = 0xDB;    // full block
constexpr uint8_t kShadowBottom = 0xDF;  // upper half block
}  // namespace

TButton::TButton(const TRect& bounds, std::string title, uint16_t command, uint8_t flags)
    : TView(bounds),
      Title(std::move(title)),
      Command(command),
      Flags(flags),
      AmDefault((flags & bfDefault) != 0) {
  // Pre- and post-processing let the button see keys while another view has the focus; its hot key
  // depends on that.
  Options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
  EventMask |= evBroadcast;
  // Sets only the starting state; cmCommandSetChanged keeps it in step later.
  if (!CommandEnabled(command)) State |= sfDisabled;
}

TPalette TButton::GetPalette() const { return TPalette(kButtonPalette, 8); }

void TButton::Draw() { DrawState(Down); }

void TButton::DrawState(bool down) {
  uint16_t color;
  if (State & sfDisabled)
    color = GetColor(0x0404);
  else if ((State & sfActive) && (State & sfSelected))
    color = GetColor(0x0703);
  else if ((State & sfActive) && AmDefault)
    color = GetColor(0x0602);
  else
    color = GetColor(0x0501);
  const uint8_t shadow = static_cast<uint8_t>(GetColor(8));
  const int s = Size.X - 1;  // the face is s cells wide, the shadow beside it
  const int titleRow = Size.Y / 2 - 1;
  TDrawBuffer b;
  for (int y = 0; y + 1 < Size.Y; ++y) {
    b.MoveChar(0, ' ', shadow, Size.X);
    int face = down ? 1 : 0;
    b.MoveChar(face, ' ', static_cast<uint8_t>(color), s);
    if (!down) b.MoveChar(s, y == 0 ? kShadowTop : kShadowSide, shadow, 1);
    if (y == titleRow && !Title.empty()) {
      int len = CStrLen(Title);
      int l = (Flags & bfLeftJust) ? 1 : (s - len) / 2;
      if (l < 1 && s > len) l = 1;
      if (l < 0) l = 0;
      const int end = b.MoveCStr(face + l, Title, color) + face + l;
      for (int i = face + l; i < end && i < TDrawBuffer::MaxWidth; ++i)
        b[i].StandIns = TitleStandIns;
    }
    WriteLine(0, y, Size.X, 1, b);
  }
  if (Size.Y > 0) {
    b.MoveChar(0, ' ', shadow, Size.X);
    if (!down) b.MoveChar(1, kShadowBottom, shadow, s);
    WriteLine(0, Size.Y - 1, Size.X, 1, b);
  }
}

void TButton::HandleEvent(TEvent& event) {
  // The face answers the mouse; the shadow row and column do not.
  const TRect face(0, 0, Size.X - 1, Size.Y - 1);
  if (event.What == evMouseDown &&
      ((State & sfDisabled) || !face.Contains(MakeLocal(event.Mouse.Where)))) {
    ClearEvent(event);
    return;
  }
  // A click selects a button only when it asks for it, so that clicking
  // OK does not first move the focus away from a field that must validate.
  if (event.What != evMouseDown || (Flags & bfGrabFocus)) TView::HandleEvent(event);

  switch (event.What) {
    case evMouseDown: {
      bool down = false;
      do {
        bool inside = face.Contains(MakeLocal(event.Mouse.Where));
        if (inside != down) {
          down = inside;
          Down = down;
          DrawView();
        }
      } while (MouseEvent(event, evMouseMove));
      if (Down) {
        Down = false;
        DrawView();
        Press();
      }
      ClearEvent(event);
      break;
    }
    case evKeyDown: {
      if (State & sfDisabled) break;
      const char c = HotKey(Title);
      const uint16_t key = event.KeyDown.KeyCode;
      const bool alt = c != 0 && key == GetAltCode(c);
      const bool plain = c != 0 && Owner && Owner->Phase == TPhase::PostProcess &&
                         IsHotKeyChar(event.KeyDown.CharCode(), c);
      const bool space = (State & sfFocused) && key == kbSpace;
      if (alt || plain || space) {
        Press();
        ClearEvent(event);
      }
      break;
    }
    case evBroadcast:
      switch (event.Message.Command) {
        case cmDefault:
          if (AmDefault && !(State & sfDisabled)) {
            Press();
            ClearEvent(event);
          }
          break;
        case cmGrabDefault:
        case cmReleaseDefault:
          if (Flags & bfDefault) {
            AmDefault = event.Message.Command == cmReleaseDefault;
            DrawView();
          }
          break;
        case cmCommandSetChanged: {
          bool enabled = CommandEnabled(Command);
          if (enabled == ((State & sfDisabled) != 0)) {
            SetState(sfDisabled, !enabled);
            DrawView();
          }
          break;
        }
      }
      break;
  }
}

void TButton::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  if (state & (sfSelected | sfActive | sfDisabled)) DrawView();
  if (state & sfFocused) MakeDefault(enable);
}

void TButton::MakeDefault(bool enable) {
  if (Flags & bfDefault) return;
  if (Owner) Message(Owner, evBroadcast, enable ? cmGrabDefault : cmReleaseDefault, this);
  AmDefault = enable;
  DrawView();
}

void TButton::Press() {
  if (State & sfDisabled) return;
  // What was typed into a dialog that is then cancelled is not remembered.
  if (Owner && Command != cmCancel) Message(Owner, evBroadcast, cmRecordHistory, nullptr);
  if (Flags & bfBroadcast) {
    // Message reaches the owner's views at once, whereas PutEvent leaves the command to be fetched
    // as a later event.
    if (Owner) Message(Owner, evBroadcast, Command, this);
  } else {
    PutEvent(TEvent::Command(Command, this));
  }
}
