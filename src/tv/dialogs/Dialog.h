// TDialog: a window for controls, run modally as a rule. Esc and the close
// box end it with cmCancel; Enter lets the default button act; cmOK, cmCancel,
// cmYes and cmNo end the modal run when the dialog's controls agree (Valid).
#pragma once
#include <string>

#include "tv/Window.h"

// Dialog palettes: the application palette's groups of 32 (gray is the usual).
enum TDialogPaletteKind : uint8_t { dpBlueDialog = 0, dpCyanDialog = 1, dpGrayDialog = 2 };

class TDialog : public TWindow {
 public:
  TDialog(const TRect& bounds, std::string title);
  TPalette GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  bool Valid(uint16_t command) override;
  uint32_t StreamType() const override { return 10; }

 private:
  // Pasted text (keys marked kbInsState) is taken by an input line only, and only
  // its first line: pasted line breaks, tabs and letters never press buttons,
  // move the focus or answer a question.
  bool FilterPaste(TEvent& event);
  bool PasteLineEnded = false;
};
