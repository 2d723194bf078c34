#include "tv/term/TerminalGuard.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Every signal whose default action ends the program.
constexpr int FatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS,  SIGFPE,  SIGILL,    SIGTERM,
                                SIGHUP,  SIGINT,  SIGQUIT, SIGTRAP, SIGSYS,    SIGXCPU,
                                SIGXFSZ, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF};
constexpr int SignalCount = sizeof FatalSignals / sizeof FatalSignals[0];

// Prepared beforehand: a signal handler may not allocate.
char ResetBytes[512];
size_t ResetLength = 0;
int TerminalFd = -1;
termios SavedModes;
bool HaveSavedModes = false;
volatile sig_atomic_t Armed = 0;
struct sigaction OldActions[SignalCount];
bool HandlersInstalled = false;

void WriteAll(int fd, const char* data, size_t length) {
  while (length > 0) {
    ssize_t n = write(fd, data, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    data += n;
    length -= static_cast<size_t>(n);
  }
}

void OnFatalSignal(int sig) {
  const int savedErrno = errno;
  TTerminalGuard::RestoreNow();
  // SA_RESETHAND gave the signal its default action back: raised again, it
  // is delivered when the handler returns, and ends the program as it would have.
  raise(sig);
  errno = savedErrno;
}

}  // namespace

void TTerminalGuard::SetResetSequence(const std::string& bytes) {
  ResetLength = std::min(bytes.size(), sizeof ResetBytes);
  std::memcpy(ResetBytes, bytes.data(), ResetLength);
}

void TTerminalGuard::Arm(int fd) {
  TerminalFd = fd;
  ResetLength = 0;
  HaveSavedModes = tcgetattr(fd, &SavedModes) == 0;
  Armed = 1;
}

void TTerminalGuard::InstallHandlers() {
  if (HandlersInstalled) return;
  for (int i = 0; i < SignalCount; ++i) {
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = static_cast<int>(SA_RESETHAND);  // a flag bit in an int field
    sigaction(FatalSignals[i], &action, &OldActions[i]);
  }
  HandlersInstalled = true;
}

void TTerminalGuard::Disarm() {
  Armed = 0;
  if (!HandlersInstalled) return;
  for (int i = 0; i < SignalCount; ++i) sigaction(FatalSignals[i], &OldActions[i], nullptr);
  HandlersInstalled = false;
}

void TTerminalGuard::RestoreNow() {
  if (!Armed) return;
  Armed = 0;
  WriteAll(STDOUT_FILENO, ResetBytes, ResetLength);
  if (HaveSavedModes) tcsetattr(TerminalFd, TCSANOW, &SavedModes);
}
