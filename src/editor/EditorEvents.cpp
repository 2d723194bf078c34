// The event handler: keys through the key maps into commands, which the
// editor carries out in the same call; and the commands it enables.
#include "editor/EditorCommands.h"
#include "editor/EditorOptions.h"
#include "editor/EditorState.h"
#include "editor/IndicatorSink.h"
#include "editor/TextEditor.h"
#include "tv/ScrollBar.h"

// Turns keys, mouse, wheel, commands and scroll bar broadcasts into editor calls, and tells the
// program which commands are currently possible. A key is first translated; what becomes a command
// goes to a dialog or hook call or to RunEditingCommand, and a remaining printable character is
// typed. Editing commands run under an update lock, so movement, scrolling and trimming end in one
// flush. Events that are not handled stay uncleared for other views.
void TTextEditor::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  // The shift state and the paste mark belong to the key, not to the
  // command it becomes.
  uint16_t keyState = event.What == evKeyDown ? event.KeyDown.ControlKeyState : 0;
  TranslateKey(event);
  // Taken before the command moves the cursor: if the user had scrolled away from it, the view is
  // centred on it afterwards instead of moved by the least amount.
  bool center = !CursorInView();
  bool shift =
      (keyState & kbShift) || ((event.What & evMouse) && (event.Mouse.ControlKeyState & kbShift));
  bool pasted = keyState & kbInsState;
  // While BlockMarking is on, plain movements extend the block as if Shift were held.
  uint8_t mode = (BlockMarking || shift) ? selExtend : 0;

  switch (event.What) {
    case evMouseDown:
      HandleMouse(event, mode);
      return;
    case evMouseWheel:
      if (event.Mouse.Wheel & (mwUp | mwDown)) {
        // The wheel moves only the view by three lines; the cursor may leave it.
        ScrollView(ScrollPoint.X, ScrollPoint.Y + ((event.Mouse.Wheel & mwUp) ? -3 : 3));
        ClearEvent(event);
      }
      return;
    case evKeyDown: {
      uint8_t ch = event.KeyDown.CharCode();
      // Tab and codes from 32 up are text; other control codes are left in the event.
      if (ch == 9 || ch >= 32) {
        TypeChar(ch, center, mode, pasted);
        ClearEvent(event);
      }
      return;
    }
    case evCommand: {
      uint16_t command = event.Message.Command;
      switch (command) {
        case cmFind:
          Find();
          break;
        case cmReplace:
          Replace();
          break;
        case cmSearchAgain:
          RepeatSearch();
          break;
        case cmGotoLine:
          GotoLine();
          break;
        case cmSpellCheck:
          if (EditorState.SpellCheckHook) EditorState.SpellCheckHook(*this);
          break;
        case cmSpellOptions:
          if (EditorState.SpellOptionsHook) EditorState.SpellOptionsHook(*this);
          break;
        case cmPasteFromFile:
          PasteFromFile();
          break;
        case cmCopyToFile:
          CopyToFile();
          break;
        case cmClearOS2Clip:
          break;
        default: {
          // The lock must be released on the unhandled path too, so the unlock comes before the
          // early return.
          LockUpdates();
          bool handled = RunEditingCommand(command, mode, pasted);
          if (handled) {
            KeepCursorVisible(center);
            // BreakLine has already trimmed. After a backspace, trimming would take too much:
            // deleting the "c" of "ab c" leaves "ab ", and the blank would vanish as well.
            // Unmodified text is not trimmed, so mere movement does not change it.
            if (command != cmBreakLine && command != cmDeleteBack && Modified)
              TrimTrailingBlanks(mode);
          }
          UnlockUpdates();
          if (!handled) return;
        }
      }
      ClearEvent(event);
      return;
    }
    case evBroadcast:
      if (event.Message.Command == cmScrollBarChanged &&
          (event.Message.InfoPtr == HorzScrollBar || event.Message.InfoPtr == VertScrollBar)) {
        // Comparing with ScrollPoint keeps a broadcast that brings no new position, such as the
        // value FlushUpdate has just set, from asking for another update.
        if (HorzScrollBar && event.Message.InfoPtr == HorzScrollBar &&
            HorzScrollBar->Value != ScrollPoint.X) {
          ScrollPoint.X = HorzScrollBar->Value;
          RequestUpdate(upView);
        }
        if (VertScrollBar && event.Message.InfoPtr == VertScrollBar &&
            VertScrollBar->Value != ScrollPoint.Y) {
          ScrollPoint.Y = VertScrollBar->Value;
          RequestUpdate(upView);
        }
        ClearEvent(event);
      }
      return;
    default:
      return;
  }
}

