// The date arithmetic of the calendar: month lengths, the weekday a month
// starts on, which day a cell of the month grid shows, and the name of a
// day's notes file.
#pragma once
#include <string>

// "January   " .. "December  ", each 10 characters; month 1..12.
const char* MonthName(int month);

// Every year divisible by 4 is a leap year, centuries included.
int DaysInMonth(int month, int year);

// The weekday of the first of the month, 0 = Sunday .. 6 = Saturday.
int FirstWeekday(int month, int year);

// The day shown in week row `row` (0..5), column `column` (0..6) of the
// month's grid; 0 for a blank cell.
int DayInCell(int row, int column, int month, int year);

// Day, month and year as decimal numbers run together: "532024" for
// 5 March 2024. Relative, so the file lies in the current directory.
std::string DayNotesFileName(int day, int month, int year);
