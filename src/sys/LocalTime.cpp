/*
 * Reads the system's wall clock, either split into local calendar fields or as one count of
 * milliseconds.
 */
#include "sys/LocalTime.h"

#include <chrono>
#include <ctime>

namespace sys {

TDateTime LocalDateTime() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  TDateTime result;
  // On failure the caller gets the defaults of TDateTime.
  if (::localtime_r(&now, &local) == nullptr) return result;
  // tm counts years from 1900 and months from 0.
  result.Year = local.tm_year + 1900;
  result.Month = local.tm_mon + 1;
  result.Day = local.tm_mday;
  result.DayOfWeek = local.tm_wday;
  result.Hour = local.tm_hour;
  result.Minute = local.tm_min;
  result.Second = local.tm_sec;
  return result;
}

long long WallClockMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace sys