bool TTextEditor::RunEditingCommand(uint16_t command, uint8_t mode, bool pasted) {
  // One line less than the view, so a line of the old page stays visible; at least 1, so paging
  // still moves in a tiny view.
  const int32_t page = std::max(Size.Y - 1, 1);
  const int32_t c = CursorOffset;
  switch (command) {
    case cmCut:
      CutToClipboard();
      break;
    case cmCopy:
      CopyToClipboard();
      break;
    case cmPaste:
      PasteFromClipboard();
      break;
    case cmUndo:
      Undo();
      break;
    case cmClear:
      DeleteBlock();
      break;
    case cmGoCharLeft:
      MoveCursor(PrevCharOf(c), mode);
      break;
    case cmGoCharRight:
      MoveCursor(NextCharOf(c), mode);
      break;
    case cmGoWordLeft:
      MoveCursor(PrevWordOf(c), mode);
      break;
    case cmGoWordRight:
      MoveCursor(NextWordOf(c), mode);
      break;
    case cmGoLineStart:
      MoveCursor(LineStartOf(c), mode);
      break;
    case cmGoLineEnd:
      MoveCursor(LineEndOf(c), mode);
      break;
    case cmGoLineUp:
      MoveCursor(MoveByLines(c, -1), mode);
      break;
    case cmGoLineDown:
      MoveCursor(MoveByLines(c, 1), mode);
      break;
    case cmGoPageUp:
      MoveCursor(MoveByLines(c, -page), mode);
      break;
    case cmGoPageDown:
      MoveCursor(MoveByLines(c, page), mode);
      break;
    case cmGoTextStart:
      MoveCursor(0, mode);
      break;
    case cmGoTextEnd:
      MoveCursor(TextLength(), mode);
      break;
    case cmBreakLine: {
      // A pasted line break keeps the pasted indentation as it is.
      bool indent = AutoIndent;
      if (pasted) AutoIndent = false;
      BreakLine(mode);
      AutoIndent = indent;
      break;
    }
    case cmDeleteBack:
      // With true, an existing block is deleted in place of the character. The word and line
      // deletions below pass false and ignore the block.
      DeleteSpan(PrevCharOf(c), c, true);
      break;
    case cmDeleteChar:
      DeleteSpan(c, NextCharOf(c), true);
      break;
    case cmDeleteWord:
      DeleteSpan(c, NextWordOf(c), false);
      break;
    case cmDeleteToLineStart:
      DeleteSpan(LineStartOf(c), c, false);
      break;
    case cmDeleteToLineEnd:
      DeleteSpan(c, LineEndOf(c), false);
      break;
    case cmDeleteLine:
      // DeleteSpan works outward from the cursor: for a line from 40 to 60 with the cursor at 45,
      // it removes 45 to 60 first, then 40 to 45.
      DeleteSpan(LineStartOf(c), NextLineOf(c), false);
      break;
    case cmToggleOverwrite:
      ToggleOverwrite();
      break;
    case cmBeginBlock:
      BeginBlock();
      break;
    case cmHideBlock:
      HideBlock();
      break;
    case cmToggleAutoIndent:
      AutoIndent = !AutoIndent;
      // The toggles also write the shared options, so the editor's own flag and the options
      // dialog's value agree.
      EditorState.Options.AutoIndent = AutoIndent;
      break;
    case cmToggleVerticalBlocks:
      VerticalBlocks = !VerticalBlocks;
      EditorState.Options.VerticalBlocks = VerticalBlocks;
      // The indicator is refreshed directly because this case requests no update of its own.
      if (Indicator)
        Indicator->ShowStatus(CursorPoint, CursorOffset < TextLength() ? CharAt(CursorOffset) : -1,
                              VerticalBlocks, Modified);
      break;
    case cmToggleAutoWrap:
      AutoWrap = !AutoWrap;
      EditorState.Options.AutoWrap = AutoWrap;
      RequestUpdate(upCursor | upView);
      break;
    case cmEditorOptionsKey:
      EditorOptionsDialog(EditorState.Options);
      break;
    default:
      return false;
  }
  return true;
}

// An inactive editor disables the command whatever `enable` says, so losing the active state
// switches off the commands set below.
void TTextEditor::SetCommandState(uint16_t command, bool enable) {
  if (enable && GetState(sfActive))
    EnableCommand(command);
  else
    DisableCommand(command);
}

void TTextEditor::UpdateCommandStates() {
  SetCommandState(cmUndo, UndoDeleted() != 0 || UndoInserted() != 0);
  // The clipboard's own editor leaves these four alone: cutting, copying and pasting do nothing
  // when the editor is itself the clipboard.
  if (!IsClipboard()) {
    SetCommandState(cmCut, HasBlock());
    SetCommandState(cmCopy, HasBlock());
    SetCommandState(cmCopyToFile, HasBlock());
    // Paste needs a block in the clipboard, not just text, since InsertFromEditor takes the marked
    // block. Text copied there is left selected for this.
    SetCommandState(cmPaste, EditorState.Clipboard && EditorState.Clipboard->HasBlock());
  }
  SetCommandState(cmClear, HasBlock());
  for (uint16_t c : {cmFind, cmReplace, cmSearchAgain, cmSaveAll, cmGotoLine, cmSpellCheck,
                     cmSpellOptions, cmPasteFromFile})
    SetCommandState(c, true);
}

// Gives null when there is no indicator or when it is not a view; SetState skips it then.
TView* TTextEditor::IndicatorView() const { return dynamic_cast<TView*>(Indicator); }

void TTextEditor::SetState(uint16_t state, bool enable) {
  // The base call must come first, as UpdateCommandStates reads sfActive back.
  TView::SetState(state, enable);
  if (state & sfActive) {
    for (TView* v : {static_cast<TView*>(HorzScrollBar), static_cast<TView*>(VertScrollBar),
                     IndicatorView()}) {
      if (!v) continue;
      if (enable)
        v->Show();
      else
        v->Hide();
    }
    UpdateCommandStates();
  }
  // Becoming exposed releases one level of the update lock, and if that was the last one, the
  // updates held back are flushed now.
  if ((state & sfExposed) && enable) UnlockUpdates();
}
