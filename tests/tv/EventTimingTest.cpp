// Double clicks, auto-repeat and the repaint rhythm made from raw events and times.
#include <gtest/gtest.h>

#include "tv/EventTiming.h"

namespace {

constexpr TEventTiming::TDelays Delays{8, 8};  // 440 ms each
constexpr uint64_t DelayMs = 8 * TEventTiming::TickMs;

TEvent Mouse(uint16_t what, int x, int y, uint8_t buttons) {
  TEvent e;
  e.What = what;
  e.Mouse.Where = {x, y};
  e.Mouse.Buttons = buttons;
  return e;
}

TEST(EventTiming, SecondPressAtTheSamePlaceInTimeIsDouble) {
  struct {
    uint64_t At;
    uint16_t What;
    int X;
    uint8_t Buttons;
    bool Double;
  } steps[] = {
      {1000, evMouseDown, 5, mbLeftButton, false},
      {1010, evMouseUp, 5, 0, false},
      {1100, evMouseDown, 5, mbLeftButton, true},
      {1110, evMouseUp, 5, 0, false},
      {1200, evMouseDown, 5, mbLeftButton, false},  // a third press starts anew
      {1300, evMouseDown, 5, mbLeftButton, true},
      {1400, evMouseDown, 6, mbLeftButton, false},            // another place
      {1500, evMouseDown, 6, mbRightButton, false},           // another button
      {1500 + DelayMs, evMouseDown, 6, mbRightButton, true},  // just in time
      {3000, evMouseDown, 6, mbRightButton, false},
      {3001 + DelayMs, evMouseDown, 6, mbRightButton, false},  // too late
  };
  TEventTiming t;
  for (const auto& s : steps) {
    TEvent e = Mouse(s.What, s.X, 1, s.Buttons);
    EXPECT_TRUE(t.Mouse(e, s.At, Delays));
    EXPECT_EQ(e.Mouse.Double, s.Double) << "at " << s.At;
  }
}

TEST(EventTiming, MoveThatChangesNothingIsDropped) {
  TEventTiming t;
  TEvent e = Mouse(evMouseMove, 3, 3, 0);
  EXPECT_TRUE(t.Mouse(e, 10, Delays));
  e = Mouse(evMouseMove, 3, 3, 0);
  EXPECT_FALSE(t.Mouse(e, 20, Delays));
  e = Mouse(evMouseMove, 3, 3, mbLeftButton);  // the same place with a button
  EXPECT_TRUE(t.Mouse(e, 30, Delays));
}

TEST(EventTiming, HeldButtonRepeatsAfterTheDelayThenEvery50Ms) {
  TEventTiming t;
  TEvent e = Mouse(evMouseDown, 2, 4, mbLeftButton);
  t.Mouse(e, 100, Delays);
  // A wait is cut short at the first repeat; no wait stays no wait.
  EXPECT_EQ(t.WaitMs(100, -1), static_cast<int>(DelayMs));
  EXPECT_EQ(t.WaitMs(100, 1000), static_cast<int>(DelayMs));
  EXPECT_EQ(t.WaitMs(100, 10), 10);
  EXPECT_EQ(t.WaitMs(100, 0), 0);
  EXPECT_FALSE(t.AutoRepeat(100 + DelayMs - 1, e));
  ASSERT_TRUE(t.AutoRepeat(100 + DelayMs, e));
  EXPECT_EQ(e.What, evMouseAuto);
  EXPECT_EQ(e.Mouse.Where, (TPoint{2, 4}));
  EXPECT_EQ(e.Mouse.Buttons, mbLeftButton);
  EXPECT_EQ(t.WaitMs(100 + DelayMs, -1), 50);
  EXPECT_TRUE(t.AutoRepeat(100 + DelayMs + 50, e));

  // A drag restarts the delay at the new place; the release ends the repeats.
  e = Mouse(evMouseMove, 3, 4, mbLeftButton);
  t.Mouse(e, 2000, Delays);
  EXPECT_FALSE(t.AutoRepeat(2000 + DelayMs - 1, e));
  ASSERT_TRUE(t.AutoRepeat(2000 + DelayMs, e));
  EXPECT_EQ(e.Mouse.Where, (TPoint{3, 4}));
  e = Mouse(evMouseUp, 3, 4, 0);
  t.Mouse(e, 3000, Delays);
  EXPECT_EQ(t.WaitMs(3000, -1), -1);
  EXPECT_FALSE(t.AutoRepeat(9000, e));
}

TEST(EventTiming, StreamingInputRepaintsAtMostEvery40Ms) {
  TEventTiming t;
  t.Repainted(1000);
  EXPECT_TRUE(t.RepaintDue(1001, false));  // nothing waits: follow at once
  EXPECT_FALSE(t.RepaintDue(1039, true));
  EXPECT_TRUE(t.RepaintDue(1040, true));
}

}  // namespace
