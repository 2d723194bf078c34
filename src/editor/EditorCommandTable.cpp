// The command tables of the text editor and the file editor.
#include "editor/EditorCommandTable.h"

#include <algorithm>

#include "editor/EditorCommands.h"
#include "editor/EditorOptions.h"
#include "editor/EditorState.h"
#include "editor/IndicatorSink.h"
#include "editor/TextEditor.h"
#include "editor/TextFileEditor.h"

namespace {
using enum TCommandGroup;
using Keys = const TCommandKeys&;

// When a command is enabled.
TCommandState Always(const TTextEditor&) { return TCommandState::Enabled; }
// The Help buttons: always dimmed.
TCommandState Never(const TTextEditor&) { return TCommandState::Disabled; }
TCommandState If(bool enabled) {
  return enabled ? TCommandState::Enabled : TCommandState::Disabled;
}
TCommandState WithBlock(const TTextEditor& e) { return If(e.Text.HasBlock()); }
TCommandState WithUndo(const TTextEditor& e) { return If(e.Text.CanUndo()); }
TCommandState WithRedo(const TTextEditor& e) { return If(e.Text.CanRedo()); }
// The clipboard editor leaves the clipboard's own commands as they are: it
// would cut into and paste from itself.
TCommandState WithBlockOutsideClipboard(const TTextEditor& e) {
  return e.IsClipboard() ? TCommandState::Unchanged : WithBlock(e);
}
TCommandState WithClipboardBlock(const TTextEditor& e) {
  if (e.IsClipboard()) return TCommandState::Unchanged;
  return If(EditorState.Clipboard && EditorState.Clipboard->Text.HasBlock());
}

}  // namespace

// A rule above that reads anything else must add it here.
uint8_t CommandStateInputs(const TTextEditor& e) {
  const TTextEditor* clip = EditorState.Clipboard;
  return static_cast<uint8_t>(e.GetState(sfActive) << 0 | e.Text.HasBlock() << 1 |
                              e.Text.CanUndo() << 2 | e.Text.CanRedo() << 3 | e.IsClipboard() << 4 |
                              (clip && clip->Text.HasBlock()) << 5);
}

