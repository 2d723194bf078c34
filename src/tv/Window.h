// TWindow: a framed group that can be moved, resized, zoomed and closed.
#pragma once
#include <string>

#include "tv/Group.h"

class TFrame;
class TScrollBar;

// Window flags.
constexpr uint8_t wfMove = 0x01;
constexpr uint8_t wfGrow = 0x02;
constexpr uint8_t wfClose = 0x04;
constexpr uint8_t wfZoom = 0x08;

constexpr int16_t wnNoNumber = 0;

// Window palettes (the application palette's groups of eight).
enum TWindowPaletteKind : uint8_t { wpBlueWindow = 0, wpCyanWindow = 1, wpGrayWindow = 2 };

// Scroll bar options for StandardScrollBar.
constexpr uint16_t sbHorizontal = 0x0000;
constexpr uint16_t sbVertical = 0x0001;
constexpr uint16_t sbHandleKeyboard = 0x0002;

class TWindow : public TGroup {
 public:
  TWindow(const TRect& bounds, std::string title, int16_t number);
  void HandleEvent(TEvent& event) override;
  void SetState(uint16_t state, bool enable) override;
  TPalette GetPalette() const override;
  void SizeLimits(TPoint& min, TPoint& max) override;
  void CalcBounds(TRect& bounds, TPoint delta) override;
  virtual const std::string& GetTitle(int16_t maxSize) const;
  virtual void Close();
  virtual void Zoom();
  virtual std::unique_ptr<TFrame> InitFrame(const TRect& bounds);
  // Makes a scroll bar along the right or bottom edge and inserts it.
  TScrollBar* StandardScrollBar(uint16_t options);
  uint32_t StreamType() const override { return 3; }
  void Store(TStream& s) const override;
  void LoadWindow(TStream& s);

  uint8_t Flags = wfMove | wfGrow | wfClose | wfZoom;
  TRect ZoomRect;
  int16_t Number;
  uint8_t Palette = wpBlueWindow;
  TFrame* Frame = nullptr;
  std::string Title;
};
