/*
 * Pure date arithmetic without state: DayInCell combines the first weekday and the month's length
 * to place days in the grid.
 */
#include "app/CalendarMonth.h"

namespace {
constexpr const char* Names[12] = {"January   ", "February  ", "March     ", "April     ",
                                   "May       ", "June      ", "July      ", "August    ",
                                   "September ", "October   ", "November  ", "December  "};
constexpr int Lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool ValidMonth(int month) { return month >= 1 && month <= 12; }
}  // namespace

const char* MonthName(int month) { return ValidMonth(month) ? Names[month - 1] : "          "; }

int DaysInMonth(int month, int year) {
  if (!ValidMonth(month)) return 0;
  // Every fourth year is a leap year, the centuries too: the calendar keeps no
  // century rule, so February 1900 and 2100 have 29 days.
  return month == 2 && year % 4 == 0 ? 29 : Lengths[month - 1];
}

int FirstWeekday(int month, int year) {
  // Zeller's congruence: March is month 1, and January and February are months 11 and 12 of the
  // year before. March 2024 gives 2 + 1 + 24 + 6 + 5 - 40 = -2, raised by 7 to 5, a Friday.
  int m = month, y = year;
  if (m < 3) {
    m += 10;
    y -= 1;
  } else {
    m -= 2;
  }
  const int c = y / 100, r = y % 100, d = 1;
  int w = ((26 * m - 2) / 10 + d + r + r / 4 + c / 4 - 2 * c) % 7;
  if (w < 0) w += 7;
  return w;
}

int DayInCell(int row, int column, int month, int year) {
  // For March 2024, row 0, column 5 gives 5 + 1 - 5 = 1.
  const int day = 7 * row + column + 1 - FirstWeekday(month, year);
  return day >= 1 && day <= DaysInMonth(month, year) ? day : 0;
}

std::string DayNotesFileName(int day, int month, int year) {
  return std::to_string(day) + std::to_string(month) + std::to_string(year);
}
