/*
 * Picks clipboard programs from the environment and runs them until one turns out to be installed.
 * The three public functions pass an action to RunFirst, which takes the candidates from ToolsFor
 * and hands each to RunTool. Wayland tools come before X tools, so a session with both variables
 * set tries wl-copy, then xclip, then xsel. What comes back is reduced to a bool, or to a
 * TDesktopPaste for reading.
 */
#include "sys/DesktopClipboard.h"

#include <cstdlib>
#include <optional>
#include <vector>

namespace sys {

namespace {

enum class TAction { Copy, Clear, Paste };

struct TTool {
  std::vector<std::string> Argv;
  bool EmptyInput = false;  // clears by being given nothing
};

// A variable set to an empty string counts as unset.
bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// The tools to try for Action, in order.
std::vector<TTool> ToolsFor(TAction action) {
  std::vector<TTool> tools;
  if (IsSet("WAYLAND_DISPLAY")) {
    switch (action) {
      case TAction::Copy:
        tools.push_back({{"wl-copy"}});
        break;
      case TAction::Clear:
        tools.push_back({{"wl-copy", "--clear"}});
        break;
      case TAction::Paste:
        // Text only: a copied picture is no text to insert.
        tools.push_back({{"wl-paste", "-n", "-t", "text"}});
        break;
    }
  }
  if (IsSet("DISPLAY")) {
    switch (action) {
      case TAction::Copy:
        tools.push_back({{"xclip", "-selection", "clipboard"}});
        tools.push_back({{"xsel", "--clipboard", "--input"}});
        break;
      case TAction::Clear:
        tools.push_back({{"xclip", "-selection", "clipboard"}, true});
        tools.push_back({{"xsel", "--clipboard", "--clear"}});
        break;
      case TAction::Paste:
        tools.push_back({{"xclip", "-o", "-selection", "clipboard"}});
        tools.push_back({{"xsel", "-o", "--clipboard"}});
        break;
    }
  }
  return tools;
}

// The result of the first tool that is there; nullopt when none is.
std::optional<TToolResult> RunFirst(TAction action, std::optional<std::string_view> input,
                                    TToolLimits limits) {
  // Only Missing moves on to the next tool. If xclip is there but fails, its result is returned
  // and xsel is not tried.
  for (const TTool& tool : ToolsFor(action)) {
    // xclip clears by copying zero bytes, so it gets an empty input here, not the nullopt that
    // Clear passes in.
    const auto given = tool.EmptyInput ? std::optional<std::string_view>("") : input;
    TToolResult r = RunTool(tool.Argv, given, action == TAction::Paste, limits);
    if (r.Status != TToolStatus::Missing) return r;
  }
  return std::nullopt;
}

}  // namespace

bool CopyToDesktopClipboard(std::string_view text) {
  const auto r = RunFirst(TAction::Copy, text, {});
  return r && r->Succeeded();
}

bool ClearDesktopClipboard() {
  const auto r = RunFirst(TAction::Clear, std::nullopt, {});
  return r && r->Succeeded();
}

TDesktopPaste PasteFromDesktopClipboard(std::string& text, TToolLimits limits) {
  // Cleared first, so every result other than a successful read leaves the text empty.
  text.clear();
  auto r = RunFirst(TAction::Paste, std::nullopt, limits);
  if (!r) return TDesktopPaste::NoTool;
  switch (r->Status) {
    case TToolStatus::Done:
      // An empty clipboard, or one without text, makes the tools fail.
      if (r->ExitCode == 0) text = std::move(r->Output);
      return TDesktopPaste::Text;
    case TToolStatus::TimedOut:
      return TDesktopPaste::TimedOut;
    case TToolStatus::TooLarge:
      return TDesktopPaste::TooLarge;
    // RunFirst never returns Missing; it is listed to cover the enum.
    case TToolStatus::Missing:
    case TToolStatus::Failed:
      break;
  }
  return TDesktopPaste::Failed;
}

}  // namespace sys
