#include "sys/ToolRunner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>

#include "sys/StopSignals.h"

namespace sys {

namespace {

using TClock = std::chrono::steady_clock;

void CloseFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// Signals the program catches or ignores get their default actions back in
// the tool; a tool started with SIGPIPE ignored would not stop at a closed pipe.
sigset_t DefaultedSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int s :
       {SIGPIPE, SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGCHLD, SIGWINCH, SIGTSTP, SIGTTIN, SIGTTOU})
    sigaddset(&set, s);
  return set;
}

// Writing into a pipe whose reader has gone raises SIGPIPE, which would end the
// program: it is blocked while the tool runs, and one raised meanwhile is taken.
class TSigPipeGuard {
 public:
  TSigPipeGuard() {
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    WasPending = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe, &Old);
  }
  ~TSigPipeGuard() {
    sigset_t pending;
    sigpending(&pending);
    if (!WasPending && sigismember(&pending, SIGPIPE) == 1) {
      sigset_t pipe;
      sigemptyset(&pipe);
      sigaddset(&pipe, SIGPIPE);
      const timespec now{0, 0};
      sigtimedwait(&pipe, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &Old, nullptr);
  }
  TSigPipeGuard(const TSigPipeGuard&) = delete;
  TSigPipeGuard& operator=(const TSigPipeGuard&) = delete;

 private:
  sigset_t Old;
  bool WasPending = false;
};

class TSpawnSetup {
 public:
  TSpawnSetup() {
    posix_spawn_file_actions_init(&Actions);
    posix_spawnattr_init(&Attributes);
  }
  ~TSpawnSetup() {
    posix_spawn_file_actions_destroy(&Actions);
    posix_spawnattr_destroy(&Attributes);
  }
  TSpawnSetup(const TSpawnSetup&) = delete;
  TSpawnSetup& operator=(const TSpawnSetup&) = delete;

  posix_spawn_file_actions_t Actions;
  posix_spawnattr_t Attributes;
};

// Reads what the pipe holds now; false when the output passed the limit.
// At the end of the output the pipe is closed.
bool ReadAvailable(int& fd, std::string& output, std::size_t limit) {
  constexpr std::size_t Chunk = std::size_t{64} * 1024;
  while (fd >= 0) {
    const std::size_t had = output.size();
    output.resize(had + Chunk);
    const ssize_t n = ::read(fd, output.data() + had, Chunk);
    output.resize(had + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
    if (n > 0) {
      if (output.size() > limit) return false;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) break;
    CloseFd(fd);  // the end, or an error that ends it
  }
  return true;
}

void EndGroup(pid_t pid) {
  ::kill(-pid, SIGKILL);
  ::kill(pid, SIGKILL);  // should the group not have been made
}

void WaitFor(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

TToolResult RunTool(const std::vector<std::string>& argv, std::optional<std::string_view> input,
                    bool readOutput, TToolLimits limits) {
  TToolResult result;
  if (argv.empty()) return result;

  int toTool[2] = {-1, -1}, fromTool[2] = {-1, -1};
  if (input && ::pipe2(toTool, O_CLOEXEC) != 0) return result;
  if (readOutput && ::pipe2(fromTool, O_CLOEXEC) != 0) {
    for (int& fd : toTool) CloseFd(fd);
    return result;
  }

  TSpawnSetup setup;
  if (input)
    posix_spawn_file_actions_adddup2(&setup.Actions, toTool[0], STDIN_FILENO);
  else
    posix_spawn_file_actions_addopen(&setup.Actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (readOutput)
    posix_spawn_file_actions_adddup2(&setup.Actions, fromTool[1], STDOUT_FILENO);
  else
    posix_spawn_file_actions_addopen(&setup.Actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&setup.Actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_setflags(&setup.Attributes,
                           POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  posix_spawnattr_setpgroup(&setup.Attributes, 0);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&setup.Attributes, &none);
  const sigset_t defaulted = DefaultedSignals();
  posix_spawnattr_setsigdefault(&setup.Attributes, &defaulted);

  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  TSigPipeGuard sigPipe;
  pid_t pid = -1;
  const int spawned =
      ::posix_spawnp(&pid, args[0], &setup.Actions, &setup.Attributes, args.data(), environ);
  CloseFd(toTool[0]);
  CloseFd(fromTool[1]);
  int& in = toTool[1];
  int& out = fromTool[0];
  if (spawned != 0) {
    CloseFd(in);
    CloseFd(out);
    const bool missing = spawned == ENOENT || spawned == EACCES || spawned == ENOTDIR;
    result.Status = missing ? TToolStatus::Missing : TToolStatus::Failed;
    return result;
  }
  for (int fd : {in, out})
    if (fd >= 0) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  // Where the kernel gives one, a descriptor that becomes readable when the
  // tool ends; elsewhere the wait looks again every few milliseconds.
  int ended = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));

  const std::string_view data = input.value_or(std::string_view());
  std::size_t written = 0;
  if (in >= 0 && data.empty()) CloseFd(in);
  const auto deadline = TClock::now() + std::chrono::milliseconds(limits.TimeMs);
  int status = 0;
  bool exited = false;
  result.Status = TToolStatus::Done;
  while (true) {
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      exited = true;
      // What it wrote lies in the pipe; a server it left behind may keep the
      // pipe open, so the output ends here.
      if (!ReadAvailable(out, result.Output, limits.OutputBytes))
        result.Status = TToolStatus::TooLarge;
      break;
    }
    if (StopSignal != 0) {
      result.Status = TToolStatus::Failed;
      break;
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - TClock::now());
    if (left.count() <= 0) {
      result.Status = TToolStatus::TimedOut;
      break;
    }
    pollfd fds[3];
    nfds_t count = 0;
    if (in >= 0) fds[count++] = {in, POLLOUT, 0};
    if (out >= 0) fds[count++] = {out, POLLIN, 0};
    if (ended >= 0) fds[count++] = {ended, POLLIN, 0};
    const int wait = static_cast<int>(ended >= 0 ? left.count() : std::min<long>(left.count(), 5));
    if (::poll(fds, count, wait) < 0 && errno != EINTR) {
      result.Status = TToolStatus::Failed;
      break;
    }
    for (nfds_t i = 0; i < count; ++i) {
      if (fds[i].revents == 0) continue;
      if (fds[i].fd == in) {
        const ssize_t n = ::write(in, data.data() + written, data.size() - written);
        if (n > 0) written += static_cast<std::size_t>(n);
        // A tool that stops reading takes no more.
        if (written == data.size() || (n < 0 && errno != EAGAIN && errno != EINTR)) CloseFd(in);
      } else if (fds[i].fd == out) {
        if (!ReadAvailable(out, result.Output, limits.OutputBytes))
          result.Status = TToolStatus::TooLarge;
      }
    }
    if (result.Status == TToolStatus::TooLarge) break;
  }
  CloseFd(in);
  CloseFd(out);
  CloseFd(ended);
  if (!exited) {
    EndGroup(pid);
    WaitFor(pid);
    if (result.Status == TToolStatus::Done) result.Status = TToolStatus::Failed;
    return result;
  }
  if (WIFEXITED(status))
    result.ExitCode = WEXITSTATUS(status);
  else if (result.Status == TToolStatus::Done)
    result.Status = TToolStatus::Failed;
  return result;
}

}  // namespace sys
