// TMonthWindow: the small cyan "Calendar" window that holds one TMonthView.
// It can only be closed, and is stored as a plain window.
#pragma once
#include "tv/Window.h"

class TMonthView;

class TMonthWindow : public TWindow {
 public:
  // At `bounds` of the desktop, with a month view filling its interior.
  explicit TMonthWindow(const TRect& bounds);
  explicit TMonthWindow(TStream& s);
  uint32_t StreamType() const override { return 10021; }
};

// The window's place on the desktop, and the notes window's beside it.
inline TRect CalendarBounds() { return TRect(0, 0, 22, 10); }
inline TRect DayNotesBounds() { return TRect(22, 0, 80, 23); }

// Registers TMonthView (10020) and TMonthWindow (10021).
void RegisterCalendarTypes();
