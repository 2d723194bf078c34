// The Help window (F1): the program's keys, read-only and scrolling. It is
// not part of the desktop file: it shows what this program binds, which a
// saved copy could not.
#pragma once
#include <string>
#include <vector>

#include "tv/Window.h"

class TScrollBar;

// The lines, drawn from the scroll bar's value on.
class THelpView : public TView {
 public:
  THelpView(const TRect& bounds, TScrollBar* bar, std::vector<std::string> lines);
  void Draw() override;
  void HandleEvent(TEvent& event) override;
  void ChangeBounds(const TRect& bounds) override;
  uint32_t StreamType() const override { return 0; }

  // The first line shown.
  int Top() const;

  const std::vector<std::string> Lines;

 private:
  void SetLimits();
  TScrollBar* Bar;
};

class THelpWindow : public TWindow {
 public:
  THelpWindow(const TRect& bounds, std::vector<std::string> lines);
  void HandleEvent(TEvent& event) override;
  uint32_t StreamType() const override { return 0; }

  THelpView* View = nullptr;
};

// cmHelpWindow: the Help window over the desktop, generated now from the menu
// bar, the status line and the editor's key maps; an open one comes to the front.
void HelpCommand();
