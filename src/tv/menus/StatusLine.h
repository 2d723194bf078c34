// TStatusLine: the bottom row of the application with its status keys.
//
// The program hands it key-down and mouse-down events before any other view,
// so a status key works everywhere. Items without text are not drawn but
// their keys work; an item whose command is disabled is dimmed and dead.
#pragma once
#include <string>
#include <vector>

#include "tv/View.h"

struct TStatusItem {
  std::string Text;  // "~F2~ Save", or empty for a key that is not shown
  uint16_t KeyCode = kbNoKey;
  uint16_t Command = 0;
};

// The items shown while the help context lies in Min..Max.
struct TStatusDef {
  uint16_t Min = 0;
  uint16_t Max = 0xFFFF;
  std::vector<TStatusItem> Items;
};

class TStatusLine : public TView {
 public:
  TStatusLine(const TRect& bounds, std::vector<TStatusDef> defs);

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  TPalette GetPalette() const override;  // the menu entries of the application
  // The items of the current help context (the focused chain's innermost one).
  const std::vector<TStatusItem>& Items() const;
  // The drawn item at a screen point, nullptr when none.
  const TStatusItem* ItemAt(TPoint where) const;

  std::vector<TStatusDef> Defs;

 private:
  const TStatusItem* Selected = nullptr;  // pressed with the mouse
};
