/*
 * Runs real child processes through RunTool and checks the status, exit code, output and elapsed
 * time that come back, then checks the desktop clipboard calls by the tools they launch. The
 * runner tests mostly use system programs and shell one-liners. The clipboard tests put recording
 * scripts on PATH, make a call, then read back the arguments and input the script saved. PATH and
 * the display variables belong to the whole process, so a TStandInTools must be alive before a
 * clipboard call and while its files are read.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "StandInTools.h"
#include "sys/DesktopClipboard.h"
#include "sys/ToolRunner.h"

namespace {

using sys::RunTool;
using sys::TToolStatus;
using TClock = std::chrono::steady_clock;

// Uses the steady clock, so a change of the system time during a test cannot upset the limits
// checked against it.
long MsSince(TClock::time_point start) {
  return static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(TClock::now() - start).count());
}

TEST(ToolRunnerTest, InputAndOutputFlowAtOnceWithoutAShell) {
  // More than a pipe holds both ways: a runner that wrote all before reading
  // would wait on the tool forever.
  std::string big(3 << 20, 'x');
  // Marks sit 4099 bytes apart and step 17 letters each time ('a', 'r', 'i', ...), so a lost,
  // repeated or swapped block shows up in the comparison.
  for (std::size_t i = 0; i < big.size(); i += 4099) big[i] = static_cast<char>('a' + i % 26);
  sys::TToolResult r = RunTool({"/bin/cat"}, big, true);
  EXPECT_EQ(r.Status, TToolStatus::Done);
  EXPECT_EQ(r.ExitCode, 0);
  // Compared as a bool, so a mismatch does not print two 3 MiB strings.
  EXPECT_TRUE(r.Output == big);

  r = RunTool({"printf", "%s|%s", "$HOME", "a b;c"}, std::nullopt, true);
  EXPECT_TRUE(r.Succeeded());
  EXPECT_EQ(r.Output, "$HOME|a b;c") << "arguments reach the tool as they are";

  r = RunTool({"sh", "-c", "echo oops >&2; exit 3"}, std::nullopt, true);
  EXPECT_EQ(r.Status, TToolStatus::Done);
  EXPECT_EQ(r.ExitCode, 3);
  EXPECT_EQ(r.Output, "") << "standard error is not output";
}

TEST(ToolRunnerTest, AMissingToolIsNoError) {
  TStandInTools tools;  // PATH is an empty directory
  EXPECT_EQ(RunTool({"xclip", "-o"}, std::nullopt, true).Status, TToolStatus::Missing);
  // A path with a slash skips the PATH search, so this is a second way to be missing, here with
  // input waiting to be written.
  EXPECT_EQ(RunTool({"/nonexistent/tool"}, "text", false).Status, TToolStatus::Missing);
}

TEST(ToolRunnerTest, LimitsEndTheTool) {
  auto start = TClock::now();
  // The limits are milliseconds, then bytes of output. The 5000 ms bound leaves room for a slow
  // machine yet stays far below the 30 s sleep.
  sys::TToolResult r = RunTool({"/bin/sleep", "30"}, std::nullopt, true, {300, 1024});
  EXPECT_EQ(r.Status, TToolStatus::TimedOut);
  EXPECT_LT(MsSince(start), 5000);

  // A tool that never reads its input does not hold the program either.
  start = TClock::now();
  r = RunTool({"/bin/sleep", "30"}, std::string(1 << 20, 'y'), false, {300, 1024});
  EXPECT_EQ(r.Status, TToolStatus::TimedOut);
  EXPECT_LT(MsSince(start), 5000);

  // The loop never ends by itself, but it prints 100000 bytes well within 5000 ms, so the size
  // limit is the one that is hit.
  r = RunTool({"/bin/sh", "-c", "while :; do printf 0123456789; done"}, std::nullopt, true,
              {5000, 100000});
  EXPECT_EQ(r.Status, TToolStatus::TooLarge);
}

TEST(ToolRunnerTest, AToolThatStopsReadingOrLeavesAServerIsDone) {
  // It ends without reading: the write fails with EPIPE instead of the signal
  // that would end the program.
  sys::TToolResult r = RunTool({"/bin/true"}, std::string(4 << 20, 'z'), false);
  EXPECT_EQ(r.Status, TToolStatus::Done);

  // A clipboard owner forks a server that keeps the output pipe open and ends.
  const auto start = TClock::now();
  // The background sleep inherits standard output, so waiting for end of file would take 3 s and
  // break the 2500 ms bound below.
  r = RunTool({"/bin/sh", "-c", "printf ok; /bin/sleep 3 &"}, std::nullopt, true);
  EXPECT_TRUE(r.Succeeded());
  EXPECT_EQ(r.Output, "ok");
  EXPECT_LT(MsSince(start), 2500) << "done when the tool ends, not when its pipe closes";
}

// Which tool the desktop clipboard runs, and with what, by the environment.
TEST(DesktopClipboardTest, ToolChoice) {
  struct TCase {
    bool Wayland, Display;
    std::vector<std::string> Installed;
    std::string Copier, CopyArgs;  // "": no copy
    std::string Paster, PasteArgs;
  };
  const std::string xclipCopy = "-selection\nclipboard\n", xclipPaste = "-o\n" + xclipCopy;
  // Copier and paster are chosen separately: in the second row wl-copy is absent, so copying falls
  // back to xclip while pasting keeps wl-paste. An installed xclip goes unused without DISPLAY,
  // and it comes before xsel.
  const TCase cases[] = {
      {true, true, {"wl-copy", "wl-paste", "xclip"}, "wl-copy", "", "wl-paste", "-n\n-t\ntext\n"},
      {true, true, {"wl-paste", "xclip"}, "xclip", xclipCopy, "wl-paste", "-n\n-t\ntext\n"},
      {true, false, {"xclip"}, "", "", "", ""},
      {false, true, {"wl-copy", "xclip", "xsel"}, "xclip", xclipCopy, "xclip", xclipPaste},
      {false, true, {"xsel"}, "xsel", "--clipboard\n--input\n", "xsel", "-o\n--clipboard\n"},
      {false, false, {"wl-copy", "wl-paste", "xclip", "xsel"}, "", "", "", ""},
  };
  for (const TCase& c : cases) {
    // Made anew for each case, and before the display variables are set, because its constructor
    // clears them.
    TStandInTools tools;
    if (c.Wayland) tools.Wayland();
    if (c.Display) tools.Display();
    for (const std::string& name : c.Installed) tools.AddRecording(name, "from " + name);
    SCOPED_TRACE(c.Copier + " " + c.Paster);

    EXPECT_EQ(sys::CopyToDesktopClipboard("Привет"), !c.Copier.empty());
    // Checked before pasting: the same xclip or xsel script may serve both, and its second run
    // overwrites the .args and .in files.
    if (!c.Copier.empty()) {
      EXPECT_EQ(tools.Read(c.Copier + ".in"), "Привет");
      EXPECT_EQ(tools.Read(c.Copier + ".args"), c.CopyArgs);
    }
    std::string text;
    const sys::TDesktopPaste pasted = sys::PasteFromDesktopClipboard(text);
    if (c.Paster.empty()) {
      EXPECT_EQ(pasted, sys::TDesktopPaste::NoTool);
    } else {
      EXPECT_EQ(pasted, sys::TDesktopPaste::Text);
      EXPECT_EQ(text, "from " + c.Paster);
      EXPECT_EQ(tools.Read(c.Paster + ".args"), c.PasteArgs);
    }
    if (c.Copier.empty() && c.Paster.empty()) {
      for (const std::string& name : c.Installed) EXPECT_EQ(tools.Read(name + ".args"), "");
    }
  }
}

TEST(DesktopClipboardTest, ClearAndFailures) {
  TStandInTools tools;
  tools.Display();
  tools.AddRecording("xclip");
  EXPECT_TRUE(sys::ClearDesktopClipboard());
  EXPECT_EQ(tools.Read("xclip.args"), "-selection\nclipboard\n");
  EXPECT_EQ(tools.Read("xclip.in"), "") << "xclip clears by being given nothing";

  std::string text = "old";
  // Add replaces the script of the same name. A failing paste tool counts as an empty clipboard,
  // so the old text must be cleared, not kept.
  tools.Add("xclip", "exit 1");  // the clipboard holds nothing
  EXPECT_EQ(sys::PasteFromDesktopClipboard(text), sys::TDesktopPaste::Text);
  EXPECT_EQ(text, "");
  // With exec the sleep takes the shell's place, so ending the tool leaves no child sleeping on.
  tools.Add("xclip", "exec /bin/sleep 30");
  EXPECT_EQ(sys::PasteFromDesktopClipboard(text, {200, 1024}), sys::TDesktopPaste::TimedOut);
  tools.Add("xclip", "/bin/cat /dev/zero");
  EXPECT_EQ(sys::PasteFromDesktopClipboard(text, {5000, 1 << 20}), sys::TDesktopPaste::TooLarge);
}

}  // namespace
