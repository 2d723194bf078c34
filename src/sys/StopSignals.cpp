#include "sys/StopSignals.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>

namespace sys {

namespace {

constexpr int StopSignals[] = {SIGHUP, SIGTERM, SIGINT, SIGQUIT};

int WakeFd = -1;
void (*EmergencyRestore)() = nullptr;
std::function<void(int)> StopAction;

void OnStopSignal(int sig) {
  const int savedErrno = errno;
  if (StopSignal != 0) {
    // A second signal while the copies are written: no more waiting.
    if (EmergencyRestore) EmergencyRestore();
    ::signal(sig, SIG_DFL);
    ::raise(sig);  // delivered as the handler returns
    errno = savedErrno;
    return;
  }
  StopSignal = sig;
  if (WakeFd >= 0) {
    [[maybe_unused]] ssize_t n = ::write(WakeFd, "s", 1);
  }
  errno = savedErrno;
}

}  // namespace

void InstallStopHandlers() {
  for (int sig : StopSignals) {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(sig, &action, nullptr);
  }
}

void SetStopWakeFd(int fd) { WakeFd = fd; }

void SetEmergencyRestore(void (*restore)()) { EmergencyRestore = restore; }

void SetStopAction(std::function<void(int)> action) { StopAction = std::move(action); }

void RequestStop(int signal) {
  if (StopSignal == 0) StopSignal = signal;
}

void RunStop() {
  static bool running = false;
  const int sig = StopSignal;
  if (!running) {
    running = true;
    if (StopAction) StopAction(sig);
  }
  if (EmergencyRestore) EmergencyRestore();  // when the action did not restore it
  EndBySignal(sig);
}

void EndBySignal(int signal) {
  // The texts are in memory: a core file would spread them further.
  struct rlimit none {};
  ::setrlimit(RLIMIT_CORE, &none);
  ::signal(signal, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
  ::raise(signal);
  ::_exit(128 + signal);
}

}  // namespace sys
