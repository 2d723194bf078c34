/*
 * Edits the spelling option bits through a dialog and writes them back only when it ends with
 * cmOK.
 */
#include "spell/SpellOptionsDialog.h"

#include "editor/EditorCommands.h"
#include "editor/EditorState.h"
#include "tv/Program.h"
#include "tv/dialogs/CheckBoxes.h"
#include "tv/dialogs/Dialog.h"
#include "tv/dialogs/OptionButtons.h"

std::unique_ptr<TDialog> NewSpellOptionsDialog() {
  auto d = std::make_unique<TDialog>(TRect(20, 3, 61, 16), "Options of spelling:");
  // The order of the labels is the order of the spo* bits, from spoCheckOnFly (1) to spoAutoAdd
  // (64); moving a label would tie its box to another option.
  auto* boxes = d->Make<TCheckBoxes>(
      TRect(3, 2, 37, 9),
      std::vector<std::string>{"Check spelling on ~f~ly", "Not ~s~elect words with error",
                               "Only ~b~asic dictionary", "Skip ~c~apitalize words",
                               "Skip words wi~t~h numbers", "Skip words with ~a~liens",
                               "Auto-add all words in dic"});
  MakeOptionButtons(*d, 10, cmSpellOptionsHelp);
  boxes->Select();
  return d;
}

void SpellOptionsDialog() {
  // The dialog works on this copy, so any other ending leaves the options in force untouched.
  uint32_t options = EditorState.SpellOptions;
  if (Application->ExecuteDialog(NewSpellOptionsDialog(), options) != cmOK) return;
  Application->Bell();
  EditorState.SpellOptions = options;
}
