// The editor options dialog: ten check boxes over the options record, with
// Cancel as the default button and the bell when the choice is confirmed.
#include <memory>
#include <string>
#include <vector>

#include "editor/EditorCommands.h"
#include "editor/EditorOptions.h"
#include "tv/Program.h"
#include "tv/dialogs/CheckBoxes.h"
#include "tv/dialogs/Dialog.h"
#include "tv/dialogs/OptionButtons.h"

namespace {
std::unique_ptr<TDialog> NewEditorOptionsDialog() {
  auto d = std::make_unique<TDialog>(TRect(22, 3, 59, 19), "Options of editor:");
  auto* boxes = d->Make<TCheckBoxes>(
      TRect(3, 2, 34, 12),
      std::vector<std::string>{"~A~uto wrap mode", "~J~ustify on warp", "Auto ~i~ndent mode",
                               "~V~ertical blocks", "~B~ackspace unindent", "Syntax ~h~ighlight",
                               "Current ~l~ine highlight", "Current ~c~olumn highlight",
                               "Auto b~r~ackets", "C~u~rsor through tabs"});
  // Help is never available; the button shows dimmed.
  TView::DisableCommand(cmEditorOptionsHelp);
  MakeOptionButtons(*d, 13, cmEditorOptionsHelp);
  boxes->Select();
  return d;
}
}  // namespace

uint16_t EditorOptionsDialog(TEditorOptions& options) {
  // Recomputed even when the dialog is then cancelled: every open editor
  // takes the record's flags at its next typed character.
  options.OptionMask = options.ComputeMask();
  if (!Application) return cmCancel;
  uint32_t mask = options.OptionMask;
  const uint16_t result = Application->ExecuteDialog(NewEditorOptionsDialog(), mask);
  if (result == cmOK) {
    Application->Bell();
    options.SetFromMask(mask);
  }
  return result;
}
