/*
 * Builds the two search dialogs and offers them to the standard prompt through builder slots in
 * EditorState. Each call of a builder gives a new dialog that the caller owns. The controls are
 * made in the order of the record's fields, so moving one means changing TFindDialogRec or
 * TReplaceDialogRec as well.
 */
#include "editor/SearchDialogs.h"

#include "editor/EditorState.h"
#include "editor/SearchState.h"
#include "editor/StdEditorPrompt.h"
#include "tv/dialogs/Button.h"
#include "tv/dialogs/CheckBoxes.h"
#include "tv/dialogs/Dialog.h"
#include "tv/dialogs/History.h"
#include "tv/dialogs/InputLine.h"
#include "tv/dialogs/Label.h"

namespace {
constexpr int MaxLen = static_cast<int>(SearchTextMax);

// An input line with its label and history arrow, in that tab order.
TInputLine* AddTextField(TDialog& d, int row, int right, const char* label, int labelRight,
                         uint32_t historyId) {
  // The line is made first because the label and the history arrow both take a pointer to it.
  auto* line = d.Make<TInputLine>(TRect(3, row, right, row + 1), MaxLen);
  d.Make<TLabel>(TRect(2, row - 1, labelRight, row), label, line);
  d.Make<THistory>(TRect(right, row, right + 3, row + 1), line, historyId);
  return line;
}
}  // namespace

std::unique_ptr<TDialog> NewFindDialog() {
  auto d = std::make_unique<TDialog>(TRect(0, 0, 38, 12), "Find");
  d->Options |= ofCentered;
  TInputLine* text = AddTextField(*d, 3, 32, "~T~ext to find", 15, hlSearchText);
  // The items follow the option bits: the first is soCaseSensitive (1), the second soWholeWords
  // (2).
  d->Make<TCheckBoxes>(TRect(3, 5, 35, 7),
                       std::vector<std::string>{"~C~ase sensitive", "~W~hole words only"});
  d->Make<TButton>(TRect(14, 9, 24, 11), "O~K~", cmOK, bfDefault);
  d->Make<TButton>(TRect(26, 9, 36, 11), "Cancel", cmCancel, bfNormal);
  text->Select();
  return d;
}

std::unique_ptr<TDialog> NewReplaceDialog() {
  auto d = std::make_unique<TDialog>(TRect(0, 0, 40, 16), "Replace");
  d->Options |= ofCentered;
  TInputLine* text = AddTextField(*d, 3, 34, "~T~ext to find", 15, hlSearchText);
  AddTextField(*d, 6, 34, "~N~ew text", 12, hlReplaceText);
  // Items three and four stand for soPromptReplace (4) and soReplaceAll (8), so a new item belongs
  // at the end.
  d->Make<TCheckBoxes>(TRect(3, 8, 37, 12),
                       std::vector<std::string>{"~C~ase sensitive", "~W~hole words only",
                                                "~P~rompt on replace", "~R~eplace all"});
  d->Make<TButton>(TRect(17, 13, 27, 15), "O~K~", cmOK, bfDefault);
  d->Make<TButton>(TRect(28, 13, 38, 15), "Cancel", cmCancel, bfNormal);
  // Selecting comes last, so that the text to find has the focus rather than a control made after
  // it.
  text->Select();
  return d;
}

// Find and Replace call this before each prompt; a slot that is already filled is kept, so
// repeated calls change nothing.
void InstallSearchDialogs() {
  if (!EditorState.FindDialogBuilder) EditorState.FindDialogBuilder = NewFindDialog;
  if (!EditorState.ReplaceDialogBuilder) EditorState.ReplaceDialogBuilder = NewReplaceDialog;
}
