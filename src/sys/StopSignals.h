// The way out on a termination signal (SIGHUP, SIGTERM, SIGINT, SIGQUIT) or a lost
// terminal: the handler only records the signal; the program's own loops notice it
// (CheckStop) and run the stop action outside any handler, which saves what can be
// saved, and then the program ends with the signal's usual status.
#pragma once

#include <signal.h>

#include <functional>

namespace sys {

// The signal recorded, 0 while none came. Read on every event: one load.
inline volatile sig_atomic_t StopSignal = 0;

// Records SIGHUP, SIGTERM, SIGINT and SIGQUIT from now on. Once one is recorded the
// others are only blocked: nothing but SIGKILL cuts the emergency copies short.
void InstallStopHandlers();

// Run in the handler when a signal is recorded, to end a wait (nullptr: none); it
// must be async-signal-safe.
void SetStopWake(void (*wake)());

// An async-signal-safe function run before the program ends by the signal, in case the
// stop action did not give the terminal back (the terminal's emergency restore).
void SetEmergencyRestore(void (*restore)());

// What the stop runs before the program ends, given the signal.
void SetStopAction(std::function<void(int signal)> action);

// The terminal went away: stops as a hang-up would.
void RequestStop(int signal);

// Blocks every stop signal, removes the temporary files of unfinished writes, runs the
// stop action once, then the emergency restore (which does nothing when the terminal
// was given back already), and ends the program by the recorded signal.
[[noreturn]] void RunStop();

inline void CheckStop() {
  if (StopSignal != 0) RunStop();
}

// Ends the program as the signal's default action would (129 for SIGHUP), without a
// core file.
[[noreturn]] void EndBySignal(int signal);

}  // namespace sys
