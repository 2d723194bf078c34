/*
 * Shows one month as a grid and lets mouse and keys page through the months or pick a day. Year
 * and Month say what is shown, while CurYear, CurMonth and CurDay hold today's date for the
 * highlight. A right click stores the marked day in AppState, which all calendar windows share,
 * and then sends cmDayNotes. Only the shown month goes to the stream; today is taken from the
 * clock again on loading.
 */
#include "app/CalendarView.h"

#include <cstdio>

#include "app/AppState.h"
#include "app/CalendarMonth.h"
#include "app/Commands.h"
#include "sys/LocalTime.h"
#include "tv/Program.h"
#include "tv/objects/Stream.h"

namespace {
// Colours of the owning window's palette.
constexpr uint8_t NormalColor = 6, TodayColor = 7, MarkedColor = 5;
constexpr uint8_t UpArrow = 30, DownArrow = 31;
// These must match the header text in Draw: 10 characters of month name, 4 of year and a space put
// the first arrow in column 15 and the second in column 18.
constexpr TPoint NextArrowAt{15, 0}, PreviousArrowAt{18, 0};
// Six rows are needed when a 31-day month starts on a Saturday: 6 blanks and 31 days take 37
// cells.
constexpr int FirstWeekRow = 2, WeekRows = 6;
}  // namespace

TMonthView::TMonthView(const TRect& bounds) : TView(bounds) {
  Options |= ofSelectable;
  // Lets a button held down on an arrow keep turning the months.
  EventMask |= evMouseAuto;
  TakeToday();
  Year = CurYear;
  Month = CurMonth;
}

TMonthView::TMonthView(TStream& s) : TView(TRect()) {
  LoadView(s);
  const int32_t year = s.ReadInt32(), month = s.ReadInt32();
  // Out-of-range values mark the stream as failed, and the view then falls back to the current
  // month.
  if (s.Ok() && (month < 1 || month > 12 || year < FirstYear || year > LastYear))
    s.Error(stReadError);
  TakeToday();
  Year = s.Ok() ? year : CurYear;
  Month = s.Ok() ? month : CurMonth;
}

void TMonthView::Store(TStream& s) const {
  TView::Store(s);
  s.WriteInt32(Year);
  s.WriteInt32(Month);
}

void TMonthView::TakeToday() {
  const sys::TDateTime now = sys::LocalDateTime();
  CurYear = now.Year;
  CurMonth = now.Month;
  CurDay = now.Day;
}

void TMonthView::Draw() {
  const uint8_t normal = MapColor(NormalColor), today = MapColor(TodayColor),
                marked = MapColor(MarkedColor);
  Days = DaysInMonth(Month, Year);
  TDrawBuffer b;
  char text[32];
  std::snprintf(text, sizeof text, "%s%4d %c  %c", MonthName(Month), static_cast<int>(Year),
                UpArrow, DownArrow);
  b.MoveChar(0, ' ', normal, Size.X);
  b.MoveStr(0, text, normal);
  WriteLine(0, 0, Size.X, 1, b);

  b.MoveChar(0, ' ', normal, Size.X);
  b.MoveStr(0, "Su Mo Tu We Th Fr Sa", normal);
  WriteLine(0, 1, Size.X, 1, b);

  for (int row = 0; row < WeekRows; ++row) {
    b.MoveChar(0, ' ', normal, Size.X);
    for (int column = 0; column < 7; ++column) {
      const int day = DayInCell(row, column, Month, Year);
      if (day == 0) continue;
      uint8_t color = normal;
      // Today's colour wins when today is also the marked day.
      if (Year == CurYear && Month == CurMonth && day == CurDay)
        color = today;
      else if (Year == AppState.MarkedYear && Month == AppState.MarkedMonth &&
               day == AppState.MarkedDay)
        color = marked;
      std::snprintf(text, sizeof text, "%2d", day);
      // A cell is three columns wide: two for the day, one as a gap.
      b.MoveStr(3 * column, text, color);
    }
    WriteLine(0, FirstWeekRow + row, Size.X, 1, b);
  }
}

void TMonthView::NextMonth() {
  // Stops at December of LastYear, so paging cannot reach a month that the stream constructor
  // would refuse.
  if (Month == 12 && Year >= LastYear) return;
  if (++Month > 12) {
    Month = 1;
    ++Year;
  }
  DrawView();
}

void TMonthView::PreviousMonth() {
  if (Month == 1 && Year <= FirstYear) return;
  if (--Month < 1) {
    Month = 12;
    --Year;
  }
  DrawView();
}

void TMonthView::MarkDay(TPoint where) {
  // Column remainder 2 is the gap between two days and belongs to neither. For example, X = 16 is
  // cell 5, while X = 17 is ignored.
  if (where.Y < FirstWeekRow || where.Y >= FirstWeekRow + WeekRows || where.X < 0 ||
      where.X >= 21 || where.X % 3 == 2)
    return;
  const int day = DayInCell(where.Y - FirstWeekRow, where.X / 3, Month, Year);
  // A blank cell stores day 0, which means no mark. The mark is set before the command goes out,
  // so a handler reading AppState finds the day just clicked.
  AppState.MarkedDay = static_cast<uint16_t>(day);
  AppState.MarkedMonth = static_cast<uint16_t>(Month);
  AppState.MarkedYear = static_cast<uint16_t>(Year);
  if (day == 0) return;
  DrawView();
  if (Application) Message(Application, evCommand, cmDayNotes, this);
}

void TMonthView::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  // The first click on a calendar only selects it.
  if (!GetState(sfSelected)) return;
  if (event.What & (evMouseDown | evMouseAuto)) {
    const TPoint where = MakeLocal(event.Mouse.Where);
    // Tests for evMouseDown because the repeated events of a held button would send cmDayNotes
    // again and again.
    if (event.What == evMouseDown && (event.Mouse.Buttons & mbRightButton)) MarkDay(where);
    if (where == NextArrowAt)
      NextMonth();
    else if (where == PreviousArrowAt)
      PreviousMonth();
    // Cleared wherever the click fell, whereas keys with no meaning here return uncleared and stay
    // available to others.
    ClearEvent(event);
  } else if (event.What == evKeyDown) {
    const uint16_t key = event.KeyDown.KeyCode;
    const char c = static_cast<char>(event.KeyDown.CharCode());
    if (c == '+' || key == kbDown)
      NextMonth();
    else if (c == '-' || key == kbUp)
      PreviousMonth();
    else
      return;
    ClearEvent(event);
  }
}

std::vector<std::pair<std::string, std::string>> CalendarKeyHelp() {
  return {
      {"+, Down", "the next month"},
      {"-, Up", "the month before"},
      {"Right click", "on a day: that day's notes"},
  };
}
