#include "editor/EditorOptions.h"

#include "editor/EditorState.h"
#include "editor/TextEditor.h"

uint32_t TEditorOptions::ComputeMask() const {
  const uint8_t flags[] = {AutoWrap,          JustifyOnWrap,    AutoIndent,    VerticalBlocks,
                           BackspaceUnindent, SyntaxHighlight,  LineHighlight, ColumnHighlight,
                           AutoBrackets,      CursorThroughTabs};
  uint32_t mask = 0;
  for (int k = 0; k < 10; ++k)
    if (flags[k]) mask |= 1u << k;
  return mask;
}

void TEditorOptions::SetFromMask(uint32_t mask) {
  uint8_t* flags[] = {&AutoWrap,          &JustifyOnWrap,    &AutoIndent,    &VerticalBlocks,
                      &BackspaceUnindent, &SyntaxHighlight,  &LineHighlight, &ColumnHighlight,
                      &AutoBrackets,      &CursorThroughTabs};
  for (int k = 0; k < 10; ++k) *flags[k] = (mask >> k) & 1;
  OptionMask = mask & 0x3FF;
}

void TTextEditor::TakeOptions() {
  const TEditorOptions& o = EditorState.Options;
  AutoWrap = o.AutoWrap != 0;
  JustifyOnWrap = o.JustifyOnWrap != 0;
  AutoIndent = o.AutoIndent != 0;
  VerticalBlocks = o.VerticalBlocks != 0;
  BackspaceUnindent = o.BackspaceUnindent != 0;
  SyntaxHighlight = o.SyntaxHighlight != 0;
  LineHighlight = o.LineHighlight != 0;
  ColumnHighlight = o.ColumnHighlight != 0;
  AutoBrackets = o.AutoBrackets != 0;
  CursorThroughTabs = o.CursorThroughTabs != 0;
  WrapMargin = DefaultWrapMargin;
  AppliedOptionsMask = o.OptionMask;
}
