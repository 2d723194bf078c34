// What the windowing layer keeps for the whole run, in one place: the program,
// the view that runs modally, the enabled commands, the screen's defaults and
// the dialogs' memory (history lists, colour selection). Reset() brings it
// back to how a new program finds it; the state objects of the layers above
// reset theirs and then call the one below, down to this.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "tv/Commands.h"

class TProgram;
class TView;

// The history lists of all input lines share one block of this size.
constexpr size_t HistoryBlockSize = 2048;

// When set, every message box asks this instead of showing itself
// (tests answer questions with it).
using TMessageBoxHook = std::function<uint16_t(std::string_view text, uint16_t options)>;

// The selection the colours dialog opens on.
struct TColorIndexes {
  uint8_t GroupIndex = 0;
  std::vector<uint8_t> ItemIndexes;  // one per group
};

struct TFrameworkState {
  // The one program of the run (the global Application names it); set while
  // a program object lives.
  TProgram* Application = nullptr;
  // After each repaint, draw everything once more into a copy and abort when
  // the two differ (tests of the damage rules; QUARNPAD_CHECK_DAMAGE=1).
  bool CheckDamage = false;
  // The view ExecView runs; nullptr while the program's own loop runs.
  TView* TopView = nullptr;
  // Commands 0..255 that are enabled; all of them at start.
  TCommandSet EnabledCommands = TCommandSet::All();
  // Set when EnabledCommands changes; the program's idle time tells the views.
  bool CommandSetChanged = false;
  uint8_t ShowMarkers = 0;       // unused in colour; kept for the monochrome palette
  uint8_t DefaultBkgrnd = 0xB0;  // the desktop's background character
  TMessageBoxHook MessageBoxHook;
  // The history lists: HistoryUsed bytes of records, newest first.
  std::array<char, HistoryBlockSize> HistoryBlock{};
  size_t HistoryUsed = 0;
  // The colours dialog's last selection, kept when it was not cancelled.
  std::optional<TColorIndexes> ColorIndexes;

  void Reset() { *this = TFrameworkState(); }
};

extern TFrameworkState Framework;
