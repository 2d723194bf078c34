/*
 * Passes the registration on to the calculator and the calendar.
 */
#include "app/Utilities.h"

#include "app/Calculator.h"
#include "app/CalendarWindow.h"

void RegisterUtilityTypes() {
  RegisterCalculatorTypes();
  RegisterCalendarTypes();
}
