// TEditorOptions: the ten editor option flags shared by the whole program,
// and the mask that tells editors when to take them over again.
#pragma once
#include <cstdint>

struct TEditorOptions {
  uint8_t AutoWrap = 1;
  uint8_t JustifyOnWrap = 1;
  uint8_t AutoIndent = 1;
  uint8_t VerticalBlocks = 0;
  uint8_t BackspaceUnindent = 1;
  uint8_t SyntaxHighlight = 0;
  uint8_t LineHighlight = 1;
  uint8_t ColumnHighlight = 1;
  uint8_t AutoBrackets = 1;
  uint8_t CursorThroughTabs = 0;
  // Set from the flags when the options dialog opens and from its check
  // boxes when it is confirmed; not kept equal to the flags otherwise.
  uint32_t OptionMask = 0;

  TEditorOptions() { OptionMask = ComputeMask(); }
  // Bit k-1 for flag k.
  uint32_t ComputeMask() const;
  void SetFromMask(uint32_t mask);
};

constexpr int DefaultWrapMargin = 70;

// Runs the options dialog on the record; returns how it ended.
uint16_t EditorOptionsDialog(TEditorOptions& options);
