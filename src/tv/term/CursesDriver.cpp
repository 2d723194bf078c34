#include "tv/term/CursesDriver.h"

#include <fcntl.h>
#include <ncursesw/term.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <stdexcept>

#include "sys/StopSignals.h"
#include "tv/term/TerminalGuard.h"

namespace {

// Mouse with drags and SGR coordinates, bracketed paste, Alt as ESC prefix,
// and the keypad's own sequences, so that its grey keys and digits come
// with their shift state instead of as plain characters.
constexpr std::string_view ModesOn = "\x1b[?1000h\x1b[?1002h\x1b[?1006h\x1b[?2004h\x1b[?1036h\x1b=";
constexpr std::string_view ModesOff =
    "\x1b>\x1b[?1006l\x1b[?1002l\x1b[?1000l\x1b[?2004l\x1b[?1036l\x1b[0 q";
// A paste whose end mark never comes does not hold the keyboard longer.
constexpr int PasteTimeoutMs = 1000;

TCursesDriver* ActiveDriver = nullptr;
volatile sig_atomic_t ResizePending = 0;

// The loop waits for a key in a blocking read of the terminal, which a signal
// ends (no handler restarts it); its deadlines come as a timer's signal. A signal
// that lands between the loop's last look at WakeRequested and the read would
// leave the read asleep: while the loop is Waiting, such a wake has the kick
// timer interrupt the read a moment later, again until the loop has taken it.
int WakeSignal = -1;
struct sigaction OldWakeAction {};
bool TimersMade = false;
timer_t DeadlineTimer{};
timer_t KickTimer{};
constexpr int KickValue = 1;  // the kick timer's signal value; the deadline's is 0
constexpr long KickNs = 1'000'000;
volatile sig_atomic_t Waiting = 0;
volatile sig_atomic_t WakeRequested = 0;
volatile sig_atomic_t KickArmed = 0;

void ArmKick() {
  KickArmed = 1;
  itimerspec soon{};
  soon.it_value.tv_nsec = KickNs;
  timer_settime(KickTimer, 0, &soon, nullptr);
}

void Wake() {
  WakeRequested = 1;
  if (Waiting && TimersMade) ArmKick();
}

void OnWakeSignal(int, siginfo_t* info, void*) {
  const int savedErrno = errno;
  if (info->si_value.sival_int != KickValue)
    Wake();
  else if (WakeRequested && Waiting)
    ArmKick();
  errno = savedErrno;
}

}  // namespace

void TCursesDriver::WriteOut(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

namespace {

void OnWindowChange(int) {
  const int savedErrno = errno;
  ResizePending = 1;
  Wake();
  errno = savedErrno;
}

void MakeTimers() {
  WakeSignal = SIGRTMIN;
  struct sigaction action {};
  action.sa_sigaction = OnWakeSignal;
  action.sa_flags = SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  if (sigaction(WakeSignal, &action, &OldWakeAction) != 0) {
    WakeSignal = -1;
    return;
  }
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = WakeSignal;
  if (timer_create(CLOCK_MONOTONIC, &event, &DeadlineTimer) != 0) return;
  event.sigev_value.sival_int = KickValue;
  if (timer_create(CLOCK_MONOTONIC, &event, &KickTimer) != 0) {
    timer_delete(DeadlineTimer);
    return;
  }
  TimersMade = true;
}

void DeleteTimers() {
  if (TimersMade) {
    TimersMade = false;
    timer_delete(DeadlineTimer);
    timer_delete(KickTimer);
  }
  // A timer's signal that came is delivered by now, on the way out of the call.
  if (WakeSignal >= 0) sigaction(WakeSignal, &OldWakeAction, nullptr);
  WakeSignal = -1;
}

void RestoreAtExit() {
  if (ActiveDriver) ActiveDriver->Restore();
}

int EscDelayFromEnvironment() {
  const char* value = std::getenv("ESCDELAY");
  if (!value || !*value) return 25;
  char* end = nullptr;
  long ms = std::strtol(value, &end, 10);
  if (*end || ms < 0) return 25;
  return static_cast<int>(ms > 10000 ? 10000 : ms);
}

}  // namespace

bool TCursesDriver::Available() { return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO); }

