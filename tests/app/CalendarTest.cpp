// The calendar: month arithmetic, the drawn month, turning months, marking a
// day with the right button, the stored form and the day-notes window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/AppState.h"
#include "app/CalendarMonth.h"
#include "app/CalendarView.h"
#include "app/CalendarWindow.h"
#include "app/Commands.h"
#include "app/Utilities.h"
#include "editor/TextEditWindow.h"
#include "support/HeadlessApp.h"
#include "sys/LocalTime.h"
#include "sys/TempDir.h"
#include "tv/ViewStream.h"
#include "tv/objects/MemoryStream.h"

namespace {

// Cells from..from+count of a row of UTF-8 text.
std::string Cells(const std::string& row, size_t from, size_t count) {
  // Both ends start at the end of the row, so a range beyond the text gives an empty string and
  // one that runs past it gives what is there.
  size_t cell = 0, begin = row.size(), end = row.size();
  for (size_t i = 0; i <= row.size(); ++i) {
    // Continuation bytes belong to the cell already counted: the three bytes of an arrow or a
    // frame character make one cell.
    if (i < row.size() && (static_cast<unsigned char>(row[i]) & 0xC0) == 0x80) continue;
    if (cell == from) begin = i;
    if (cell == from + count) {
      end = i;
      break;
    }
    ++cell;
  }
  return begin < end ? row.substr(begin, end - begin) : std::string();
}

// The calendar's own rule is fixed here: 1900 and 2100 have a 29th of February, unlike in the
// Gregorian calendar. Weekdays count from Sunday as 0. January 1900 starts on a Monday (1) and has
// 31 days, so February starts on (1 + 31) % 7 = 4, a Thursday.
TEST(CalendarMonth, EveryFourthYearIsALeapYearAndWeeksStartRight) {
  EXPECT_EQ(DaysInMonth(2, 1900), 29);
  EXPECT_EQ(DaysInMonth(2, 2100), 29);
  EXPECT_EQ(DaysInMonth(2, 2023), 28);
  EXPECT_EQ(DaysInMonth(4, 2024), 30);
  EXPECT_EQ(DaysInMonth(12, 2024), 31);
  struct {
    int Month, Year, Weekday;
  } firsts[] = {{1, 2024, 1}, {3, 2000, 3},  {1, 1900, 1},
                {2, 2100, 1}, {12, 2024, 0}, {2, 1900, 4}};
  for (const auto& f : firsts) EXPECT_EQ(FirstWeekday(f.Month, f.Year), f.Weekday) << f.Year;
}

// Numbers are joined without padding or separator, so different dates can share a name, as the
// last two lines show.
TEST(CalendarMonth, NotesFileNamesRunTheNumbersTogether) {
  EXPECT_EQ(DayNotesFileName(5, 3, 2024), "532024");
  EXPECT_EQ(DayNotesFileName(1, 11, 2024), "1112024");
  EXPECT_EQ(DayNotesFileName(11, 1, 2024), "1112024");
}

struct TRecordingApp : TApplication {
  using TApplication::TApplication;
  void HandleEvent(TEvent& event) override {
    // Recorded before the base class gets the event, so a command is counted even if handling it
    // changes the event.
    if (event.What == evCommand) Commands.push_back(event.Message.Command);
    TApplication::HandleEvent(event);
  }
  std::vector<uint16_t> Commands;
};

// AppState is global and outlives a test, so the marked day is cleared before the calendar opens
// and again in the destructor. View stays null when the window or its view is not found, which is
// why the tests check it first.
struct CalendarTest : ::testing::Test {
  CalendarTest() {
    T.App->InitScreen();
    AppState.MarkedDay = AppState.MarkedMonth = AppState.MarkedYear = 0;
    CalendarCommand();
    Window = dynamic_cast<TMonthWindow*>(T.App->DeskTop->Current);
    View = Window ? dynamic_cast<TMonthView*>(Window->Current) : nullptr;
  }
  ~CalendarTest() override { AppState.MarkedDay = AppState.MarkedMonth = AppState.MarkedYear = 0; }
  // Puts the view on a fixed month, so that the results do not depend on the day the tests run. A
  // test that wants today on show sets CurYear, CurMonth and CurDay after this call.
  void Show(int month, int year) {
    View->Month = month;
    View->Year = year;
    View->CurYear = 0;  // today elsewhere
    View->DrawView();
  }
  // The view's row on the screen: desktop row 1, window frame, view.
  std::string Row(int y) {
    T.Run();
    return Cells(T.Driver.Text(2 + y), 1, 20);
  }
  uint8_t AttrAt(int x, int y) { return T.Driver.Attr(1 + x, 2 + y); }
  void RightClick(int x, int y) { T.Driver.Click(1 + x, 2 + y, mbRightButton); }

