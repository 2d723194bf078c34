/*
 * Converts the ten flags to and from a bit mask through the Order table, and copies flags and mask
 * into an editor.
 */
#include "editor/EditorOptions.h"

#include "editor/EditorState.h"
#include "editor/TextEditor.h"

TEditorOptions::TEditorOptions() {
  AutoWrap = JustifyOnWrap = AutoIndent = BackspaceUnindent = true;
  LineHighlight = ColumnHighlight = AutoBrackets = true;
  // Bits 3, 5 and 9 stay clear, giving 0x1D7.
  OptionMask = ComputeMask();
}

uint32_t TEditorOptions::ComputeMask() const {
  uint32_t mask = 0;
  for (int k = 0; k < 10; ++k)
    if (this->*Order[k]) mask |= 1u << k;
  return mask;
}

void TEditorOptions::SetFromMask(uint32_t mask) {
  for (int k = 0; k < 10; ++k) this->*Order[k] = (mask >> k) & 1;
  // Bits above the ten flags are dropped.
  OptionMask = mask & 0x3FF;
}

void TTextEditor::TakeOptions() {
  static_cast<TEditorFlags&>(*this) = EditorState.Options;  // all ten, whole
  WrapMargin = DefaultWrapMargin;
  AppliedOptionsMask = EditorState.Options.OptionMask;
}
