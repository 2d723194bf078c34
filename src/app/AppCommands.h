// The application's commands as a table: what each one runs and when it is
// enabled. The menus and the status line (Menus.cpp) give these commands;
// the editor's own are in editor/EditorCommandTable.h.
#pragma once
#include <cstdint>
#include <span>

#include "tv/Commands.h"

class TQuarnApp;
struct TEvent;

enum class TAppCommandState : uint8_t {
  Always,      // never disabled
  WithEditor,  // enabled by the active editor's table, disabled without one
  Never,       // always dimmed
};

struct TAppCommand {
  uint16_t Command;
  // nullptr: nothing carries it out (a dimmed Help button).
  void (*Run)(TQuarnApp& app, TEvent& event);
  TAppCommandState When;
};

extern const std::span<const TAppCommand> AppCommands;

// The entry for `command`, or nullptr.
const TAppCommand* FindAppCommand(uint16_t command);
// The commands to disable at start-up: those that need an active editor and
// those never available.
TCommandSet DisabledAtStart();
