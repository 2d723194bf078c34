/*
 * Lets the user change the global options in a dialog of check boxes. The dialog works on a copy
 * of the options, which replaces them only on OK, so a cancelled dialog leaves them untouched.
 */
#include "app/GlobalOptionsDialog.h"

#include <memory>
#include <string>
#include <vector>

#include "app/Commands.h"
#include "editor/EditorState.h"
#include "editor/GlobalOptions.h"
#include "tv/Program.h"
#include "tv/dialogs/CheckBoxes.h"
#include "tv/dialogs/Dialog.h"
#include "tv/dialogs/OptionButtons.h"

namespace {
std::unique_ptr<TDialog> NewGlobalOptionsDialog() {
  auto d = std::make_unique<TDialog>(TRect(20, 3, 61, 16), "Global options of editor:");
  auto* boxes = d->Make<TCheckBoxes>(
      TRect(3, 2, 37, 9),
      std::vector<std::string>{"~C~reate backup files", "~L~oad desktop on startup",
                               "~S~ave desktop on exit", "Confirm on e~x~it"});
  // Help is never available; the button shows dimmed.
  TView::DisableCommand(cmGlobalOptionsHelp);
  // The command is disabled before the buttons are made, so that Help is dimmed from the start.
  MakeOptionButtons(*d, 10, cmGlobalOptionsHelp);
  // Selected last, so that the dialog opens on the boxes and not on a button.
  boxes->Select();
  return d;
}
}  // namespace

uint16_t GlobalOptionsDialog() {
  if (!Application) return cmCancel;
  uint32_t options = EditorState.GlobalOptions;
  const uint16_t result = Application->ExecuteDialog(NewGlobalOptionsDialog(), options);
  if (result == cmOK) {
    Application->Bell();
    EditorState.GlobalOptions = options;
  }
  return result;
}