namespace {

// The size the terminal reports; 80 x 25 when it reports none.
TPoint TerminalSize() {
  winsize ws{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
    return {ws.ws_col, ws.ws_row};
  const int width = tigetnum(const_cast<char*>("cols"));
  const int height = tigetnum(const_cast<char*>("lines"));
  if (width > 0 && height > 0) return {width, height};
  return {80, 25};
}

// LINES and COLUMNS in the environment win over what the terminal reports at
// start, as for every terminfo program.
TPoint StartSize() {
  TPoint size = TerminalSize();
  auto number = [](const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return 0L;
    char* end = nullptr;
    const long n = std::strtol(value, &end, 10);
    return *end || n <= 0 || n > 10000 ? 0L : n;
  };
  if (const long height = number("LINES")) size.Y = static_cast<int32_t>(height);
  if (const long width = number("COLUMNS")) size.X = static_cast<int32_t>(width);
  return size;
}

}  // namespace

TCursesDriver::TCursesDriver() {
  if (!Available()) throw std::runtime_error("Standard input and output must be a terminal.");
  if (ActiveDriver) throw std::runtime_error("The terminal is in use already.");
  std::setlocale(LC_ALL, "");
  Charset = std::make_unique<TLocaleCharset>();  // needs the locale
  EscDelayMs = EscDelayFromEnvironment();
  Start = LastInput = std::chrono::steady_clock::now();

  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != 0)
    throw std::runtime_error("The terminal type is unknown; set TERM.");
  // A terminal that cannot place the cursor (TERM=dumb) would show only garbage.
  if (const char* move = tigetstr(const_cast<char*>("cup"));
      !move || move == reinterpret_cast<char*>(-1)) {
    del_curterm(cur_term);
    throw std::runtime_error(
        "The terminal cannot place the cursor; set TERM to a full-screen type.");
  }
  TTerminalGuard::Arm(STDIN_FILENO);  // the modes before they change
  HaveShellModes = tcgetattr(STDIN_FILENO, &ShellModes) == 0;
  // Raw: every key reaches the program (Ctrl-S, Ctrl-Q, Ctrl-C, Ctrl-Z among
  // them), nothing is echoed, and no byte is changed on its way in or out.
  ProgramModes = ShellModes;
  ProgramModes.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | BRKINT | PARMRK);
  ProgramModes.c_oflag &= ~static_cast<tcflag_t>(ONLCR);
  ProgramModes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ISIG | IEXTEN | ECHO | ECHONL);
  ProgramModes.c_cc[VMIN] = 1;
  ProgramModes.c_cc[VTIME] = 0;
  if (HaveShellModes) SetModes(ProgramModes);
  TermSize = StartSize();
  InitCodes();
  std::string reset(ModesOff);
  reset += "\x1b[0m\x1b[?25h";
  reset += LeaveScreen();
  TTerminalGuard::SetResetSequence(reset);

  MakeTimers();
  struct sigaction action {};
  action.sa_handler = OnWindowChange;
  sigemptyset(&action.sa_mask);
  sigaction(SIGWINCH, &action, nullptr);
  TTerminalGuard::InstallHandlers();
  // Hang-up and termination signals are only recorded: the program's loop
  // writes the emergency copies, then the terminal is restored.
  sys::InstallStopHandlers();
  sys::SetStopWake(&Wake);
  sys::SetEmergencyRestore(&TTerminalGuard::RestoreNow);

  ActiveDriver = this;
  Active = true;
  static bool atExitRegistered = false;
  if (!atExitRegistered) atExitRegistered = std::atexit(RestoreAtExit) == 0;

  // The alternate screen and the modes come with the first screen (Present).
  EnterPending = true;
}

TCursesDriver::~TCursesDriver() { Restore(); }

void TCursesDriver::EnterScreen() {
  EnterPending = false;
  Outgoing += ModesOn;
  Outgoing += Enter;
}

bool TCursesDriver::SetModes(const termios& modes) {
  while (tcsetattr(STDIN_FILENO, TCSADRAIN, &modes) != 0)
    if (errno != EINTR) return false;
  return true;
}

