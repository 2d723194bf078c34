// The local date and time, for the clock and the calendar.
#pragma once

namespace sys {

struct TDateTime {
  int Year = 1970;
  int Month = 1;      // 1..12
  int Day = 1;        // 1..31
  int DayOfWeek = 4;  // 0 Sunday .. 6 Saturday
  int Hour = 0;       // 0..23
  int Minute = 0;
  int Second = 0;  // 0..60 (a leap second)
};

// Now, in the local time zone.
TDateTime LocalDateTime();
// Milliseconds of the wall clock since the epoch; its seconds turn together
// with LocalDateTime's.
long long WallClockMs();

}  // namespace sys
