#include "tv/dialogs/Dialog.h"

#include "tv/dialogs/InputLine.h"

namespace {
// Dialog entries 1..32 map to the application's 32..63 (gray), 64..95
// (blue) or 96..127 (cyan).
constexpr char kGrayDialog[] =
    "\x20\x21\x22\x23\x24\x25\x26\x27\x28\x29\x2A\x2B\x2C\x2D\x2E\x2F"
    "\x30\x31\x32\x33\x34\x35\x36\x37\x38\x39\x3A\x3B\x3C\x3D\x3E\x3F";
constexpr char kBlueDialog[] =
    "\x40\x41\x42\x43\x44\x45\x46\x47\x48\x49\x4A\x4B\x4C\x4D\x4E\x4F"
    "\x50\x51\x52\x53\x54\x55\x56\x57\x58\x59\x5A\x5B\x5C\x5D\x5E\x5F";
constexpr char kCyanDialog[] =
    "\x60\x61\x62\x63\x64\x65\x66\x67\x68\x69\x6A\x6B\x6C\x6D\x6E\x6F"
    "\x70\x71\x72\x73\x74\x75\x76\x77\x78\x79\x7A\x7B\x7C\x7D\x7E\x7F";
}  // namespace

TDialog::TDialog(const TRect& bounds, std::string title)
    : TWindow(bounds, std::move(title), wnNoNumber) {
  GrowMode = 0;
  Flags = wfMove | wfClose;
  Palette = dpGrayDialog;
}

TPalette TDialog::GetPalette() const {
  switch (Palette) {
    case dpBlueDialog:
      return TPalette(kBlueDialog, 32);
    case dpCyanDialog:
      return TPalette(kCyanDialog, 32);
    default:
      return TPalette(kGrayDialog, 32);
  }
}

bool TDialog::FilterPaste(TEvent& event) {
  if (event.What != evKeyDown || !(event.KeyDown.ControlKeyState & kbInsState)) {
    if (event.What & (evKeyDown | evMouseDown)) PasteLineEnded = false;
    return false;
  }
  if (PasteLineEnded || !dynamic_cast<TInputLine*>(Current)) {
    ClearEvent(event);
    return true;
  }
  if (event.KeyDown.KeyCode == kbEnter) {
    PasteLineEnded = true;
    ClearEvent(event);
    return true;
  }
  if (event.KeyDown.KeyCode == kbTab) event.KeyDown.KeyCode = ' ';
  return false;
}

void TDialog::HandleEvent(TEvent& event) {
  if (FilterPaste(event)) return;
  // The window turns the close box of a modal dialog into cmCancel and
  // moves the focus with Tab and Shift-Tab.
  TWindow::HandleEvent(event);
  switch (event.What) {
    case evKeyDown:
      switch (event.KeyDown.KeyCode) {
        case kbEsc:
          ClearEvent(event);
          PutEvent(TEvent::Command(cmCancel, this));
          break;
        case kbEnter:
          ClearEvent(event);
          Message(this, evBroadcast, cmDefault, nullptr);
          break;
      }
      break;
    case evCommand:
      switch (event.Message.Command) {
        case cmOK:
        case cmCancel:
        case cmYes:
        case cmNo:
          // The modal loop asks Valid before it lets the dialog go.
          if (GetState(sfModal)) {
            EndModal(event.Message.Command);
            ClearEvent(event);
          }
          break;
      }
      break;
  }
}

bool TDialog::Valid(uint16_t command) {
  // Cancelling never asks the controls: a half-filled field must not trap the user.
  if (command == cmCancel) return true;
  return TWindow::Valid(command);
}