void TCursesDriver::Restore() {
  if (!Active) return;
  Active = false;
  if (!Suspended) {
    std::string out(ModesOff);
    out += LeaveScreen();
    WriteOut(out);
    if (HaveShellModes) SetModes(ShellModes);
  }
  del_curterm(cur_term);
  sys::SetStopWake(nullptr);
  DeleteTimers();
  ArmedDeadline = TClock::time_point::max();
  TTerminalGuard::Disarm();  // the stop signals get their old actions back too
  signal(SIGWINCH, SIG_DFL);
  ActiveDriver = nullptr;
}

TPoint TCursesDriver::Size() const { return Active ? TermSize : TPoint{80, 25}; }

uint64_t TCursesDriver::NowMs() const {
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now() - Start)
                                   .count());
}

void TCursesDriver::Bell() { WriteOut("\a"); }

void TCursesDriver::Suspend() {
  if (!Active || Suspended) return;
  std::string out(ModesOff);
  out += LeaveScreen();
  WriteOut(out);
  if (HaveShellModes) SetModes(ShellModes);
  Suspended = true;
  // No wake-up meets the shell's programs in their system calls.
  DisarmDeadline();
}

void TCursesDriver::Resume() {
  if (!Active || !Suspended) return;
  Suspended = false;
  if (HaveShellModes) SetModes(ProgramModes);
  EnterPending = true;  // with the next frame
  ResizePending = 1;    // the terminal may have changed size meanwhile
  Invalidate();
}

void TCursesDriver::Invalidate() {
  Frame.Invalidate();
  ShownCursorShape = -1;
  ShownCursorVisibility = -1;
  ShownCursor = {-1, -1};
}

void TCursesDriver::HandleResize() {
  ResizePending = 0;
  TermSize = TerminalSize();
  Invalidate();
}

TCursesDriver::TWait TCursesDriver::ReadInput() {
  char buffer[4096];
  ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
  if (n < 0 && errno == EINTR) return TWait::Interrupted;
  if (n < 0 && errno == EAGAIN) {
    ReadWouldNotBlock = true;  // something made the terminal non-blocking: poll from now on
    return TWait::TimedOut;
  }
  if (n <= 0) {
    // The terminal is gone: the program stops as on a hang-up, once its loop
    // has saved what it can.
    sys::RequestStop(SIGHUP);
    return TWait::Failed;
  }
  MoreInput = static_cast<size_t>(n) == sizeof buffer;
  const std::string_view bytes(buffer, static_cast<size_t>(n));
  if (Charset->IsUtf8())
    Parser.Feed(bytes);  // as it came: no copy
  else
    Parser.Feed(Charset->ToUtf8(bytes));
  // Only bytes that wait for the rest of their sequence, or a paste for its
  // end, measure their patience from now.
  if (Parser.Pending() || Parser.InPaste()) LastInput = std::chrono::steady_clock::now();
  if (Parser.TakeDropped() > 0) Bell();
  return TWait::Ready;
}

bool TCursesDriver::InputReady() {
  if (!Active || Suspended) return false;
  if (Parser.HasEvents()) return true;
  // Only a read that filled its buffer leaves bytes behind worth asking for:
  // anything newer ends the next wait at once.
  if (!MoreInput) return false;
  pollfd fd{STDIN_FILENO, POLLIN, 0};
  MoreInput = poll(&fd, 1, 0) > 0 && (fd.revents & POLLIN);
  return MoreInput;
}

