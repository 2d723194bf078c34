#include "spell/SpellOptionsDialog.h"

#include "editor/EditorCommands.h"
#include "editor/EditorState.h"
#include "tv/Program.h"
#include "tv/dialogs/Button.h"
#include "tv/dialogs/CheckBoxes.h"
#include "tv/dialogs/Dialog.h"

std::unique_ptr<TDialog> NewSpellOptionsDialog() {
  auto d = std::make_unique<TDialog>(TRect(20, 3, 61, 16), "Options of spelling:");
  auto* boxes = d->Make<TCheckBoxes>(
      TRect(3, 2, 37, 9),
      std::vector<std::string>{"Check spelling on ~f~ly", "Not ~s~elect words with error",
                               "Only ~b~asic dictionary", "Skip ~c~apitalize words",
                               "Skip words wi~t~h numbers", "Skip words with ~a~liens",
                               "Auto-add all words in dic"});
  d->Make<TButton>(TRect(3, 10, 13, 12), "~O~K", cmOK, bfNormal);
  d->Make<TButton>(TRect(13, 10, 23, 12), "~C~ancel", cmCancel, bfDefault);
  d->Make<TButton>(TRect(23, 10, 33, 12), "~H~elp", cmSpellOptionsHelp, bfNormal);
  boxes->Select();
  return d;
}

void SpellOptionsDialog() {
  uint32_t options = EditorState.SpellOptions;
  if (Application->ExecuteDialog(NewSpellOptionsDialog(), options) != cmOK) return;
  Application->Bell();
  EditorState.SpellOptions = options;
}
