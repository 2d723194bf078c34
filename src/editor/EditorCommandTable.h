// The editor's commands as tables: for each command what it runs, how the
// event handler runs it and when the active editor enables it. The key maps
// (KeyMap.cpp) turn keys into these commands; the menus name them.
#pragma once
#include <cstdint>
#include <span>

#include "tv/Commands.h"

class TTextEditor;

// How the event handler runs a command.
enum class TCommandGroup : uint8_t {
  // As it is: the dialogs and what takes no part in editing.
  Direct,
  // With updates locked, then the cursor kept in view and, in a modified
  // text, the trailing blanks of the line trimmed.
  Editing,
  // As Editing, but the blanks stay: a line break and the deletion behind
  // the cursor must not pull the cursor back.
  EditingKeepsBlanks,
};

// What a command takes from the key or event that gave it.
struct TCommandKeys {
  uint8_t Mode = 0;     // the select mode (selExtend while Shift or block marking)
  bool Pasted = false;  // the key came from pasted text
};

// The state a command gets while its editor is active. An editor that is not
// active disables every command it enables, except the ones left Unchanged.
enum class TCommandState : uint8_t { Disabled, Enabled, Unchanged };

struct TEditorCommand {
  uint16_t Command;
  TCommandGroup Group;
  // nullptr: carried out above the editor, which only enables it.
  void (*Run)(TTextEditor& editor, const TCommandKeys& keys);
  // nullptr: the editor never touches its state (its own commands, above
  // 255, cannot be disabled anyway).
  TCommandState (*When)(const TTextEditor& editor);
};

// A table and the one it adds to: a derived editor's commands come first,
// then those of the editor it derives from.
struct TEditorCommandTable {
  std::span<const TEditorCommand> Commands;
  const TEditorCommandTable* Base = nullptr;

  // The first entry for `command` along the chain, or nullptr.
  const TEditorCommand* Find(uint16_t command) const;
  // Every command along the chain that an editor enables: those are
  // disabled until an editor becomes active.
  TCommandSet EnabledByEditor() const;
  // Whether `command` is in the chain and no editor ever enables it.
  bool NeverEnabled(uint16_t command) const;
};

// The text editor's commands, and a file editor's, which add to them.
extern const TEditorCommandTable EditorCommandTable;
extern const TEditorCommandTable FileEditorCommandTable;

// Everything the tables' rules read of `editor` (and whether it is active), as
// bits: the same bits give the same states, so the tables need no new walk.
uint8_t CommandStateInputs(const TTextEditor& editor);
