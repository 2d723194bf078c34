// TButton: a labelled push button that sends its command when pressed.
#pragma once
#include <string>

#include "tv/View.h"

constexpr uint8_t bfNormal = 0x00;
constexpr uint8_t bfDefault = 0x01;    // the button Enter presses
constexpr uint8_t bfLeftJust = 0x02;   // title at the left instead of centred
constexpr uint8_t bfBroadcast = 0x04;  // press sends a broadcast to the owner, not a command
constexpr uint8_t bfGrabFocus = 0x08;  // a click also focuses the button

class TButton : public TView {
 public:
  // The title may mark its hot key with "~"; the last row is the shadow.
  TButton(const TRect& bounds, std::string title, uint16_t command, uint8_t flags);
  void Draw() override;
  TPalette GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  void SetState(uint16_t state, bool enable) override;
  // Sends the command (or broadcast); does nothing while disabled.
  virtual void Press();
  // Takes or gives back the default role while a non-default button has the focus.
  void MakeDefault(bool enable);
  uint32_t StreamType() const override { return 11; }
  void Store(TStream& s) const override;
  void LoadButton(TStream& s);

  std::string Title;
  uint16_t Command;
  uint8_t Flags;
  bool AmDefault;
  // The code page (a TCodePage) whose stand-ins the title shows as their characters;
  // 0 for code page 866 itself. Not stored: its owner sets it.
  uint8_t TitleStandIns = 0;

 private:
  void DrawState(bool down);
  bool Down = false;  // drawn pressed while the mouse holds it
};
