// Running the user's command processor for the command shell.
#pragma once

#include <string>

namespace sys {

// $COMSPEC when set, else $SHELL, else /bin/sh.
std::string CommandProcessor();

// Runs the command processor without arguments on the current terminal and waits for
// it to end. The caller hands the terminal over before and takes it back after. Returns
// the processor's exit status: 127 when it could not be run, -1 when no process could
// be made or it ended by a signal.
int RunCommandProcessor();

}  // namespace sys
