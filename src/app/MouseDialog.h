// TMouseDialog: "Mouse options", the double-click speed and the swapped
// buttons. Moving its scroll bar changes the program's double-click delay at
// once, so the test line beside it tries the new speed.
#pragma once
#include <cstdint>

#include "tv/dialogs/Dialog.h"
#include "tv/dialogs/StaticText.h"

class TScrollBar;

// A line of text that changes its colour at each double click on it.
class TClickTester : public TStaticText {
 public:
  TClickTester(const TRect& bounds, std::string text);
  void Draw() override;
  TPalette GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  uint32_t StreamType() const override { return 0; }

  bool Clicked = false;
};

class TMouseDialog : public TDialog {
 public:
  TMouseDialog();
  void HandleEvent(TEvent& event) override;
  uint32_t StreamType() const override { return 0; }

  TScrollBar* DelayBar = nullptr;
};

// The dialog's data record: the reverse-buttons check box.
struct TMouseOptionsRecord {
  uint32_t Reverse = 0;
};