namespace {
int32_t PageLines(const TTextEditor& e) { return std::max(e.Size.Y - 1, 1); }

void MoveTo(TTextEditor& e, int32_t p, Keys k) { e.Text.MoveCursor(p, k.Mode); }

void ToggleAutoIndent(TTextEditor& e, Keys) {
  e.AutoIndent = !e.AutoIndent;
  EditorState.Options.AutoIndent = e.AutoIndent;
}

void ToggleVerticalBlocks(TTextEditor& e, Keys) {
  e.VerticalBlocks = !e.VerticalBlocks;
  EditorState.Options.VerticalBlocks = e.VerticalBlocks;
  e.ShowIndicator();
}

void ToggleAutoWrap(TTextEditor& e, Keys) {
  e.AutoWrap = !e.AutoWrap;
  EditorState.Options.AutoWrap = e.AutoWrap;
  e.RequestUpdate(upCursor | upView);
}

// A whole step undone or redone leaves the text as it was, blanks and all.
// The open run undone ends as after any editing command: the blank rule,
// or in a text back as saved its movement alone, drops the block it gives
// back unless the block is being extended.
void Undo(TTextEditor& e, Keys k) {
  if (e.Text.Undo()) return;
  if (e.Text.Modified)
    e.Text.TrimTrailingBlanks(k.Mode);
  else
    e.Text.MoveCursor(e.Text.CursorOffset(), k.Mode);
}

void Clear(TTextEditor& e, Keys) {
  const TEditStep step(e.Text);
  e.Text.DeleteBlock();
}

void BreakLine(TTextEditor& e, Keys k) {
  // A pasted line break keeps the pasted indentation as it is.
  const bool indent = e.AutoIndent;
  if (k.Pasted) e.AutoIndent = false;
  e.Text.BreakLine(k.Mode, e.AutoIndent);
  e.AutoIndent = indent;
}

const TEditorCommand EditorCommands[] = {
    // The clipboard and undo.
    {cmCut, Editing, [](TTextEditor& e, Keys) { e.CutToClipboard(); }, WithBlockOutsideClipboard},
    {cmCopy, Editing, [](TTextEditor& e, Keys) { e.CopyToClipboard(); }, WithBlockOutsideClipboard},
    {cmPaste, Editing, [](TTextEditor& e, Keys) { e.PasteFromClipboard(); }, WithClipboardBlock},
    {cmUndo, EditingKeepsBlanks, Undo, WithUndo},
    {cmRedo, EditingKeepsBlanks, [](TTextEditor& e, Keys) { e.Text.Redo(); }, WithRedo},
    {cmClear, Editing, Clear, WithBlock},

    // The dialogs.
    {cmFind, Direct, [](TTextEditor& e, Keys) { e.Find(); }, Always},
    {cmReplace, Direct, [](TTextEditor& e, Keys) { e.Replace(); }, Always},
    {cmSearchAgain, Direct, [](TTextEditor& e, Keys) { e.RepeatSearch(); }, Always},
    {cmGotoLine, Direct, [](TTextEditor& e, Keys) { e.GotoLine(); }, Always},
    {cmSpellCheck, Direct,
     [](TTextEditor& e, Keys) {
       if (EditorState.SpellCheckHook) EditorState.SpellCheckHook(e);
     },
     Always},
    {cmSpellOptions, Direct,
     [](TTextEditor& e, Keys) {
       if (EditorState.SpellOptionsHook) EditorState.SpellOptionsHook(e);
     },
     Always},
    {cmPasteFromFile, Direct, [](TTextEditor& e, Keys) { e.PasteFromFile(); }, Always},
    {cmCopyToFile, Direct, [](TTextEditor& e, Keys) { e.CopyToFile(); }, WithBlockOutsideClipboard},
    {cmEditorOptionsKey, Editing,
     [](TTextEditor&, Keys) { EditorOptionsDialog(EditorState.Options); }, nullptr},
    // Saving every text is the application's; an active editor enables it.
    {cmSaveAll, Direct, nullptr, Always},

    // The system clipboard; clearing it needs no editor and is the application's.
    {cmCopyToOS2Clip, Direct, [](TTextEditor& e, Keys) { e.CopyToSystemClipboard(); }, WithBlock},
    {cmPasteFromOS2Clip, Direct, [](TTextEditor& e, Keys) { e.PasteFromSystemClipboard(); },
     Always},
    // The Help buttons of the editor's dialogs.
    {cmGotoLineHelp, Direct, nullptr, Never},
    {cmEditorOptionsHelp, Direct, nullptr, Never},
    {cmSpellOptionsHelp, Direct, nullptr, Never},

    // Cursor movement.
    {cmGoCharLeft, Editing,
     [](TTextEditor& e, Keys k) { MoveTo(e, e.Text.PrevCharOf(e.Text.CursorOffset()), k); },
     nullptr},
    {cmGoCharRight, Editing,
     [](TTextEditor& e, Keys k) { MoveTo(e, e.Text.NextCharOf(e.Text.CursorOffset()), k); },
     nullptr},
    {cmGoWordLeft, Editing,
     [](TTextEditor& e, Keys k) { MoveTo(e, e.Text.PrevWordOf(e.Text.CursorOffset()), k); },
     nullptr},
    {cmGoWordRight, Editing,
     [](TTextEditor& e, Keys k) { MoveTo(e, e.Text.NextWordOf(e.Text.CursorOffset()), k); },
     nullptr},
    {cmGoLineStart, Editing,
     [](TTextEditor& e, Keys k) { MoveTo(e, e.Text.LineStartOf(e.Text.CursorOffset()), k); },
     nullptr},
    {cmGoLineEnd, Editing,
     [](TTextEditor& e, Keys k) { MoveTo(e, e.Text.LineEndOf(e.Text.CursorOffset()), k); },
     nullptr},
    {cmGoLineUp, Editing,
     [](TTextEditor& e, Keys k) { MoveTo(e, e.Text.MoveByLines(e.Text.CursorOffset(), -1), k); },
     nullptr},
    {cmGoLineDown, Editing,
     [](TTextEditor& e, Keys k) { MoveTo(e, e.Text.MoveByLines(e.Text.CursorOffset(), 1), k); },
     nullptr},
    {cmGoPageUp, Editing,
     [](TTextEditor& e, Keys k) {
       MoveTo(e, e.Text.MoveByLines(e.Text.CursorOffset(), -PageLines(e)), k);
     },
     nullptr},
    {cmGoPageDown, Editing,
     [](TTextEditor& e, Keys k) {
       MoveTo(e, e.Text.MoveByLines(e.Text.CursorOffset(), PageLines(e)), k);
     },
     nullptr},
    {cmGoTextStart, Editing, [](TTextEditor& e, Keys k) { MoveTo(e, 0, k); }, nullptr},
    {cmGoTextEnd, Editing, [](TTextEditor& e, Keys k) { MoveTo(e, e.Text.TextLength(), k); },
     nullptr},

    // Line breaks and deletion.
    {cmBreakLine, EditingKeepsBlanks, BreakLine, nullptr},
    {cmDeleteBack, EditingKeepsBlanks,
     [](TTextEditor& e, Keys) {
       e.Text.DeleteSpan(e.Text.PrevCharOf(e.Text.CursorOffset()), e.Text.CursorOffset(), true);
     },
     nullptr},
    {cmDeleteChar, Editing,
     [](TTextEditor& e, Keys) {
       e.Text.DeleteSpan(e.Text.CursorOffset(), e.Text.NextCharOf(e.Text.CursorOffset()), true);
     },
     nullptr},
    {cmDeleteWord, Editing,
     [](TTextEditor& e, Keys) {
       e.Text.DeleteSpan(e.Text.CursorOffset(), e.Text.NextWordOf(e.Text.CursorOffset()), false);
     },
     nullptr},
    {cmDeleteToLineStart, Editing,
     [](TTextEditor& e, Keys) {
       e.Text.DeleteSpan(e.Text.LineStartOf(e.Text.CursorOffset()), e.Text.CursorOffset(), false);
     },
     nullptr},
    {cmDeleteToLineEnd, Editing,
     [](TTextEditor& e, Keys) {
       e.Text.DeleteSpan(e.Text.CursorOffset(), e.Text.LineEndOf(e.Text.CursorOffset()), false);
     },
     nullptr},
    {cmDeleteLine, Editing,
     [](TTextEditor& e, Keys) {
       e.Text.DeleteSpan(e.Text.LineStartOf(e.Text.CursorOffset()),
                         e.Text.NextLineOf(e.Text.CursorOffset()), false);
     },
     nullptr},

    // Modes and the block.
    {cmToggleOverwrite, Editing, [](TTextEditor& e, Keys) { e.ToggleOverwrite(); }, nullptr},
    {cmBeginBlock, Editing, [](TTextEditor& e, Keys) { e.Text.BeginBlock(); }, nullptr},
    {cmHideBlock, Editing, [](TTextEditor& e, Keys) { e.Text.HideBlock(); }, nullptr},
    {cmToggleAutoIndent, Editing, ToggleAutoIndent, nullptr},
    {cmToggleVerticalBlocks, Editing, ToggleVerticalBlocks, nullptr},
    {cmToggleAutoWrap, Editing, ToggleAutoWrap, nullptr},
};

// Only a file editor consults this table, so the casts hold.
TTextFileEditor& FileEditor(TTextEditor& e) { return static_cast<TTextFileEditor&>(e); }

const TEditorCommand FileEditorCommands[] = {
    {cmSave, Direct, [](TTextEditor& e, Keys) { FileEditor(e).Save(); }, Always},
    {cmSaveAs, Direct, [](TTextEditor& e, Keys) { FileEditor(e).SaveAs(); }, Always},
    {cmTextForms, Direct, [](TTextEditor& e, Keys) { FileEditor(e).ChooseTextForm(); }, Always},
    // The conversion dialog's button, carried out there.
    {cmConvertFile, Direct, nullptr, Always},
};
}  // namespace

const TEditorCommandTable EditorCommandTable{EditorCommands};
const TEditorCommandTable FileEditorCommandTable{FileEditorCommands, &EditorCommandTable};

const TEditorCommand* TEditorCommandTable::Find(uint16_t command) const {
  for (const TEditorCommandTable* t = this; t; t = t->Base)
    for (const TEditorCommand& c : t->Commands)
      if (c.Command == command) return &c;
  return nullptr;
}

bool TEditorCommandTable::NeverEnabled(uint16_t command) const {
  const TEditorCommand* c = Find(command);
  return c && c->When == Never;
}

TCommandSet TEditorCommandTable::EnabledByEditor() const {
  TCommandSet set;
  for (const TEditorCommandTable* t = this; t; t = t->Base)
    for (const TEditorCommand& c : t->Commands)
      if (c.When) set.Add(c.Command);
  return set;
}
