// A typed character: overwrite, auto brackets and auto wrap.
#include "editor/EditorOptions.h"
#include "editor/EditorState.h"
#include "editor/TextEditor.h"

// Pasted characters get neither a closing bracket nor a wrap. No path may return early, or the
// update lock stays held.
void TTextEditor::TypeChar(uint8_t ch, bool center, uint8_t mode, bool pasted) {
  LockUpdates();
  // Overwriting selects the character at the cursor for the insertion to replace; at a line's end
  // nothing is selected, so the line break survives.
  if (OverwriteMode && !Text.HasBlock() &&
      Text.CursorOffset() != Text.LineEndOf(Text.CursorOffset()))
    Text.SelectCharAtCursor();
  const char c = static_cast<char>(ch);
  Text.InsertChars(&c, 1, false);
  if (AppliedOptionsMask != EditorState.Options.OptionMask) TakeOptions();
  if (AutoBrackets && !pasted && (ch == '(' || ch == '[' || ch == '{')) {
    const char close = ch == '(' ? ')' : ch == '[' ? ']' : '}';
    Text.InsertChars(&close, 1, false);
  }
  if (AutoWrap && !pasted) CheckWrap(center, mode);
  KeepCursorVisible(center);
  UnlockUpdates();
}

void TTextEditor::ToggleOverwrite() {
  OverwriteMode = !OverwriteMode;
  SetState(sfCursorIns, !GetState(sfCursorIns));
}
