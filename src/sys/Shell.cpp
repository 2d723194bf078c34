#include "sys/Shell.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "sys/StopSignals.h"

namespace sys {

std::string CommandProcessor() {
  for (const char* variable : {"COMSPEC", "SHELL"}) {
    if (const char* value = std::getenv(variable); value != nullptr && value[0] != '\0') {
      return value;
    }
  }
  return "/bin/sh";
}

int RunCommandProcessor() {
  std::string program = CommandProcessor();
  // While the shell runs, Ctrl-C and Ctrl-\ are meant for it, not for the editor.
  struct sigaction ignore {
  }, oldInt{}, oldQuit{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGINT, &ignore, &oldInt);
  ::sigaction(SIGQUIT, &ignore, &oldQuit);

  int status = -1;
  pid_t child = ::fork();
  if (child == 0) {
    ::signal(SIGINT, SIG_DFL);
    ::signal(SIGQUIT, SIG_DFL);
    char* argv[] = {program.data(), nullptr};
    ::execvp(argv[0], argv);
    ::_exit(127);
  }
  if (child > 0) {
    int raw = 0;
    pid_t done;
    do {
      done = ::waitpid(child, &raw, 0);
      // A hang-up or a termination signal does not wait for the shell to end: the
      // program stops now (saving what it must); the shell keeps the terminal.
      if (done < 0 && errno == EINTR && StopSignal != 0) {
        ::sigaction(SIGINT, &oldInt, nullptr);
        ::sigaction(SIGQUIT, &oldQuit, nullptr);
        RunStop();
      }
    } while (done < 0 && errno == EINTR);
    if (done == child) status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  ::sigaction(SIGINT, &oldInt, nullptr);
  ::sigaction(SIGQUIT, &oldQuit, nullptr);
  return status;
}

}  // namespace sys
