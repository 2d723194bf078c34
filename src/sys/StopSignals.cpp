#include "sys/StopSignals.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>

#include "sys/AtomicFileWriter.h"

namespace sys {

namespace {

constexpr int StopSignals[] = {SIGHUP, SIGTERM, SIGINT, SIGQUIT};

void (*Wake)() = nullptr;
void (*EmergencyRestore)() = nullptr;
std::function<void(int)> StopAction;

sigset_t StopSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : StopSignals) sigaddset(&set, sig);
  return set;
}

void OnStopSignal(int sig) {
  // The program is stopping already (a closed terminal is followed by the shell's
  // hang-up): a further signal must not cut the copies short.
  if (StopSignal != 0) return;
  const int savedErrno = errno;
  StopSignal = sig;
  if (Wake) Wake();
  errno = savedErrno;
}

}  // namespace

void InstallStopHandlers() {
  for (int sig : StopSignals) {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    action.sa_mask = StopSet();
    ::sigaction(sig, &action, nullptr);
  }
}

void SetStopWake(void (*wake)()) { Wake = wake; }

void SetEmergencyRestore(void (*restore)()) { EmergencyRestore = restore; }

void SetStopAction(std::function<void(int)> action) { StopAction = std::move(action); }

void RequestStop(int signal) {
  if (StopSignal == 0) StopSignal = signal;
}

void RunStop() {
  static bool running = false;
  // From here on a stop signal stays pending; the end below unblocks only its own.
  const sigset_t stops = StopSet();
  ::sigprocmask(SIG_BLOCK, &stops, nullptr);
  const int sig = StopSignal;
  if (!running) {
    DiscardUnfinishedWrites();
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
