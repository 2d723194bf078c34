// TLabel: the caption of a control; its hot key focuses the linked control,
// and it is shown highlighted while that control has the focus.
#pragma once
#include "tv/dialogs/StaticText.h"

class TLabel : public TStaticText {
 public:
  TLabel(const TRect& bounds, std::string text, TView* link);
  void Draw() override;
  TPalette GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  uint32_t StreamType() const override { return 13; }
  void Store(TStream& s) const override;
  void LoadLabel(TStream& s);

  TView* Link;  // a peer in the same dialog, not owned
  bool Light = false;

 private:
  void FocusLink(TEvent& event);
};
