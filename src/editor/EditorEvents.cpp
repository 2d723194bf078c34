// The event handler: keys through the key maps into commands, which the
// editor carries out from its command table in the same call; and the
// commands it enables.
#include "editor/EditorCommandTable.h"
#include "editor/EditorCommands.h"
#include "editor/IndicatorSink.h"
#include "editor/TextEditor.h"
#include "tv/Program.h"
#include "tv/ScrollBar.h"

// Carries an event through in one call: TranslateKey may turn a key into a command in place, so
// the switch sees the translated event. An event that is not cleared here stays open to other
// handlers.
void TTextEditor::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  // The shift state and the paste mark belong to the key, not to the
  // command it becomes.
  uint16_t keyState = event.What == evKeyDown ? event.KeyDown.ControlKeyState : 0;
  TranslateKey(event);
  // Read before anything moves the cursor; KeepCursorVisible gets it afterwards, when the old
  // position can no longer be told.
  bool center = !CursorInView();
  bool shift =
      (keyState & kbShift) || ((event.What & evMouse) && (event.Mouse.ControlKeyState & kbShift));
  bool pasted = keyState & kbInsState;
  uint8_t mode = (Text.BlockMarking || shift) ? selExtend : 0;

  switch (event.What) {
    case evMouseDown:
      HandleMouse(event, mode);
      return;
    case evMouseWheel:
      if (event.Mouse.Wheel & (mwUp | mwDown)) {
        ScrollView(ScrollPoint.X, ScrollPoint.Y + ((event.Mouse.Wheel & mwUp) ? -3 : 3));
        ClearEvent(event);
      }
      return;
    case evKeyDown: {
      const int ch = TypedCode(event.KeyDown);
      // Tab and codes from 32 up are text. Other control codes stay uncleared, while a character
      // the text cannot hold is used up with a bell.
      if (ch == 9 || ch >= 32) {
        TypeChar(static_cast<uint8_t>(ch), center, mode, pasted);
        ClearEvent(event);
      } else if (ch == NotHeld) {
        if (Application) Application->Bell();
        ClearEvent(event);
      }
      return;
    }
    case evCommand: {
      const TEditorCommand* command = CommandTable().Find(event.Message.Command);
      // An entry without Run is only enabled here, so its event must stay uncleared for the
      // handler above that carries it out.
      if (!command || !command->Run) return;
      RunCommand(*command, {mode, pasted}, center);
      ClearEvent(event);
      return;
    }
    case evBroadcast:
      if (event.Message.Command == cmScrollBarChanged &&
          (event.Message.InfoPtr == HorzScrollBar || event.Message.InfoPtr == VertScrollBar)) {
        // The outer test also passes when the sender and a missing bar are both null, hence the
        // null checks here. A bar already at ScrollPoint asks for no redraw, but its event is
        // still cleared.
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

int TTextEditor::TypedCode(const TEvent::KeyData& key) const {
  const auto page = FormStandIns(TextForm());
  if (key.Unicode != 0) {
    const int code = page == TCodePage::Cp866 ? -1 : StandInCode(page, key.Unicode);
    return code >= 0 ? code : NotHeld;
  }
  const uint8_t ch = key.CharCode();
  // A character of CP866 whose code stands in for another here is not this text's.
  if (ch >= 0x80 && page != TCodePage::Cp866 && IsStandIn(page, ch)) return NotHeld;
  return ch;
}

// Trimming comes after KeepCursorVisible and inside the lock, so the command and its clean-up
// reach the screen together. Each LockUpdates needs its UnlockUpdates.
void TTextEditor::RunCommand(const TEditorCommand& command, const TCommandKeys& keys, bool center) {
  if (command.Group == TCommandGroup::Direct) {
    command.Run(*this, keys);
    return;
  }
  LockUpdates();
  command.Run(*this, keys);
  KeepCursorVisible(center);
  if (command.Group == TCommandGroup::Editing && Text.Modified) Text.TrimTrailingBlanks(keys.Mode);
  UnlockUpdates();
}

const TEditorCommandTable& TTextEditor::CommandTable() const { return EditorCommandTable; }

void TTextEditor::SetCommandState(uint16_t command, bool enable) {
  if (enable && GetState(sfActive))
    EnableCommand(command);
  else
    DisableCommand(command);
}

void TTextEditor::UpdateCommandStates() {
  // Most keys change nothing the rules read: with the same inputs over the
  // same enabled set the walk would leave every command as it is.
  const uint8_t inputs = CommandStateInputs(*this);
  TCommandSet enabled;
  GetCommands(enabled);
  // The enabled set is compared too, because another view may have changed it while this editor's
  // inputs stayed the same.
  if (inputs == AppliedStateInputs && enabled == AppliedCommands) return;
  for (const TEditorCommandTable* t = &CommandTable(); t; t = t->Base)
    for (const TEditorCommand& c : t->Commands) {
      if (!c.When) continue;
      const TCommandState state = c.When(*this);
      if (state != TCommandState::Unchanged)
        SetCommandState(c.Command, state == TCommandState::Enabled);
    }
  AppliedStateInputs = inputs;
  // Read again, since the walk itself has just changed the set.
  GetCommands(AppliedCommands);
}

TView* TTextEditor::IndicatorView() const { return dynamic_cast<TView*>(Indicator); }

void TTextEditor::SetState(uint16_t state, bool enable) {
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
    // Must follow TView::SetState, as SetCommandState reads sfActive.
    UpdateCommandStates();
  }
  // Releases the lock that loading from a stream leaves held.
  if ((state & sfExposed) && enable) UnlockUpdates();
}
