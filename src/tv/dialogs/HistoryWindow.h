// THistoryWindow: the drop-down window of a THistory, holding its list.
#pragma once
#include <string>
#include <vector>

#include "tv/Window.h"

class THistoryViewer;

class THistoryWindow : public TWindow {
 public:
  THistoryWindow(const TRect& bounds, uint32_t historyId);
  // A window on a list of its own rather than a history list.
  THistoryWindow(const TRect& bounds, std::vector<std::string> entries);
  TPalette GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  // The focused entry (empty when the list is empty).
  std::string GetSelection();

  THistoryViewer* Viewer = nullptr;

 private:
  // The close flag and both scroll bars; the bounds for the list.
  TRect SetUpFrame(TScrollBar*& h, TScrollBar*& v);
};
