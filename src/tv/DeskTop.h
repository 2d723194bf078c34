// TDeskTop: the group of windows between the menu bar and the status line.
#pragma once
#include "tv/Group.h"

class TBackground;

class TDeskTop : public TGroup {
 public:
  explicit TDeskTop(const TRect& bounds);
  void HandleEvent(TEvent& event) override;
  void Tile(const TRect& area);
  void Cascade(const TRect& area);
  // Whether a tile or cascade has a window to place.
  bool CanTile() const;
  TBackground* Background = nullptr;
};
