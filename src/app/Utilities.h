// The desk utilities the application offers around the editor: the clock and
// free-memory gadgets, the calendar with its day notes, the calculator and the
// mouse options dialog. The application calls these from its start-up, its
// idle routine and its command dispatch.
#pragma once

class TGroup;
class TView;
struct TEvent;

// Registers the calculator's (10040, 10041) and the calendar's (10020,
// 10021) stream types, so that their windows can be kept in the desktop file.
void RegisterUtilityTypes();

// The clock in the last 9 columns of the top row of `app`, and the free-memory
// display in the 9 columns of the bottom row that end one column before the
// right edge. Both are inserted into `app` itself and returned.
TView* InsertClock(TGroup& app);
TView* InsertHeap(TGroup& app);
// From the idle routine: redraws whichever gadget has something new to show.
// Either pointer may be nullptr.
void UpdateGadgets(TView* clock, TView* heap);

// cmCalculator: a new calculator window on the desktop.
void CalculatorCommand();
// cmCalendar: a new calendar window on the desktop, showing this month.
void CalendarCommand();
// cmDayNotes: the notes file of the marked calendar day in an edit window
// right of the calendar; a missing file is created empty first.
void DayNotesCommand(TEvent& event);
// cmMouseOptions: the mouse options dialog, run modally.
void MouseOptionsCommand();
