/*
 * Turns raw presses, moves and releases into double clicks and repeats. Mouse records the held
 * buttons and sets AutoDue, WaitMs shortens the loop's wait to that moment, and AutoRepeat then
 * makes the event.
 */
#include "tv/EventTiming.h"

bool TEventTiming::Mouse(TEvent& e, uint64_t now, TDelays delays) {
  switch (e.What) {
    case evMouseDown: {
      const bool same = e.Mouse.Where == DownWhere && e.Mouse.Buttons == DownButtons;
      // A delay of 8 ticks allows 440 ms between the two presses.
      e.Mouse.Double = same && !DownDouble && now - DownTime <= delays.DoubleClick * TickMs;
      DownDouble = e.Mouse.Double;
      DownTime = now;
      DownWhere = e.Mouse.Where;
      DownButtons = e.Mouse.Buttons;
      Buttons = e.Mouse.Buttons;
      Where = e.Mouse.Where;
      AutoDue = now + delays.FirstRepeat * TickMs;
      return true;
    }
    case evMouseUp:
      Buttons = 0;
      Where = e.Mouse.Where;
      return true;
    case evMouseMove:
      if (e.Mouse.Where == Where && e.Mouse.Buttons == Buttons) return false;
      Where = e.Mouse.Where;
      Buttons = e.Mouse.Buttons;
      // Moving with a button held starts the first delay again.
      if (Buttons) AutoDue = now + delays.FirstRepeat * TickMs;
      return true;
    default:
      return true;
  }
}

int TEventTiming::WaitMs(uint64_t now, int timeoutMs) const {
  if (!Buttons || timeoutMs == 0) return timeoutMs;
  // With 30 ms left, an endless wait becomes 30 and a wait of 20 stays 20.
  const int untilAuto = AutoDue > now ? static_cast<int>(AutoDue - now) : 0;
  return timeoutMs < 0 || untilAuto < timeoutMs ? untilAuto : timeoutMs;
}

bool TEventTiming::AutoRepeat(uint64_t now, TEvent& e) {
  if (!Buttons || now < AutoDue) return false;
  // Counted from now, so a late loop gets one repeat and not a burst.
  AutoDue = now + AutoRepeatMs;
  e = TEvent{};
  e.What = evMouseAuto;
  e.Mouse.Where = Where;
  e.Mouse.Buttons = Buttons;
  return true;
}
