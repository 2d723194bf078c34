// TEditorFlags: the ten editor option flags, held once: every editor has
// them, and TEditorOptions, the program's own copy, adds the mask that tells
// editors when to take them over again.
#pragma once
#include <cstdint>

struct TEditorFlags {
  bool AutoWrap = false;
  bool JustifyOnWrap = false;
  bool AutoIndent = false;
  bool VerticalBlocks = false;
  bool BackspaceUnindent = false;
  bool SyntaxHighlight = false;
  bool LineHighlight = false;
  bool ColumnHighlight = false;
  bool AutoBrackets = false;
  bool CursorThroughTabs = false;

  // The flags in the order of the options dialog's check boxes (flag k is
  // Order[k-1]), which the stored records follow too.
  static constexpr bool TEditorFlags::*Order[10] = {
      &TEditorFlags::AutoWrap,          &TEditorFlags::JustifyOnWrap,
      &TEditorFlags::AutoIndent,        &TEditorFlags::VerticalBlocks,
      &TEditorFlags::BackspaceUnindent, &TEditorFlags::SyntaxHighlight,
      &TEditorFlags::LineHighlight,     &TEditorFlags::ColumnHighlight,
      &TEditorFlags::AutoBrackets,      &TEditorFlags::CursorThroughTabs};
};

struct TEditorOptions : TEditorFlags {
  // Set from the flags when the options dialog opens and from its check
  // boxes when it is confirmed; not kept equal to the flags otherwise.
  uint32_t OptionMask = 0;

  TEditorOptions();
  // Bit k-1 for flag k.
  uint32_t ComputeMask() const;
  void SetFromMask(uint32_t mask);
};

constexpr int DefaultWrapMargin = 70;

// Runs the options dialog on the record; returns how it ended.
uint16_t EditorOptionsDialog(TEditorOptions& options);
