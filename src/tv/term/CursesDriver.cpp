#include "tv/term/CursesDriver.h"

#include <fcntl.h>
#include <ncursesw/term.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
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
int WakePipe[2] = {-1, -1};
volatile sig_atomic_t ResizePending = 0;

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
  if (WakePipe[1] >= 0) {
    [[maybe_unused]] ssize_t n = write(WakePipe[1], "w", 1);
  }
  errno = savedErrno;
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

  if (pipe(WakePipe) == 0) {
    for (int fd : WakePipe) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  }
  struct sigaction action {};
  action.sa_handler = OnWindowChange;
  sigemptyset(&action.sa_mask);
  sigaction(SIGWINCH, &action, nullptr);
  TTerminalGuard::InstallHandlers();
  // Hang-up and termination signals are only recorded: the program's loop
  // writes the emergency copies, then the terminal is restored.
  sys::InstallStopHandlers();
  sys::SetStopWakeFd(WakePipe[1]);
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
  sys::SetStopWakeFd(-1);
  TTerminalGuard::Disarm();  // the stop signals get their old actions back too
  signal(SIGWINCH, SIG_DFL);
  for (int& fd : WakePipe) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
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

void TCursesDriver::ReadInput() {
  char buffer[4096];
  ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
  if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) {
    // The terminal is gone: the program stops as on a hang-up, once its loop
    // has saved what it can.
    sys::RequestStop(SIGHUP);
    return;
  }
  if (n < 0) return;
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

TCursesDriver::TWait TCursesDriver::WaitForInput(int ms) {
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {WakePipe[0], POLLIN, 0}};
  const int ready = poll(fds, WakePipe[0] >= 0 ? 2 : 1, ms);
  if (ready < 0) return errno == EINTR ? TWait::Interrupted : TWait::Failed;
  if (ready == 0) return TWait::TimedOut;
  if (fds[1].revents & POLLIN) {
    char drain[64];
    while (read(WakePipe[0], drain, sizeof drain) > 0) {
    }
  }
  if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) ReadInput();
  return TWait::Ready;
}

bool TCursesDriver::GetEvent(TEvent& event, int timeoutMs) {
  TClock::time_point now = TClock::now();
  const auto deadline =
      timeoutMs < 0 ? TClock::time_point::max() : now + std::chrono::milliseconds(timeoutMs);
  for (bool first = true;; first = false) {
    if (sys::StopSignal != 0) return false;  // the caller stops the program
    if (TakeResize(event) || Parser.Next(event)) return true;
    // One wait until the deadline or the end of the parser's patience,
    // whichever comes first.
    if (!first) now = TClock::now();
    switch (WaitForInput(PollMs(std::min(deadline, PatienceEnd()), now))) {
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
