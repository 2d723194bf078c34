/*
 * Shows a control's caption and passes the focus to Link on a click or hot key, while focus
 * broadcasts update Light, which Draw turns into the highlight.
 */
#include "tv/dialogs/Label.h"

#include "tv/Group.h"

namespace {
// Normal, selected, shortcut, shortcut while selected.
constexpr char kLabelPalette[] = "\x07\x08\x09\x09";
}  // namespace

TLabel::TLabel(const TRect& bounds, std::string text, TView* link)
    : TStaticText(bounds, std::move(text)), Link(link) {
  // Both phases are needed: the plain letter counts only in post-processing, when the focused view
  // has already had the key and could have taken it as text.
  Options |= ofPreProcess | ofPostProcess;
  EventMask |= evBroadcast;
}

TPalette TLabel::GetPalette() const { return TPalette(kLabelPalette, 4); }

void TLabel::Draw() {
  const uint16_t color = Light ? GetColor(0x0402) : GetColor(0x0301);
  TDrawBuffer b;
  b.MoveChar(0, ' ', static_cast<uint8_t>(color), Size.X);
  b.MoveCStr(1, Text, color);
  WriteLine(0, 0, Size.X, 1, b);
}

void TLabel::FocusLink(TEvent& event) {
  if (Link && (Link->Options & ofSelectable) && !(Link->State & sfDisabled)) Link->Focus();
  ClearEvent(event);
}

void TLabel::HandleEvent(TEvent& event) {
  TStaticText::HandleEvent(event);
  if (event.What == evMouseDown) {
    FocusLink(event);
  } else if (event.What == evKeyDown) {
    const char c = HotKey(Text);
    if (c == 0) return;
    if (event.KeyDown.KeyCode == GetAltCode(c) ||
        (Owner && Owner->Phase == TPhase::PostProcess && IsHotKeyChar(event.KeyDown.CharCode(), c)))
      FocusLink(event);
  } else if (event.What == evBroadcast && Link &&
             (event.Message.Command == cmReceivedFocus ||
              event.Message.Command == cmReleasedFocus)) {
    // Read from the link, not from the command, since the broadcast may concern another view.
    Light = (Link->State & sfFocused) != 0;
    DrawView();
  }
}
