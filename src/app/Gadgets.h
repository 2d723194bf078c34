// The two gadgets of the application's top and bottom rows: a clock and the
// amount of free memory. Neither belongs to the desktop; the idle routine
// keeps them current.
#pragma once
#include <cstdint>
#include <string>

#include "sys/LocalTime.h"
#include "tv/View.h"

// TTimeView: the time of day as hh:mm:ss in the menu-bar row.
class TTimeView : public TView {
 public:
  struct TClockTime {
    int32_t Year, Month, Day, Hour, Minute, Second;
  };

  explicit TTimeView(const TRect& bounds);
  void Draw() override;
  // Redraws when the time differs from the one shown by at least Refresh
  // seconds (or by its minute or hour, after a pause of a whole minute).
  void Update();
  void Update(const sys::TDateTime& now);

  uint8_t Refresh = 1;
  // Every byte 255 at creation, so that the first update always draws.
  TClockTime LastTime{-1, -1, -1, -1, -1, -1};
  std::string TimeStr;
};

// "09:05:00": hours, minutes and seconds with leading zeros.
std::string FormatClock(int hour, int minute, int second);

// TFreeMemView: the memory still available, in bytes, in the status-line row.
class TFreeMemView : public TView {
 public:
  explicit TFreeMemView(const TRect& bounds);
  void Draw() override;
  // Redraws when the free memory changed since it was last shown (as far
  // as its text shows it).
  void Update();
  void Update(uint64_t freeMemory);

  uint64_t OldMem = 0;
};

// The amount as a decimal number right-aligned in `width` columns. Today's
// machines have more bytes than nine columns hold, so a number that does not
// fit is shown in kilobytes ("K"), megabytes ("M") and so on instead of cut.
std::string FormatFreeMemory(uint64_t bytes, int width);
