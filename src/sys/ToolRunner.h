// Running a small helper program (a clipboard tool) without a shell: its
// input written and its output read through pipes that never block the
// program, within a time limit and a size limit.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sys {

struct TToolLimits {
  int TimeMs = 2000;                                // for the whole run, input and output included
  std::size_t OutputBytes = std::size_t{64} << 20;  // more ends the tool
};

enum class TToolStatus {
  Done,      // the tool ended by itself; ExitCode holds its status
  Missing,   // no such program on PATH (or it may not be run)
  TimedOut,  // it was ended when the time was up
  TooLarge,  // it was ended when its output passed the size limit
  Failed,    // no process, no pipe, a signal ended it, or the program is stopping
};

struct TToolResult {
  TToolStatus Status = TToolStatus::Failed;
  int ExitCode = -1;
  std::string Output;  // what it wrote to standard output, when asked for

  bool Succeeded() const { return Status == TToolStatus::Done && ExitCode == 0; }
};

// Runs Argv[0], looked up on PATH, with the arguments of Argv. Its standard
// input is Input when given (the pipe closed after it), else /dev/null; its
// standard output is read into Output when ReadOutput, else goes to /dev/null;
// its standard error always goes to /dev/null, so nothing reaches the screen.
// The tool runs in a process group of its own, away from the terminal; when a
// limit is passed, the group is killed. A tool that forks a server of its own
// and ends (as clipboard owners do) is done when it ends.
TToolResult RunTool(const std::vector<std::string>& argv, std::optional<std::string_view> input,
                    bool readOutput, TToolLimits limits = {});

}  // namespace sys