namespace {
using TClock = std::chrono::steady_clock;

// Milliseconds from now until `until`, rounded up so that a wait never ends
// before its deadline; -1 for no deadline.
int PollMs(TClock::time_point until, TClock::time_point now) {
  if (until == TClock::time_point::max()) return -1;
  const auto left = until - now;
  if (left <= TClock::duration::zero()) return 0;
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
  return static_cast<int>(std::min<int64_t>(ms, INT32_MAX));
}

timespec MonotonicTime(TClock::time_point at) {
  // steady_clock is CLOCK_MONOTONIC in libstdc++.
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch());
  return {static_cast<time_t>(ns.count() / 1'000'000'000),
          static_cast<long>(ns.count() % 1'000'000'000)};
}
}  // namespace

bool TCursesDriver::TakeResize(TEvent& event) {
  if (!ResizePending || Suspended) return false;
  HandleResize();
  event = TEvent();
  event.What = evResize;
  return true;
}

std::chrono::steady_clock::time_point TCursesDriver::PatienceEnd() const {
  // Pending bytes wait for the rest of their sequence up to the escape delay
  // after the last input, a paste for its end mark a while longer.
  if (Parser.Pending()) return LastInput + std::chrono::milliseconds(EscDelayMs);
  if (Parser.InPaste()) return LastInput + std::chrono::milliseconds(PasteTimeoutMs);
  return TClock::time_point::max();
}

bool TCursesDriver::EndPatience() {
  if (TClock::now() < PatienceEnd()) return false;
  if (Parser.Pending()) {
    Parser.Flush();
    return true;
  }
  if (Parser.InPaste()) {
    Parser.EndPaste();
    return true;
  }
  return false;
}

TClock::time_point TCursesDriver::SnapToArmed(TClock::time_point until,
                                              TClock::time_point now) const {
  // The clock's deadline comes again with each key, computed anew to the
  // millisecond: within a millisecond of the armed one it is that one, so
  // that the timer stays as it is.
  if (until == TClock::time_point::max() || ArmedDeadline == TClock::time_point::max() ||
      ArmedDeadline <= now)
    return until;
  const auto apart = until > ArmedDeadline ? until - ArmedDeadline : ArmedDeadline - until;
  return apart < std::chrono::milliseconds(1) ? ArmedDeadline : until;
}

bool TCursesDriver::ArmDeadline(TClock::time_point until, TClock::time_point now) {
  // With no deadline an alarm armed before only ends the read early.
  if (until == TClock::time_point::max() || (until == ArmedDeadline && until > now)) return true;
  itimerspec at{};
  at.it_value = MonotonicTime(until);
  if (timer_settime(DeadlineTimer, TIMER_ABSTIME, &at, nullptr) != 0) return false;
  ArmedDeadline = until;
  return true;
}

void TCursesDriver::DisarmDeadline() {
  if (!TimersMade || ArmedDeadline == TClock::time_point::max()) return;
  const itimerspec off{};
  timer_settime(DeadlineTimer, 0, &off, nullptr);
  ArmedDeadline = TClock::time_point::max();
}

TCursesDriver::TWait TCursesDriver::WaitForInput(TClock::time_point until, TClock::time_point now) {
  if (until > now && TimersMade && !ReadWouldNotBlock && ArmDeadline(until, now)) {
    Waiting = 1;
    // From here on a signal ends the read, or has the kick timer end it.
    TWait got = TWait::Interrupted;
    if (!WakeRequested) got = ReadInput();
    Waiting = 0;
    WakeRequested = 0;
    if (KickArmed) {  // after a signal only: its kick is not for the next wait
      KickArmed = 0;
      const itimerspec off{};
      timer_settime(KickTimer, 0, &off, nullptr);
    }
    if (got != TWait::Interrupted) return got;
    // A deadline, or a signal that the loop sees in its flags.
    return ResizePending || sys::StopSignal != 0 ? TWait::Interrupted : TWait::TimedOut;
  }
  // Without timers, or to look without waiting.
  pollfd fd{STDIN_FILENO, POLLIN, 0};
  const int ready = poll(&fd, 1, PollMs(until, now));
  if (ready < 0) return errno == EINTR ? TWait::Interrupted : TWait::Failed;
  if (ready == 0) return TWait::TimedOut;
  if (fd.revents & (POLLIN | POLLHUP | POLLERR)) ReadInput();
  return TWait::Ready;
}

bool TCursesDriver::GetEvent(TEvent& event, int timeoutMs) {
  TClock::time_point now = TClock::now();
  const auto deadline = SnapToArmed(
      timeoutMs < 0 ? TClock::time_point::max() : now + std::chrono::milliseconds(timeoutMs), now);
  for (bool first = true;; first = false) {
    if (sys::StopSignal != 0) return false;  // the caller stops the program
    if (TakeResize(event) || Parser.Next(event)) return true;
    // One wait until the deadline or the end of the parser's patience,
    // whichever comes first.
    if (!first) now = TClock::now();
    switch (WaitForInput(std::min(deadline, PatienceEnd()), now)) {
      case TWait::Ready:
        continue;
      case TWait::TimedOut:
        if (EndPatience()) continue;
        if (TClock::now() >= deadline) return false;
        continue;
      case TWait::Interrupted:  // a signal: the caller gets a turn to notice it
      case TWait::Failed:
        return false;
    }
  }
}