  THeadlessApp<TRecordingApp> T;
  TMonthWindow* Window = nullptr;
  TMonthView* View = nullptr;
};

TEST_F(CalendarTest, OpensTodaysMonthInASmallCyanWindow) {
  ASSERT_TRUE(View);
  const sys::TDateTime now = sys::LocalDateTime();
  // The frame takes one cell on each side of 22 by 10, leaving the view 20 by 8: seven two-digit
  // days with six gaps make 14 + 6 = 20 columns.
  EXPECT_EQ(Window->GetBounds(), TRect(0, 0, 22, 10));
  EXPECT_EQ(Window->Title, "Calendar");
  EXPECT_EQ(Window->Flags, wfClose);
  EXPECT_EQ(Window->Palette, wpCyanWindow);
  EXPECT_EQ(View->GetBounds(), TRect(1, 1, 21, 9));
  EXPECT_EQ(View->Year, now.Year);
  EXPECT_EQ(View->Month, now.Month);
  EXPECT_EQ(View->CurDay, now.Day);
}

TEST_F(CalendarTest, DrawsTheMonthWithArrowsWeekdaysAndDays) {
  ASSERT_TRUE(View);
  Show(2, 2100);
  EXPECT_EQ(Row(0), "February  2100 ▲  ▼ ");
  EXPECT_EQ(Row(1), "Su Mo Tu We Th Fr Sa");
  // Weekday w takes columns 3w and 3w + 1. The 1st is a Monday, so its only digit stands in column
  // 4.
  EXPECT_EQ(Row(2), "    1  2  3  4  5  6");
  EXPECT_EQ(Row(6), "28 29               ");
  // The last row stays blank here; it is needed when a month touches six weeks.
  EXPECT_EQ(Row(7), "                    ");
  EXPECT_EQ(View->Days, 29);
}

TEST_F(CalendarTest, TodayAndTheMarkedDayTakeTheirColours) {
  ASSERT_TRUE(View);
  Show(3, 2024);  // the 1st is a Friday
  View->CurYear = 2024;
  View->CurMonth = 3;
  View->CurDay = 1;
  AppState.MarkedDay = 2;
  AppState.MarkedMonth = 3;
  AppState.MarkedYear = 2024;
  // Row is called for its T.Run, not for its text: the attributes are read from the screen
  // afterwards.
  Row(0);
  // Friday is weekday 5, so the 1st has its digit in column 3 * 5 + 1 = 16, and the 2nd in column
  // 19. The 3rd, a Sunday, begins the next row.
  EXPECT_EQ(AttrAt(16, 2), View->MapColor(7));  // today
  EXPECT_EQ(AttrAt(19, 2), View->MapColor(5));  // marked
  EXPECT_EQ(AttrAt(1, 3), View->MapColor(6));   // the 3rd
  Show(3, 2025);                                // the same day of another month is not marked
  Row(0);
  EXPECT_EQ(AttrAt(19, 2), View->MapColor(6));
}

TEST_F(CalendarTest, RightClickMarksTheDayUnderIt) {
  ASSERT_TRUE(View);
  struct {
    int X, Y;
    uint16_t Marked;  // 99: left as it was
    bool Notes;
  } clicks[] = {
      {3, 2, 1, true},                      // the blank before the one-digit 1st
      {4, 2, 1, true},                      // its digit
      {5, 2, 99, false},                    // the blank column after it
      {6, 3, 9, true},                      // the tens digit of the 9th
      {3, 6, 29, true},                     // both digits of the 29th
      {4, 6, 29, true},  {6, 6, 0, false},  // a blank cell clears the mark
      {4, 1, 99, false},                    // the weekday row
  };
  // A click counts for a day on either of its two columns, even where the first is blank, but not
  // on the gap after them. In row 3, column 6 is Tuesday, 6 / 3 = 2, and that week starts with the
  // 7th, which gives 7 + 2 = 9.
  for (const auto& c : clicks) {
    Show(2, 2100);
    // 99 is no day of a month, so a click that changes nothing can be told from one that clears
    // the mark to 0.
    AppState.MarkedDay = 99;
    T.App->Commands.clear();
    RightClick(c.X, c.Y);
    T.Run();
    EXPECT_EQ(AppState.MarkedDay, c.Marked) << c.X << "," << c.Y;
    // The whole list is compared: a click on a day must send cmDayNotes once and no other command,
    // any other click none at all.
    EXPECT_EQ(T.App->Commands == std::vector<uint16_t>{cmDayNotes}, c.Notes) << c.X << "," << c.Y;
    // Month and year are checked as one number, 22100, and only where the click was to set them.
    if (c.Marked != 99) {
      EXPECT_EQ(AppState.MarkedMonth * 10000 + AppState.MarkedYear, 2 * 10000 + 2100);
    }
  }
}

TEST_F(CalendarTest, ArrowsAndKeysTurnTheMonthsAcrossTheYear) {
  ASSERT_TRUE(View);
  Show(12, 2024);
  // The arrows stand in columns 15 and 18 of the title row. The upper one goes forward, here from
  // December into January of the next year.
  T.Driver.Click(1 + 15, 2);
  T.Run();
  EXPECT_EQ(View->Year * 100 + View->Month, 202501);
  T.Driver.Click(1 + 18, 2);
  T.Driver.Click(1 + 18, 2);
  T.Run();
  EXPECT_EQ(View->Year * 100 + View->Month, 202411);
  // On the keyboard Down goes forward like +, and Up goes back like -, the reverse of the drawn
  // arrows: three steps on from 202411 give 202502.
  T.Driver.Press("+ + Down");
  T.Run();
  EXPECT_EQ(View->Year * 100 + View->Month, 202502);
  T.Driver.Press("- Up");
  T.Run();
  EXPECT_EQ(View->Year * 100 + View->Month, 202412);
  EXPECT_EQ(Row(0).substr(0, 14), "December  2024");
}

TEST_F(CalendarTest, HoldingTheButtonOnAnArrowKeepsTurning) {
  ASSERT_TRUE(View);
  Show(1, 2024);
  T.Driver.PressMouse(1 + 15, 2).Wait(2000).ReleaseMouse(1 + 15, 2);
  T.Run();
  // Counting in months keeps the comparison right across a year's end. January is + 1, so passing
  // + 3 takes at least three turns, which one click cannot give; the exact number is left open.
  EXPECT_GT(View->Year * 12 + View->Month, 2024 * 12 + 3);
}

TEST_F(CalendarTest, StoresItsMonthAndTakesTodayAnewWhenLoaded) {
  ASSERT_TRUE(View);
  RegisterViewTypes();
  RegisterUtilityTypes();
  Show(7, 1999);
  TMemoryStream out;
  out.Put(Window);
  TMemoryStream in(out.Bytes());
  auto loaded = in.Get<TMonthWindow>();
  ASSERT_TRUE(loaded);
  auto* view = dynamic_cast<TMonthView*>(loaded->Current);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->Year * 100 + view->Month, 199907);
  // Show set CurYear to 0 before the window was stored, so the present year can only have been
  // taken on loading.
  EXPECT_EQ(view->CurYear, sys::LocalDateTime().Year);
  EXPECT_EQ(loaded->Flags, wfClose);
  EXPECT_EQ(loaded->Title, "Calendar");

