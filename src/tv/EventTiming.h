// TEventTiming: what the event loop remembers between raw events in order to
// make double clicks and auto-repeat from presses and releases, and to repaint
// only a few times a second while input streams in.
#pragma once
#include <cstdint>

#include "tv/term/Event.h"

class TEventTiming {
 public:
  static constexpr uint64_t TickMs = 55;         // one tick of the old PC clock
  static constexpr uint64_t AutoRepeatMs = 50;   // between two automatic repeats
  static constexpr uint64_t StreamFlushMs = 40;  // between two repaints while input streams in

  // Delays in ticks, as the mouse options dialog sets them.
  struct TDelays {
    uint16_t DoubleClick;
    uint16_t FirstRepeat;
  };

  // Takes a raw mouse event that arrived at `now`: marks a second press at the
  // same place within the double-click delay as double (a third is single
  // again), and notes held buttons for auto-repeat. False for a move that
  // changes neither the place nor the buttons: it is dropped.
  bool Mouse(TEvent& event, uint64_t now, TDelays delays);
  // The part of a wait of timeoutMs (-1: forever, 0: none) that may pass
  // before the next auto-repeat is due; all of it unless Holding().
  int WaitMs(uint64_t now, int timeoutMs) const;
  bool Holding() const { return Buttons != 0; }  // a button is held: repeats are due
  // The auto-repeat due at `now` while a button is held, if any.
  bool AutoRepeat(uint64_t now, TEvent& event);

  // Whether the screen follows now: always when no further input waits,
  // otherwise at most every StreamFlushMs.
  bool RepaintDue(uint64_t now, bool inputReady) const {
    return !inputReady || now - LastRepaint >= StreamFlushMs;
  }
  void Repainted(uint64_t now) { LastRepaint = now; }

 private:
  uint8_t Buttons = 0;  // held now
  TPoint Where;         // where the mouse was last
  uint64_t AutoDue = 0;
  uint64_t DownTime = 0;
  TPoint DownWhere;
  uint8_t DownButtons = 0;
  bool DownDouble = false;
  uint64_t LastRepaint = 0;
};
