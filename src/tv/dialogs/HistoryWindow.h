// THistoryWindow: the drop-down window of a THistory, holding its list.
#pragma once
#include "tv/Window.h"

class THistoryViewer;

class THistoryWindow : public TWindow {
 public:
  THistoryWindow(const TRect& bounds, uint32_t historyId);
  TPalette GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  // The focused entry (empty when the list is empty).
  std::string GetSelection();

  THistoryViewer* Viewer = nullptr;
};