  // A month outside 1..12 is refused.
  std::string bytes = out.Bytes();
  // July is stored as four bytes, lowest first. The length 4 is given because the string would
  // otherwise end at its first zero byte.
  const size_t month = bytes.find(std::string("\x07\0\0\0", 4));
  ASSERT_NE(month, std::string::npos);
  bytes[month] = 13;
  TMemoryStream bad(bytes);
  EXPECT_FALSE(bad.Get<TMonthWindow>());
  // The stream must report the failure too, besides giving no window.
  EXPECT_FALSE(bad.Ok());
}

// Notes files are made in the current directory, so each test moves into a temporary one. The
// destructor goes back before the members are destroyed, so that the process has left Dir by the
// time it goes away.
struct DayNotesTest : ::testing::Test {
  DayNotesTest() : Old(std::filesystem::current_path()) { std::filesystem::current_path(Dir.Path); }
  ~DayNotesTest() override {
    std::filesystem::current_path(Old);
    AppState.MarkedDay = AppState.MarkedMonth = AppState.MarkedYear = 0;
  }
  int EditWindows() {
    int n = 0;
    T.App->DeskTop->ForEach([&](TView* v) { n += dynamic_cast<TTextEditWindow*>(v) != nullptr; });
    return n;
  }
  TTempDir Dir;
  std::filesystem::path Old;
  THeadlessApp<> T;
};

TEST_F(DayNotesTest, OpensTheMarkedDaysFileBesideTheCalendar) {
  TEvent e = TEvent::Command(cmDayNotes);
  DayNotesCommand(e);  // no day marked
  EXPECT_EQ(EditWindows(), 0);

  AppState.MarkedDay = 5;
  AppState.MarkedMonth = 3;
  AppState.MarkedYear = 2024;
  DayNotesCommand(e);
  EXPECT_TRUE(std::filesystem::exists(Dir / "532024"));
  auto* w = dynamic_cast<TTextEditWindow*>(T.App->DeskTop->Current);
  ASSERT_TRUE(w);
  // The notes begin at column 22, where the calendar's 22 columns end, and take the rest of the
  // 80-column desktop.
  EXPECT_EQ(w->GetBounds(), TRect(22, 0, 80, 23));
  EXPECT_EQ(w->Flags, wfClose);
  EXPECT_TRUE(w->GetState(sfVisible));

  // Written while the first window is open: opening the day again must use the existing file and
  // leave its text alone, not create it anew.
  WriteText(Dir / "532024", "kept");
  DayNotesCommand(e);  // a further window on the same file
  EXPECT_EQ(EditWindows(), 2);
  EXPECT_EQ(ReadText(Dir / "532024"), "kept");
}

}  // namespace
