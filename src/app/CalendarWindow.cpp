/*
 * Builds the calendar window, registers its two stream types and opens the notes of a marked day.
 * The window frames a month view; the day itself travels through AppState, where DayNotesCommand
 * reads it, so the command needs nothing from its event.
 */
#include "app/CalendarWindow.h"

#include "app/AppState.h"
#include "app/CalendarMonth.h"
#include "app/CalendarView.h"
#include "app/Files.h"
#include "app/Utilities.h"
#include "editor/TextEditWindow.h"
#include "sys/FileOps.h"
#include "tv/Program.h"
#include "tv/objects/TypeRegistry.h"

TMonthWindow::TMonthWindow(const TRect& bounds) : TWindow(bounds, "Calendar", wnNoNumber) {
  Flags = wfClose;
  GrowMode = 0;
  Palette = wpCyanWindow;
  TRect inner = GetExtent();
  inner.Grow(-1, -1);
  Make<TMonthView>(inner);
}

TMonthWindow::TMonthWindow(TStream& s) : TWindow(CalendarBounds(), "Calendar", wnNoNumber) {
  LoadWindow(s);
}

void RegisterCalendarTypes() {
  // Each number must equal the StreamType of the class made here, or a stored view would be read
  // back as another type.
  RegisterType(10020, [](TStream& s) -> std::unique_ptr<TObject> {
    return std::make_unique<TMonthView>(s);
  });
  RegisterType(10021, [](TStream& s) -> std::unique_ptr<TObject> {
    return std::make_unique<TMonthWindow>(s);
  });
}

void CalendarCommand() {
  if (Application) Application->InsertWindow(std::make_unique<TMonthWindow>(CalendarBounds()));
}

void DayNotesCommand(TEvent&) {
  // Day 0 stands for no day marked.
  if (AppState.MarkedDay == 0) return;
  const std::string name =
      DayNotesFileName(AppState.MarkedDay, AppState.MarkedMonth, AppState.MarkedYear);
  // When it cannot be created, the window opens on the name as on any new file.
  if (!FileExists(name)) (void)sys::CreateEmptyFile(name);
  TTextEditWindow* window = OpenEditor(name, true);
  if (!window) return;
  // OpenEditor makes the window as large as the desktop, so its place is set after it is inserted.
  window->Locate(DayNotesBounds());
  window->Flags = wfClose;
}
