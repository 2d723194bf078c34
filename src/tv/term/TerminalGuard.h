// Puts the terminal back in order on every way out of the program: fatal
// signals, termination signals and exit(), even when the driver's own clean-up
// never runs.
#pragma once
#include <string>

class TTerminalGuard {
 public:
  // Saves the modes of the terminal on fd (call before curses changes them).
  static void Arm(int fd);
  // The bytes that undo what the driver turned on (alternate screen, modes).
  static void SetResetSequence(const std::string& bytes);
  // Catches SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTERM, SIGHUP, SIGINT.
  static void InstallHandlers();
  // The driver restored the terminal itself: nothing more to do on the way out.
  static void Disarm();
  // Only async-signal-safe calls: writes the reset bytes and restores the
  // saved modes, once.
  static void RestoreNow();
};
