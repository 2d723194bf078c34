// The exchange of blocks with the clipboard.
#include "editor/EditorState.h"
#include "editor/TextEditor.h"

bool TTextEditor::InsertFromEditor(TTextEditor* editor) {
  return editor && Text.InsertFrom(editor->Text, IsClipboard());
}

bool TTextEditor::CopyToClipboard() {
  bool result = false;
  // Without a clipboard, or inside the clipboard itself, nothing is copied and the result stays
  // false. Otherwise marking ends even if the insertion fails.
  if (EditorState.Clipboard && EditorState.Clipboard != this) {
    result = EditorState.Clipboard->InsertFromEditor(this);
    Text.BlockMarking = false;
    RequestUpdate(upCursor);
  }
  return result;
}

void TTextEditor::CutToClipboard() {
  // The block is deleted only after a successful copy, so a failed one loses no text.
  if (!CopyToClipboard()) return;
  const TEditStep step(Text);
  Text.DeleteBlock();
}

void TTextEditor::PasteFromClipboard() {
  if (!EditorState.Clipboard || EditorState.Clipboard == this) return;
  const TEditStep step(Text);
  InsertFromEditor(EditorState.Clipboard);
}
