// TMonthView: one month of the calendar, turned with its arrows or keys; a
// right click marks a day and asks the application for that day's notes.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/AppState.h"
#include "tv/View.h"

class TMonthView : public TView {
 public:
  // Shows today's month.
  explicit TMonthView(const TRect& bounds);
  // Loads the view data, Year and Month; today's date is taken anew.
  explicit TMonthView(TStream& s);

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  uint32_t StreamType() const override { return 10020; }
  void Store(TStream& s) const override;

  void NextMonth();
  void PreviousMonth();

  int32_t Year = 0;
  int32_t Month = 1;
  int32_t Days = 0;  // of the month shown, set while drawing
  int32_t CurYear = 0, CurMonth = 0, CurDay = 0;

  // The years the four columns of the title can show.
  static constexpr int32_t FirstYear = 1, LastYear = 9999;

 private:
  void TakeToday();
  void MarkDay(TPoint where);
};

// The keys and clicks the calendar takes and what they do, for the help.
std::vector<std::pair<std::string, std::string>> CalendarKeyHelp();
